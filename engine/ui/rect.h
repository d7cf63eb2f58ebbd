#pragma once
// Rect: an axis-aligned rectangle, y up (min is the bottom-left corner).

#include "engine/core/math.h"

namespace evo {

struct Rect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    // Edges included, so neighbouring widgets share their border.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The part of `a` that lies inside `b` (of size 0 when they do not meet).
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 lo = glm::max(a.min, b.min);
    const Vec2 hi = glm::max(lo, glm::min(a.Max(), b.Max()));
    return {lo, hi - lo};
}

}  // namespace evo
