/*
 * Switches the side menu's fast-tap icon and the power bar's step together, through one helper
 * that both overrides call with a flag.
 */
#include "progression/bonus_fast_tap.h"

#include "core/game.h"
#include "core/required.h"
#include "fight/power_bar.h"
#include "menus/menu_game.h"
#include "menus/side_menu.h"

namespace evo {

void BonusFastTap::Activate() { SetStep(true); }

void BonusFastTap::Deactivate() { SetStep(false); }

void BonusFastTap::SetStep(bool fast) {
    ShowIcon(&SideMenu::fastTapIcon, "fastTapIcon", fast);
    PowerBar& bar = Required(Required(Required(GAME, "GAME").menuGame, "GAME.menuGame").powerBar,
                             "GAME.menuGame.powerBar");
    // Assigned, not scaled, so repeated calls do not add up.
    bar.valueStep = fast ? kFastStep : kNormalStep;
}

}  // namespace evo
