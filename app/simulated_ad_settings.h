#pragma once
// The simulated ad network plays the real one's part in ./play, the browser
// and --autoplay. These build settings shape it, so a failing network can be
// tried from the command line (--set SIMULATED_AD_FILL=false):
//   SIMULATED_AD_FILL          ads load (true) or every load fails with no fill
//   SIMULATED_AD_FAIL_DISPLAY  a full-screen ad fails to display instead of showing
//   SIMULATED_AD_SECONDS       whole real seconds a full-screen ad stays up
//   SIMULATED_AD_CONSENT_APPLIES  the network finds that consent rules apply to the player

namespace evo {

class KitSettings;
class SimulatedAdMediation;

// Applies the settings above to every format of `ads`; unset ones keep its defaults.
void ApplySimulatedAdSettings(SimulatedAdMediation& ads, const KitSettings& settings);

}  // namespace evo
