#pragma once
// Bounds: an axis-aligned box in world space (what the broadphase and the
// editor's gizmos work with).

#include "engine/core/math.h"

namespace evo {

struct Bounds {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    // Whether the two boxes share any point (touching counts).
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y &&
               min.z <= o.max.z && max.z >= o.min.z;
    }
    // This box grown by `margin` on every side.
    Bounds Expanded(float margin) const { return {min - Vec3(margin), max + Vec3(margin)}; }
    // The smallest box holding this one and `o`.
    Bounds Union(const Bounds& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

}  // namespace evo
