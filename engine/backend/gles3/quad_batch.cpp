#include "engine/backend/gles3/quad_batch.h"

#include <algorithm>

namespace evo {

namespace {

// Whether drawing `corners` with `blend` would change no pixel: all at one point,
// or see-through at every corner under a blend that weighs the quad by its alpha.
bool LeavesNoMark(const std::array<QuadVertex, 4>& corners, const BlendState& blend) {
    const auto same = [&](const QuadVertex& c) { return c.position == corners[0].position; };
    if (std::all_of(corners.begin(), corners.end(), same)) return true;
    const bool byAlpha = blend.source == BlendFactor::SrcAlpha &&
                         (blend.destination == BlendFactor::OneMinusSrcAlpha || blend.destination == BlendFactor::One);
    return byAlpha && std::all_of(corners.begin(), corners.end(), [](const QuadVertex& c) { return c.color.a <= 0; });
}

}  // namespace

void QuadBatch::AddQuad(const std::array<QuadVertex, 4>& corners, ObjectHandle texture, const BlendState& blend) {
    // Left out: it costs a software rasteriser its setup and may split a run for nothing.
    if (LeavesNoMark(corners, blend)) return;
    if (clip_) {
        Vec2 lo(corners[0].position), hi = lo;
        for (const QuadVertex& c : corners) {
            lo = glm::min(lo, Vec2(c.position));
            hi = glm::max(hi, Vec2(c.position));
        }
        if (hi.x < clip_->min.x || hi.y < clip_->min.y || lo.x > clip_->Max().x || lo.y > clip_->Max().y) return;
    }
    const auto quad = static_cast<std::uint32_t>(QuadCount());
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend || runs_.back().clip != clip_) {
        runs_.push_back({texture, blend, quad, 0, clip_});
    }
    ++runs_.back().quadCount;
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

}  // namespace evo
