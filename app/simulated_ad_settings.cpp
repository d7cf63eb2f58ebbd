/*
 * Copies the build settings onto the simulated ad network.
 */
#include "app/simulated_ad_settings.h"

#include "engine/services/simulated_ad_mediation.h"
#include "kit/core/kit_settings.h"

namespace evo {

void ApplySimulatedAdSettings(SimulatedAdMediation& ads, const KitSettings& settings) {
    // Only true changes anything; false or unset leaves the consent state alone.
    if (settings.GetBool("SIMULATED_AD_CONSENT_APPLIES", false)) {
        ads.Configuration().consentDialogState = ConsentDialogState::Applies;
    }
    // One setting serves all three formats, but each format falls back on its own present value.
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        SimulatedAdSettings& simulated = ads.Settings(format);
        simulated.fill = settings.GetBool("SIMULATED_AD_FILL", simulated.fill);
        simulated.failDisplay = settings.GetBool("SIMULATED_AD_FAIL_DISPLAY", simulated.failDisplay);
        simulated.showSeconds =
            static_cast<float>(settings.GetInt("SIMULATED_AD_SECONDS", static_cast<int>(simulated.showSeconds)));
    }
}

}  // namespace evo
