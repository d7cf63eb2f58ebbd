#pragma once
// SimulatedServices: one simulated backend of every outside SDK, for tests and
// the demo. Keep it alive longer than the scene that uses Set().

#include "engine/services/service_set.h"
#include "engine/services/simulated_ad_mediation.h"
#include "engine/services/simulated_attribution_service.h"
#include "engine/services/simulated_event_attribution_service.h"
#include "engine/services/simulated_haptics.h"
#include "engine/services/simulated_rate_popup.h"
#include "engine/services/simulated_social_service.h"
#include "engine/services/simulated_video_player.h"

namespace evo {

struct SimulatedServices {
    SimulatedAdMediation ads;
    SimulatedAttributionService attribution;
    SimulatedEventAttributionService eventAttribution;
    SimulatedSocialService social;
    SimulatedRatePopup ratePopup;
    SimulatedHaptics haptics;
    SimulatedVideoPlayer video;

    // The set to give to a ServicesSystem.
    ServiceSet Set() { return {&ads, &attribution, &eventAttribution, &social, &ratePopup, &haptics, &video}; }
};

}  // namespace evo
