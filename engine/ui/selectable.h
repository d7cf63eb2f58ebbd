#pragma once
// Selectable: the base of the widgets a pointer works (button, slider, toggle).
// A pointer goes to the topmost raycast target under it and from there to the
// nearest selectable on that object or above; a selectable that is not
// interactable (or not live) takes nothing, and what it covers gets nothing.

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/widget_pointer.h"

namespace evo {

class Selectable : public Behaviour {
    EVO_TYPE(Selectable)

public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Whether pointers reach it now: interactable and live.
    bool AcceptsPointers() const { return interactable_ && IsLive(); }
    // The image that shows its state (tinted by Tint()).
    Image* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Ref<Image> image) { targetGraphic_ = image; }
    // Whether a pointer pressed it and has not lifted yet.
    bool IsPressed() const { return pressed_; }
    // The tint a renderer multiplies the target graphic's colour by.
    Color Tint() const;

    // Pointer hooks, called by the UI system only.
    void PointerDown(const WidgetPointer& pointer);
    void PointerDrag(const WidgetPointer& pointer);
    // `over` tells whether the pointer lifted over this widget.
    void PointerUp(const WidgetPointer& pointer, bool over);
    void PointerCancel();

    void OnDisable() override;
    void Reflect(Reflector& r) override;

protected:
    // What a widget does with its pointer; the pressed state is kept here.
    virtual void OnPressed(const WidgetPointer& pointer) { (void)pointer; }
    virtual void OnDragged(const WidgetPointer& pointer) { (void)pointer; }
    virtual void OnReleased(const WidgetPointer& pointer, bool over) { (void)pointer, (void)over; }

private:
    Ref<Image> targetGraphic_;
    Color normalColor_ = Color::White();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace evo
