#pragma once
// PanGesture: a drag. It begins once its finger has travelled MinimumDistance
// pixels from where it went down (at the touch itself for 0), reports every
// movement as an Executing update with the movement since the previous update,
// and ends when its finger lifts or is cancelled.
//
// One pan at a time: it follows the first finger down and ignores the others.
// When that finger lifts while another is still down, the pan follows the other
// one without a jump and goes on, so a finger kept down keeps the pan alive; it
// ends when the last finger lifts. The Began update carries the movement made
// before the threshold was crossed, so the updates of a pan always add up to the
// whole drag.

#include "engine/input/gesture_recognizer.h"
#include "engine/input/guarded_event.h"

namespace evo {

class PanGesture : public GestureRecognizer {
public:
    explicit PanGesture(float minimumDistance = 0) : minimumDistance_(minimumDistance) {}

    // Pixels a finger must travel before the pan begins.
    float MinimumDistance() const { return minimumDistance_; }
    void SetMinimumDistance(float pixels) { minimumDistance_ = pixels; }

    GestureState State() const { return state_; }
    // Movement of the last update, in screen pixels: x positive right, y positive up.
    float DeltaX() const { return delta_.x; }
    float DeltaY() const { return delta_.y; }
    // Where the followed finger is.
    Vec2 Position() const { return last_; }
    // Whether a finger is being followed (pan possible or under way).
    bool IsTracking() const { return tracking_; }

    // Runs `listener` at every state change and movement update (see GuardedEvent).
    ListenerId AddListener(std::function<void(PanGesture&)> listener, const Object* owner = nullptr) {
        return listeners_.AddListener(std::move(listener), owner);
    }
    void RemoveListener(ListenerId id) { listeners_.RemoveListener(id); }

    void OnPointer(Scene& scene, const PointerEvent& event, std::span<const Pointer> held) override;

private:
    void MoveTo(Scene& scene, Vec2 position);
    void Lift(Scene& scene, std::span<const Pointer> held);
    bool HasBegun() const { return state_ == GestureState::Began || state_ == GestureState::Executing; }
    void Report(Scene& scene, GestureState state, Vec2 delta);

    GuardedEvent<PanGesture&> listeners_;
    float minimumDistance_;
    GestureState state_ = GestureState::Possible;
    bool tracking_ = false;
    int pointerId_ = 0;
    Vec2 start_{0, 0};
    Vec2 last_{0, 0};
    Vec2 delta_{0, 0};
};

}  // namespace evo
