#pragma once
// MenuGame: the in-run menu (gem counter, fight prompt and boss notification still to come).

#include "menus/a_menu.h"

namespace evo {

class MenuGame : public AMenu {
    EVO_TYPE(MenuGame)
};

}  // namespace evo
