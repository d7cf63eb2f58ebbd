#pragma once
// UiFrame: where a rect transform sits once laid out. A local point (relative
// to the element's pivot, in its own units) maps to origin + scale * point in the
// canvas's output space: screen pixels for an overlay canvas, the root's local
// units for a world-space canvas.

#include <algorithm>

#include "engine/ui/rect.h"

namespace evo {

struct UiFrame {
    // Output position of the pivot.
    Vec2 origin{0, 0};
    // Output units per local unit (the canvas scale times the scales on the way).
    Vec2 scale{1, 1};
    // The element's rectangle relative to its pivot, in its own units.
    Rect local;

    // The element's rectangle in output space (a negative scale or size is flipped back).
    Rect Bounds() const {
        const Vec2 a = origin + scale * local.min;
        const Vec2 b = origin + scale * local.Max();
        const Vec2 lo = glm::min(a, b);
        return {lo, glm::max(a, b) - lo};
    }
};

}  // namespace evo
