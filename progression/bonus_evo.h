#pragma once
// BonusEvo: the runner starts the run ten levels up.

#include "progression/bonus.h"

namespace evo {

class BonusEvo : public Bonus {
    EVO_TYPE(BonusEvo)

public:
    // Shows the icon and evolves the runner at once (+10 levels).
    void Activate() override;
    // Hides the icon; the levels stay.
    void Deactivate() override;
};

}  // namespace evo
