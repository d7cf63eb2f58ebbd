#pragma once
// MenuWin: the victory menu (next button still to come).

#include "menus/a_menu.h"

namespace evo {

class MenuWin : public AMenu {
    EVO_TYPE(MenuWin)
};

}  // namespace evo
