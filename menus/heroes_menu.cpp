/*
 * Has the hero slots check themselves whenever the screen is enabled, and lends them the sprite
 * and tints they paint with.
 */
#include "menus/heroes_menu.h"

#include "core/required.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "menus/hero_slot.h"

namespace evo {

void HeroesMenu::SetUpAllSlots() {
    for (const Ref<HeroSlot>& slot : allSlots) Required(slot, "allSlots").CheckHeroState();
}

void HeroesMenu::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("bClose", bClose);
    r.Field("allSlots", allSlots);
    r.Field("layoutGreenSprite", layoutGreenSprite);
    r.Field("greenBackGlow", greenBackGlow);
    r.Field("greenGlow", greenGlow);
}

void HeroesMenu::OnFirstFrame() {
    // Closing only deactivates the object, so this one subscription serves later openings too.
    Required(bClose, "bClose").OnClick().AddListener([this] { Owner().SetActive(false); }, this);
}

void HeroesMenu::OnEnable() { SetUpAllSlots(); }

}  // namespace evo
