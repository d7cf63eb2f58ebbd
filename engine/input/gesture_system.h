#pragma once
// GestureSystem: the global set of gesture recognizers. It owns them, so a
// recognizer lives as long as the system unless removed. Every pointer event
// reaches every recognizer, also one whose press landed on a UI widget: a tap on
// the in-run menu still counts as a touch for the game.

#include <memory>
#include <span>
#include <vector>

#include "engine/input/gesture_recognizer.h"

namespace evo {

class GestureSystem {
public:
    // Adds a recognizer made from `args`; the system owns it.
    template <class T, class... Args>
    T& AddGesture(Args&&... args) {
        auto gesture = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *gesture;
        gestures_.push_back({std::move(gesture), false});
        return ref;
    }
    // Removes and frees a recognizer (later, if it is handling an event now).
    void RemoveGesture(const GestureRecognizer& gesture);
    // Recognizers present (removed ones excluded).
    std::size_t GestureCount() const;

    // Whether the renderer draws a marker under each finger (a debugging aid).
    bool ShowTouches() const { return showTouches_; }
    void SetShowTouches(bool show) { showTouches_ = show; }

    // Feeds one event to every recognizer (called by the input system).
    void Dispatch(Scene& scene, const PointerEvent& event, std::span<const Pointer> held);

private:
    struct Entry {
        std::unique_ptr<GestureRecognizer> gesture;
        bool removed;
    };
    std::vector<Entry> gestures_;
    int dispatching_ = 0;
    bool showTouches_ = true;
};

}  // namespace evo
