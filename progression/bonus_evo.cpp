/*
 * Switching on shows the icon and evolves the player's current character, which must already be
 * assigned; switching off touches the icon alone.
 */
#include "progression/bonus_evo.h"

#include "core/required.h"
#include "menus/side_menu.h"
#include "runner/character.h"
#include "runner/player.h"

namespace evo {

void BonusEvo::Activate() {
    ShowIcon(&SideMenu::evoBonusIcon, "evoBonusIcon", true);
    Required(Required(PLAYER, "PLAYER").character, "PLAYER.character").InstaEvolve();
}

void BonusEvo::Deactivate() { ShowIcon(&SideMenu::evoBonusIcon, "evoBonusIcon", false); }

}  // namespace evo
