#pragma once
// MenuLose: the defeat menu (retry and skip still to come).

#include "menus/a_menu.h"

namespace evo {

class MenuLose : public AMenu {
    EVO_TYPE(MenuLose)
};

}  // namespace evo
