/*
 * Follows a press from PointerDown through PointerDrag to PointerUp, with pressed_ as the shared
 * state that also picks the tint. Once a cancel or a disable clears it, later drags and the
 * release do nothing.
 */
#include "engine/ui/selectable.h"

namespace evo {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
}

Color Selectable::Tint() const {
    if (!interactable_) return disabledColor_;
    return pressed_ ? pressedColor_ : normalColor_;
}

void Selectable::PointerDown(const WidgetPointer& pointer) {
    pressed_ = true;
    OnPressed(pointer);
}

void Selectable::PointerDrag(const WidgetPointer& pointer) {
    if (pressed_) OnDragged(pointer);
}

void Selectable::PointerUp(const WidgetPointer& pointer, bool over) {
    // A widget disabled or switched off during the press gets no release.
    if (!pressed_) return;
    // Cleared before the hook, so OnReleased already finds the press ended.
    pressed_ = false;
    // If the widget no longer accepts pointers, the hook still runs, but with `over` false.
    OnReleased(pointer, over && AcceptsPointers());
}

void Selectable::PointerCancel() { pressed_ = false; }

void Selectable::OnDisable() { pressed_ = false; }

void Selectable::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("interactable", interactable_);
    r.Field("targetGraphic", targetGraphic_);
    r.Field("normalColor", normalColor_);
    r.Field("pressedColor", pressedColor_);
    r.Field("disabledColor", disabledColor_);
}

}  // namespace evo
