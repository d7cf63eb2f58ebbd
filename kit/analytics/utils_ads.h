#pragma once
// UtilsAds: the back-office requests of the cross-promotion view: fetch a house
// ad, and report its display and its click.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "kit/analytics/ad_json.h"
#include "kit/core/base_manager.h"

namespace evo {

class UtilsAds : public BaseManager {
    EVO_TYPE(UtilsAds)

public:
    // The address of "ads/" + `action`, with the held ad's ids when the view holds one.
    std::string GetUrl(std::string_view action) const;
    // Asks for a house ad; `callback` gets it, or nothing on failure. Sends
    // nothing (and never calls back) when the game has no back-office id.
    void RequestAd(std::function<void(const std::optional<AdJson>&)> callback);
    // Reports the display of the held ad.
    void DisplayAd();
    // Reports a click on the held ad.
    void ClickAd();
};

}  // namespace evo
