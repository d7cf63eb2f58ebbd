/*
 * Shows or hides an icon and, on activation only, asks the current map to fade its obstacles;
 * deactivation touches nothing but the icon.
 */
#include "progression/bonus_no_obstacles.h"

#include "core/game.h"
#include "core/map.h"
#include "core/required.h"
#include "menus/side_menu.h"

namespace evo {

void BonusNoObstacles::Activate() {
    ShowIcon(&SideMenu::noObstaclesIcon, "noObstaclesIcon", true);
    Required(Required(GAME, "GAME").map, "GAME.map").FadeAllObstacles();
}

void BonusNoObstacles::Deactivate() { ShowIcon(&SideMenu::noObstaclesIcon, "noObstaclesIcon", false); }

}  // namespace evo
