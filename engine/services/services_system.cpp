/*
 * Fills the empty backend slots with this object's own null backends, then ticks all seven in a
 * fixed order in the input phase. Filling them in the constructor is what lets the accessors and
 * the loop dereference without a null check.
 */
#include "engine/services/services_system.h"

#include <exception>

#include "engine/core/scene.h"

namespace evo {

ServicesSystem::ServicesSystem(ServiceSet services) : set_(services) {
    if (!set_.ads) set_.ads = &nullAds_;
    if (!set_.attribution) set_.attribution = &nullAttribution_;
    if (!set_.eventAttribution) set_.eventAttribution = &nullEventAttribution_;
    if (!set_.social) set_.social = &nullSocial_;
    if (!set_.ratePopup) set_.ratePopup = &nullRatePopup_;
    if (!set_.haptics) set_.haptics = &nullHaptics_;
    if (!set_.video) set_.video = &nullVideo_;
}

void ServicesSystem::OnInput(Scene& scene) {
    const float realDelta = scene.Clock().UnscaledDeltaTime();
    FrameService* const backends[] = {set_.ads,      set_.attribution, set_.eventAttribution, set_.social,
                                      set_.ratePopup, set_.haptics,     set_.video};
    for (FrameService* backend : backends) {
        // The try sits inside the loop, so a backend whose listener throws does not cost the later
        // ones their tick.
        try {
            backend->Tick(realDelta);
        } catch (const std::exception& e) {
            scene.ReportError(nullptr, "an outside service event", e.what());
        }
    }
}

}  // namespace evo
