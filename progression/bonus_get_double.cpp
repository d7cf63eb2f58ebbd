/*
 * Sets or clears the player's getDouble flag together with its side menu icon; both overrides go
 * through one setter.
 */
#include "progression/bonus_get_double.h"

#include "core/required.h"
#include "menus/side_menu.h"
#include "runner/player.h"

namespace evo {

void BonusGetDouble::Activate() { SetDouble(true); }

void BonusGetDouble::Deactivate() { SetDouble(false); }

void BonusGetDouble::SetDouble(bool on) {
    ShowIcon(&SideMenu::getDoubleIcon, "getDoubleIcon", on);
    Required(PLAYER, "PLAYER").getDouble = on;
}

}  // namespace evo
