#pragma once
// BonusMenu: the generic booster menu (its buttons are still to come).

#include "menus/a_menu.h"

namespace evo {

class BonusMenu : public AMenu {
    EVO_TYPE(BonusMenu)
};

}  // namespace evo
