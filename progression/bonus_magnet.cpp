/*
 * Drives the side menu icon, the player's magnet effect object and its magnetActive flag from one
 * argument, so a caller switches them together.
 */
#include "progression/bonus_magnet.h"

#include "core/required.h"
#include "menus/side_menu.h"
#include "runner/player.h"

namespace evo {

void BonusMagnet::Activate() { SetUpMagnet(true); }

void BonusMagnet::Deactivate() { SetUpMagnet(false); }

void BonusMagnet::SetUpMagnet(bool active) {
    ShowIcon(&SideMenu::magnetBonusIcon, "magnetBonusIcon", active);
    Player& player = Required(PLAYER, "PLAYER");
    Required(player.magnetVFX, "PLAYER.magnetVFX").SetActive(active);
    player.magnetActive = active;
}

}  // namespace evo
