/*
 * Turns a release over the widget, or a direct Click() while it accepts pointers, into one
 * onClick_ event.
 */
#include "engine/ui/button.h"

namespace evo {

void Button::Click() {
    if (AcceptsPointers()) onClick_.Invoke(GetScene(), this, "onClick");
}

void Button::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("backKey", backKey_);
}

void Button::OnReleased(const WidgetPointer&, bool over) {
    if (over) onClick_.Invoke(GetScene(), this, "onClick");
}

}  // namespace evo
