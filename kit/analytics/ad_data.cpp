/*
 * Turns one paid impression into a JSON object; the ordered type keeps members in the order they
 * are assigned.
 */
#include "kit/analytics/ad_data.h"

namespace evo {

nlohmann::ordered_json ToJson(const AdData& ad) {
    nlohmann::ordered_json j;
    j["revenue"] = ad.revenue;
    j["country_code"] = ad.country_code;
    j["network_name"] = ad.network_name;
    j["ad_unit_id"] = ad.ad_unit_id;
    j["network_placement"] = ad.network_placement;
    j["placement"] = ad.placement;
    j["creative_id"] = ad.creative_id;
    return j;
}

}  // namespace evo
