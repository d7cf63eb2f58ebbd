#include "engine/input/gesture_system.h"

#include <algorithm>

namespace evo {

void GestureSystem::RemoveGesture(const GestureRecognizer& gesture) {
    for (auto& e : gestures_) {
        if (e.gesture.get() == &gesture) e.removed = true;
    }
    // A recognizer may remove itself from its own listener: free it after the event.
    if (dispatching_ == 0) std::erase_if(gestures_, [](const Entry& e) { return e.removed; });
}

std::size_t GestureSystem::GestureCount() const {
    return static_cast<std::size_t>(std::count_if(gestures_.begin(), gestures_.end(), [](const Entry& e) { return !e.removed; }));
}

void GestureSystem::Dispatch(Scene& scene, const PointerEvent& event, std::span<const Pointer> held) {
    ++dispatching_;
    // Recognizers added by a listener hear from the next event on.
    const std::size_t count = gestures_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!gestures_[i].removed) {
            // Index again each time: a listener may add recognizers and grow the list.
            gestures_[i].gesture->OnPointer(scene, event, held);
        }
    }
    if (--dispatching_ == 0) std::erase_if(gestures_, [](const Entry& e) { return e.removed; });
}

}  // namespace evo
