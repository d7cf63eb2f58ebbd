#pragma once
// Toggle: an on/off switch flipped by a click. Its check graphic is shown while
// it is on; a change, from a click or from code, raises value-changed once.

#include "engine/input/guarded_event.h"
#include "engine/ui/selectable.h"

namespace evo {

class Toggle : public Selectable {
    EVO_TYPE(Toggle)

public:
    bool IsOn() const { return isOn_; }
    // Raises value-changed when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // The check mark, enabled exactly while the toggle is on.
    void SetGraphic(Ref<Graphic> graphic);

    // Raised with the new state on every change.
    GuardedEvent<bool>& OnValueChanged() { return onValueChanged_; }

    void OnEnable() override;
    void Reflect(Reflector& r) override;

protected:
    void OnReleased(const WidgetPointer& pointer, bool over) override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();

    GuardedEvent<bool> onValueChanged_;
    Ref<Graphic> graphic_;
    bool isOn_ = true;
};

}  // namespace evo
