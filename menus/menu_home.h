#pragma once
// MenuHome: the home screen (buttons still to come). It holds the booster offer
// panel that the state machine shows on every Home entry.

#include "menus/a_menu.h"

namespace evo {

class BMReward;

class MenuHome : public AMenu {
    EVO_TYPE(MenuHome)

public:
    // The booster offer panel of the home screen.
    Ref<BMReward> bonusMenu;

    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
