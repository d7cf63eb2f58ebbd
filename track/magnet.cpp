/*
 * Hides the pickup's own mesh at its first frame and, on collection, shows the side-menu icon and
 * the player's effect, sets the player's magnet flag and finally deactivates the pickup.
 */
#include "track/magnet.h"

#include "core/game.h"
#include "core/required.h"
#include "engine/core/scene_object.h"
#include "menus/menu_game.h"
#include "menus/side_menu.h"
#include "runner/player.h"
#include "track/own_renderer.h"

namespace evo {

void Magnet::OnFirstFrame() { SwitchOffOwnRenderer(Owner()); }

void Magnet::Collect() {
    MenuGame& menu = Required(Required(GAME, "GAME").menuGame, "GAME.menuGame");
    Required(Required(menu.sideMenu, "menuGame.sideMenu").magnetBonusIcon, "sideMenu.magnetBonusIcon").SetActive(true);
    Player& player = Required(PLAYER, "PLAYER");
    Required(player.magnetVFX, "PLAYER.magnetVFX").SetActive(true);
    player.magnetActive = true;
    Owner().SetActive(false);
}

}  // namespace evo
