#pragma once
// ServicesSystem: how scripts reach the outside SDKs, and the tick that makes
// them raise their events. It ticks every backend at the start of the frame
// (input phase) with the frame's unscaled time, so an ad still plays out while
// game time is stopped and the frame's scripts see its events. The backends
// are not owned and must outlive the scene; missing ones are null backends.

#include "engine/core/scene_system.h"
#include "engine/services/null_ad_mediation.h"
#include "engine/services/null_attribution_service.h"
#include "engine/services/null_event_attribution_service.h"
#include "engine/services/null_haptics.h"
#include "engine/services/null_rate_popup.h"
#include "engine/services/null_social_service.h"
#include "engine/services/null_video_player.h"
#include "engine/services/service_set.h"

namespace evo {

class ServicesSystem final : public SceneSystem {
public:
    explicit ServicesSystem(ServiceSet services = {});

    AdMediation& Ads() { return *set_.ads; }
    AttributionService& Attribution() { return *set_.attribution; }
    EventAttributionService& EventAttribution() { return *set_.eventAttribution; }
    SocialService& Social() { return *set_.social; }
    RatePopup& Rate() { return *set_.ratePopup; }
    Haptics& Vibration() { return *set_.haptics; }
    VideoPlayer& Video() { return *set_.video; }

    // Ticks every backend; a listener that throws is reported, not propagated.
    void OnInput(Scene& scene) override;

private:
    NullAdMediation nullAds_;
    NullAttributionService nullAttribution_;
    NullEventAttributionService nullEventAttribution_;
    NullSocialService nullSocial_;
    NullRatePopup nullRatePopup_;
    NullHaptics nullHaptics_;
    NullVideoPlayer nullVideo_;
    ServiceSet set_;
};

}  // namespace evo
