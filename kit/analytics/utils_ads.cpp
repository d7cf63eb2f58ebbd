/*
 * Addresses the cross-promotion requests and sends them through the request manager. The ad's ids
 * are read from the view when an address is built, so DisplayAd and ClickAd must run while the
 * view still holds the ad they report.
 */
#include "kit/analytics/utils_ads.h"

#include "kit/analytics/ads.h"
#include "kit/analytics/percent_encode.h"
#include "kit/analytics/request_manager.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"

namespace evo {

std::string UtilsAds::GetUrl(std::string_view action) const {
    std::string gets;
    if (Ads* view = CROSSPROMO.Get(); view != nullptr && view->ad) {
        const AdJson& ad = *view->ad;
        // Only game_key is text and needs encoding here, because RequestManager::GetUrl appends
        // gets as given.
        gets = "&ads_game_key=" + PercentEncode(ad.game_key) + "&ads_game_id=" + std::to_string(ad.game_id) +
               "&ads_device_id=" + std::to_string(ad.device_id) + "&ads_video_id=" + std::to_string(ad.video_id);
    }
    return QZMANAGER->requestManager()->GetUrl("ads/" + std::string(action), gets);
}

void UtilsAds::RequestAd(std::function<void(const std::optional<AdJson>&)> callback) {
    if (QZMANAGER->Config().gameQzId.empty()) return;
    QZMANAGER->requestManager()->SendGet(
        GetUrl("request"), [callback = std::move(callback)](const std::optional<std::string>& json) {
            // callback is called without a test, so RequestAd must not be given an empty one.
            callback(json ? ParseAdAnswer(*json) : std::nullopt);
        });
}

void UtilsAds::DisplayAd() { QZMANAGER->requestManager()->SendGet(GetUrl("display"), nullptr); }

void UtilsAds::ClickAd() { QZMANAGER->requestManager()->SendGet(GetUrl("click"), nullptr); }

}  // namespace evo
