#pragma once
// PointerSource: where pointer events come from (the desktop mouse, touches of
// a browser, a scripted source in tests). The input system polls it once a frame.

#include <vector>

#include "engine/input/pointer_event.h"

namespace evo {

class PointerSource {
public:
    virtual ~PointerSource() = default;
    // Appends the events since the last poll, oldest first.
    virtual void Poll(std::vector<PointerEvent>& out) = 0;
};

}  // namespace evo
