/*
 * Turns a boss slot from its authored look into the defeated one when the stored state says so.
 * The check reads the data manager by nameIndex, and the restyling takes its shared sprite and
 * colours from the bosses screen reached through the home menu.
 */
#include "menus/slot.h"

#include "core/game.h"
#include "core/required.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_label.h"
#include "menus/bosses_menu.h"
#include "menus/menu_home.h"
#include "menus/translated.h"
#include "progression/data_manager.h"

namespace evo {

void Slot::ChechBossState() {
    if (Required(DATAMANAGER, "DATAMANAGER").GetBossState(nameIndex) == 1) SetDefeated();
}

// Only the slot changes here, not the stored state. The portrait is the slot's own; a repeated
// call just applies the same look again.
void Slot::SetDefeated() {
    const BossesMenu& style = Required(Required(Required(GAME, "GAME").menuHome, "GAME.menuHome").bossesMenu,
                                       "GAME.menuHome.bossesMenu");
    Required(tState, "tState").SetText(Translated("Defeated"));
    Required(iLayout, "iLayout").SetSprite(style.layoutRedSprite);
    Required(iBackGlow, "iBackGlow").SetColor(style.redBackGlow);
    Required(iGlow, "iGlow").SetColor(style.redGlow);
    Required(iPortrait, "iPortrait").SetSprite(portrait);
    bossKilled = true;
}

void Slot::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("nameIndex", nameIndex);
    r.Field("tState", tState);
    r.Field("iLayout", iLayout);
    r.Field("iBackGlow", iBackGlow);
    r.Field("iGlow", iGlow);
    r.Field("iPortrait", iPortrait);
    r.Field("portrait", portrait);
    r.Field("bossKilled", bossKilled);
}

}  // namespace evo
