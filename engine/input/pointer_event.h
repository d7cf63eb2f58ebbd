#pragma once
// PointerEvent: one change of a mouse button or a finger, as a backend reports it.
//
// Positions are screen pixels with the origin at the bottom-left corner and y
// up, the same space as the UI's rectangles, so hit tests need no flip. Backends
// whose windows count from the top flip once when they report.

#include "engine/core/math.h"

namespace evo {

enum class PointerPhase {
    Down,    // the finger touched or the button went down
    Move,    // a held pointer moved
    Up,      // the finger lifted or the button went up
    Cancel,  // the system took the pointer away (a call, a gesture of the OS)
};

struct PointerEvent {
    // Stable while the pointer is held; the mouse is pointer 0.
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    // Screen pixels, origin bottom-left, y up.
    Vec2 position{0, 0};
};

}  // namespace evo
