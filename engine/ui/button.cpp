#include "engine/ui/button.h"

namespace evo {

void Button::OnReleased(const WidgetPointer&, bool over) {
    if (over) onClick_.Invoke(GetScene(), this, "onClick");
}

}  // namespace evo
