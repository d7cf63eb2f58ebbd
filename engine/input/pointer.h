#pragma once
// Pointer: what the input system knows of one held finger or mouse button.

#include "engine/core/math.h"

namespace evo {

struct Pointer {
    int id = 0;
    // Where it is now, in screen pixels (origin bottom-left).
    Vec2 position{0, 0};
    // Where it went down.
    Vec2 pressPosition{0, 0};
    // Real seconds since it went down (0 in the frame of the press).
    float heldTime = 0;
    // Whether its press landed on a UI widget.
    bool pressedOnWidget = false;
};

}  // namespace evo
