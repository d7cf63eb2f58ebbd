#pragma once
// BonusNoObstacles: the saws of the run's map fade away and stop hurting.

#include "progression/bonus.h"

namespace evo {

class BonusNoObstacles : public Bonus {
    EVO_TYPE(BonusNoObstacles)

public:
    // Shows the icon and fades every saw of the current map.
    void Activate() override;
    // Hides the icon; that map's saws stay faded.
    void Deactivate() override;
};

}  // namespace evo
