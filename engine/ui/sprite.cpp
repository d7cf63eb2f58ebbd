/*
 * Binds a sprite's fields to their content names, its area split into position and size.
 */
#include "engine/ui/sprite.h"

namespace evo {

void Sprite::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("texture", texture_);
    r.Field("position", area_.min);
    r.Field("size", area_.size);
    r.Field("pivot", pivot_);
}

}  // namespace evo
