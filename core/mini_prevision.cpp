/*
 * Fills one preview icon and tracks whether it is in use.
 */
#include "core/mini_prevision.h"

#include "core/required.h"
#include "engine/ui/image.h"

namespace evo {

void MiniPrevision::SetUpMiniPrevision(const Color& color, Ref<Sprite> sprite) {
    activated = true;
    Required(toColor, "toColor").SetColor(color);
    Required(icon, "icon").SetSprite(sprite);
}

// Only the flag changes: the colour and sprite stay in the images until the next
// SetUpMiniPrevision overwrites them.
void MiniPrevision::Reset() { activated = false; }

void MiniPrevision::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("activated", activated);
    r.Field("toColor", toColor);
    r.Field("icon", icon);
}

}  // namespace evo
