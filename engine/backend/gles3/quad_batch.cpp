#include "engine/backend/gles3/quad_batch.h"

namespace evo {

void QuadBatch::AddQuad(const std::array<QuadVertex, 4>& corners, ObjectHandle texture, const BlendState& blend) {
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
