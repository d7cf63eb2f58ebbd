#pragma once
// PointerHandler: the UI layer as the input system sees it. It hears every
// pointer event before the gestures do and says whether a widget took it.

#include "engine/input/pointer_event.h"

namespace evo {

class Scene;

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // Delivers `event`; true when a widget took the pointer (on a press: the press
    // landed on a widget; afterwards: its press did).
    virtual bool HandlePointer(Scene& scene, const PointerEvent& event) = 0;
};

}  // namespace evo
