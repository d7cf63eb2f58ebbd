#pragma once
// BonusMagnet: the runner pulls the pickups around it for the whole run.

#include "progression/bonus.h"

namespace evo {

class BonusMagnet : public Bonus {
    EVO_TYPE(BonusMagnet)

public:
    // SetUpMagnet(true).
    void Activate() override;
    // SetUpMagnet(false).
    void Deactivate() override;
    // The icon, the player's magnet effect and its magnetActive, all on or all off.
    void SetUpMagnet(bool active);
};

}  // namespace evo
