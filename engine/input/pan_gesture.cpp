/*
 * Turns the events of one followed finger into Began, Executing and Ended updates. OnPointer picks
 * the finger and passes its positions to MoveTo, which applies the distance threshold; Lift hands
 * the pan to another held finger or closes it. Report stores the state that HasBegun reads at the
 * next event, then calls the listeners.
 */
#include "engine/input/pan_gesture.h"

namespace evo {

void PanGesture::OnPointer(Scene& scene, const PointerEvent& event, std::span<const Pointer> held) {
    if (event.phase == PointerPhase::Down) {
        if (tracking_) return;
        tracking_ = true;
        pointerId_ = event.id;
        start_ = last_ = event.position;
        delta_ = {0, 0};
        state_ = GestureState::Possible;
        if (minimumDistance_ <= 0) Report(scene, GestureState::Began, {0, 0});
        return;
    }
    if (!tracking_ || event.id != pointerId_) return;
    switch (event.phase) {
        case PointerPhase::Move:
            MoveTo(scene, event.position);
            break;
        case PointerPhase::Up:
            // The lift position may hold the last bit of the drag.
            MoveTo(scene, event.position);
            Lift(scene, held);
            break;
        case PointerPhase::Cancel:
            Lift(scene, held);
            break;
        case PointerPhase::Down:
            break;
    }
}

void PanGesture::MoveTo(Scene& scene, Vec2 position) {
    if (!HasBegun()) {
        // The threshold is measured from start_, and last_ stays put until it is crossed: with a
        // distance of 10, moves from x 0 to 6 and then 12 give no update, then Began with a delta
        // of 12.
        if (glm::length(position - start_) < minimumDistance_) return;
        const Vec2 delta = position - last_;
        last_ = position;
        Report(scene, GestureState::Began, delta);
        return;
    }
    const Vec2 delta = position - last_;
    if (delta == Vec2{0, 0}) return;
    last_ = position;
    Report(scene, GestureState::Executing, delta);
}

void PanGesture::Lift(Scene& scene, std::span<const Pointer> held) {
    // Expects `held` without the lifted pointer; were it still listed, the pan could hand over to
    // itself and not end.
    if (!held.empty()) {
        // Hand over to the oldest finger still down; no jump in the deltas.
        pointerId_ = held.front().id;
        last_ = held.front().position;
        if (!HasBegun()) start_ = last_;
        return;
    }
    tracking_ = false;
    if (HasBegun()) {
        Report(scene, GestureState::Ended, {0, 0});
    } else {
        state_ = GestureState::Possible;
    }
}

void PanGesture::Report(Scene& scene, GestureState state, Vec2 delta) {
    state_ = state;
    delta_ = delta;
    listeners_.Invoke(scene, nullptr, "a pan listener", *this);
}

}  // namespace evo
