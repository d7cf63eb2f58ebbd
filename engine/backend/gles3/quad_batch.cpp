#include "engine/backend/gles3/quad_batch.h"

namespace evo {

void QuadBatch::AddQuad(const std::array<QuadVertex, 4>& corners, ObjectHandle texture, const BlendState& blend) {
    const auto quad = static_cast<std::uint32_t>(QuadCount());
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend) {
        runs_.push_back({texture, blend, quad, 0});
    }
    ++runs_.back().quadCount;
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

}  // namespace evo
