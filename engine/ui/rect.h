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

}  // namespace evo
