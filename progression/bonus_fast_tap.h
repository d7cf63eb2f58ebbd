#pragma once
// BonusFastTap: each tap of the fight fills the power bar twice as far.

#include "progression/bonus.h"

namespace evo {

class BonusFastTap : public Bonus {
    EVO_TYPE(BonusFastTap)

public:
    // The power bar's step with the booster on, and the game's usual step.
    static constexpr float kFastStep = 0.18f;
    static constexpr float kNormalStep = 0.09f;

    // Shows the icon; the power bar's step becomes kFastStep.
    void Activate() override;
    // Hides the icon; the step goes back to kNormalStep, whatever it was.
    void Deactivate() override;

private:
    void SetStep(bool fast);
};

}  // namespace evo
