#pragma once
// BonusGetDouble: every level pickup of the run is worth two levels.

#include "progression/bonus.h"

namespace evo {

class BonusGetDouble : public Bonus {
    EVO_TYPE(BonusGetDouble)

public:
    // Shows the icon and sets the wallet's getDouble.
    void Activate() override;
    // Hides the icon and clears getDouble.
    void Deactivate() override;

private:
    void SetDouble(bool on);
};

}  // namespace evo
