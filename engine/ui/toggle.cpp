/*
 * Holds an on/off state and mirrors it in a graphic's enabled flag. Clicks and setters meet in
 * Set, which stores the state and updates the graphic before listeners run.
 */
#include "engine/ui/toggle.h"

namespace evo {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGraphic(Ref<Graphic> graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != isOn_;
    isOn_ = on;
    UpdateGraphic();
    if (notify && changed) onValueChanged_.Invoke(GetScene(), this, "onValueChanged", isOn_);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnReleased(const WidgetPointer&, bool over) {
    // A press that lifts elsewhere leaves the state alone.
    if (over) SetIsOn(!isOn_);
}

// Reflect binds isOn_ directly, past Set, so the graphic is matched to it here.
void Toggle::OnEnable() { UpdateGraphic(); }

void Toggle::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("isOn", isOn_);
    r.Field("graphic", graphic_);
}

}  // namespace evo
