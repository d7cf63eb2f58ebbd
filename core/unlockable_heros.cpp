/*
 * Binds an unlock entry's four editor fields by name, after those of its base.
 */
#include "core/unlockable_heros.h"

#include "engine/ui/sprite.h"

namespace evo {

void UnlockableHeros::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("heroType", heroType);
    r.Field("icon", icon);
    r.Field("color", color);
    r.Field("addAmount", addAmount);
}

}  // namespace evo
