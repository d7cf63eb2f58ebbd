#pragma once
// BMReward: the booster offer panel of the home screen (the rewarded offers are
// still to come). The state machine shows it on every Home entry.

#include "progression/bonus_menu.h"

namespace evo {

class BMReward : public BonusMenu {
    EVO_TYPE(BMReward)
};

}  // namespace evo
