/*
 * Polls the input source once per call and keeps the list of pointers currently down. Each
 * accepted event updates that list, then goes to the widget layer if there is one, and last to the
 * gesture recognizers.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"

namespace evo {

namespace {

bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void InputSystem::SetScreenSize(Vec2 pixels) {
    if (!IsFinite(pixels) || pixels.x <= 0 || pixels.y <= 0) return;
    screenSize_ = pixels;
}

const Pointer* InputSystem::FindPointer(int id) const {
    for (const Pointer& p : pointers_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

void InputSystem::OnInput(Scene& scene) {
    const float dt = scene.Clock().UnscaledDeltaTime();
    // Done before polling, so a pointer pressed in this call does not gain this frame's time, and
    // done even without a source.
    for (Pointer& p : pointers_) p.heldTime += dt;
    if (!source_) return;
    events_.clear();
    source_->Poll(events_);
    PointerHandler* widgetLayer = scene.FindSystem<PointerHandler>();
    for (const PointerEvent& event : events_) Deliver(scene, widgetLayer, event);
}

void InputSystem::Deliver(Scene& scene, PointerHandler* widgetLayer, const PointerEvent& event) {
    // A backend glitch must not reach the steering as NaN, nor an unknown finger
    // lift a pan it never started.
    if (!IsFinite(event.position)) return;
    auto held = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == event.id; });
    // Drops a Down for an id already held, and a Move, Up or Cancel for one that is not. Past this
    // line, held is valid in the non-Down cases.
    if ((event.phase == PointerPhase::Down) == (held != pointers_.end())) return;

    switch (event.phase) {
        case PointerPhase::Down:
            pointers_.push_back({event.id, event.position, event.position, 0, false});
            if (widgetLayer) pointers_.back().pressedOnWidget = widgetLayer->HandlePointer(scene, event);
            break;
        case PointerPhase::Move:
            held->position = event.position;
            if (widgetLayer) widgetLayer->HandlePointer(scene, event);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            // Erased before dispatch, so recognizers get only the pointers still down; after the
            // last finger lifts, the list is empty.
            pointers_.erase(held);
            if (widgetLayer) widgetLayer->HandlePointer(scene, event);
            break;
    }
    gestures_.Dispatch(scene, event, pointers_);
}

}  // namespace evo
