/*
 * Gives bounds-checked access to a line's points and lists its reflected fields. Reading and
 * writing a point go through the same check, so a bad index throws before the list is touched.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/core/scene_object.h"

namespace evo {
namespace {

// With 3 points, index 2 passes and index 3 throws; a line without points rejects every index. The
// message carries the owner's path, so the object can be found in the scene.
void CheckIndex(const LineRenderer& line, std::size_t index) {
    if (index >= line.PositionCount()) {
        throw IndexError("line renderer on '" + line.Owner().Path() + "': point " + std::to_string(index) +
                         " of " + std::to_string(line.PositionCount()));
    }
}

}  // namespace

Vec3 LineRenderer::GetPosition(std::size_t index) const {
    CheckIndex(*this, index);
    return positions_[index];
}

void LineRenderer::SetPosition(std::size_t index, const Vec3& position) {
    CheckIndex(*this, index);
    positions_[index] = position;
}

void LineRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("positions", positions_);
    r.Field("useWorldSpace", useWorldSpace_);
    r.Field("loop", loop_);
    r.Field("startWidth", startWidth_);
    r.Field("endWidth", endWidth_);
    r.Field("startColor", startColor_);
    r.Field("endColor", endColor_);
}

}  // namespace evo
