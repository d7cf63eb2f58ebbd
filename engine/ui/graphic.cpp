/*
 * Reflects the tint and the raycast flag after Behaviour's fields.
 */
#include "engine/ui/graphic.h"

namespace evo {

void Graphic::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("color", color_);
    r.Field("raycastTarget", raycastTarget_);
}

}  // namespace evo
