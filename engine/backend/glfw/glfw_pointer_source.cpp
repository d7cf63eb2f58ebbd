/*
 * Filters raw mouse events into press, drag and release runs and queues them until Poll hands them
 * over.
 */
#include "engine/backend/glfw/glfw_pointer_source.h"

namespace evo {

void GlfwPointerSource::Push(const PointerEvent& event) {
    switch (event.phase) {
        case PointerPhase::Down:
            // A repeated Down is dropped, so a queued Down is always ended by an Up or Cancel
            // before the next.
            if (held_) return;
            held_ = true;
            break;
        case PointerPhase::Move:
            // A hovering mouse is no pointer: only drags move one.
            if (!held_) return;
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (!held_) return;
            held_ = false;
            break;
    }
    last_ = event.position;
    pending_.push_back(event);
}

// Going through Push makes this a no-op when nothing is held.
void GlfwPointerSource::CancelHeld() { Push({0, PointerPhase::Cancel, last_}); }

void GlfwPointerSource::Poll(std::vector<PointerEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

}  // namespace evo
