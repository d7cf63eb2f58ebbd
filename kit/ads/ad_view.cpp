/*
 * Polls the ad service each frame and makes the view match: shown or hidden, with the reward hint
 * and countdown updated. The close button only tells the service, and the next poll hides the
 * view.
 */
#include "kit/ads/ad_view.h"

#include <cmath>
#include <string>

#include "kit/core/kit_services.h"

namespace evo {

void AdView::Reflect(Reflector& r) {
    BaseManager::Reflect(r);
    r.Field("view", view);
    r.Field("tCountdown", tCountdown);
    r.Field("rewardHint", rewardHint);
    r.Field("bClose", bClose);
}

void AdView::OnCreate() {
    BaseManager::OnCreate();
    if (view) view->SetActive(false);
}

void AdView::OnFirstFrame() {
    if (bClose) bClose->OnClick().AddListener([this] { KitServices(GetScene()).Ads().CloseFullScreenAd(); }, this);
}

void AdView::OnFrame() {
    if (!view) return;
    const std::optional<FullScreenAdState> ad = KitServices(GetScene()).Ads().FullScreenAd();
    if (view->ActiveSelf() != ad.has_value()) view->SetActive(ad.has_value());
    if (!ad) {
        // No countdown shows -1, so the next ad writes its text even if it starts at the same
        // second.
        shownSeconds_ = -1;
        return;
    }
    if (rewardHint) rewardHint->SetActive(ad->format == AdFormat::Rewarded);
    // Rounded up: 4.2 seconds left reads 5, and 0 appears only at the end.
    const int seconds = static_cast<int>(std::ceil(ad->secondsLeft));
    if (seconds != shownSeconds_ && tCountdown) {
        shownSeconds_ = seconds;
        tCountdown->SetText(std::to_string(seconds));
    }
}

}  // namespace evo
