/*
 * Turns the attribution data into a flat JSON object. Fields that were not filled go out with
 * their defaults, false or an empty string, so the set of keys does not vary between sessions.
 */
#include "kit/analytics/tenjin_data.h"

namespace evo {

nlohmann::ordered_json ToJson(const TenjinData& data) {
    nlohmann::ordered_json j;
    j["is_init"] = data.is_init;
    j["advertising_id"] = data.advertising_id;
    j["ad_network"] = data.ad_network;
    j["campaign_id"] = data.campaign_id;
    j["campaign_name"] = data.campaign_name;
    j["site_id"] = data.site_id;
    j["referrer"] = data.referrer;
    j["deferred_deeplink_url"] = data.deferred_deeplink_url;
    j["clicked_tenjin_link"] = data.clicked_tenjin_link;
    j["is_first_session"] = data.is_first_session;
    return j;
}

}  // namespace evo
