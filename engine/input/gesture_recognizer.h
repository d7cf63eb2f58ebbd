#pragma once
// GestureRecognizer: turns the stream of pointer events into one gesture (a pan,
// later perhaps a swipe). The gesture system owns recognizers and feeds each the
// events of the frame in order.

#include <span>

#include "engine/input/pointer.h"
#include "engine/input/pointer_event.h"

namespace evo {

class Scene;

// Where a recognizer is in its gesture.
enum class GestureState {
    Possible,   // waiting for a pointer, or for it to travel far enough
    Began,      // the gesture started
    Executing,  // it goes on: a movement update
    Ended,      // its last pointer lifted
};

class GestureRecognizer {
public:
    virtual ~GestureRecognizer() = default;
    // Takes one event; `held` lists the pointers still down after it, oldest first.
    virtual void OnPointer(Scene& scene, const PointerEvent& event, std::span<const Pointer> held) = 0;
};

}  // namespace evo
