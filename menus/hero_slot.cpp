/*
 * Repaints a hero's slot once the stored data has that hero. CheckHeroState decides and SetOwned
 * paints, with the sprite and tints of the HeroesMenu found through GAME, so that chain of
 * references must be filled in.
 */
#include "menus/hero_slot.h"

#include "core/game.h"
#include "core/required.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "menus/heroes_menu.h"
#include "menus/menu_home.h"
#include "menus/translated.h"
#include "progression/data_manager.h"

namespace evo {

void HeroSlot::CheckHeroState() {
    // Placeholders leave before the data is read, so their heroType has no effect.
    if (isFake) return;
    if (Required(DATAMANAGER, "DATAMANAGER").IsHeroAvailable(heroType)) SetOwned();
}

void HeroSlot::SetOwned() {
    const HeroesMenu& style = Required(Required(Required(GAME, "GAME").menuHome, "GAME.menuHome").heroesMenu,
                                       "GAME.menuHome.heroesMenu");
    // The caption is translated at this moment, so a later change of language reaches it at the
    // next check.
    Required(tState, "tState").SetText(Translated("Owned"));
    Required(iLayout, "iLayout").SetSprite(style.layoutGreenSprite);
    Required(iBackGlow, "iBackGlow").SetColor(style.greenBackGlow);
    Required(iGlow, "iGlow").SetColor(style.greenGlow);
    // The authored not-owned look darkens the picture.
    Required(heroIcon, "heroIcon").SetColor(Color::White());
}

void HeroSlot::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("isFake", isFake);
    r.Field("heroType", heroType);
    r.Field("tState", tState);
    r.Field("iLayout", iLayout);
    r.Field("iBackGlow", iBackGlow);
    r.Field("iGlow", iGlow);
    r.Field("heroIcon", heroIcon);
}

}  // namespace evo
