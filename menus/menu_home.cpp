#include "menus/menu_home.h"

#include "progression/bm_reward.h"

namespace evo {

void MenuHome::Reflect(Reflector& r) {
    AMenu::Reflect(r);
    r.Field("bonusMenu", bonusMenu);
}

}  // namespace evo
