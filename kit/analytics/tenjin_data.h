#pragma once
// TenjinData: the install's attribution data, filled by the event-attribution
// back-end from its deferred deep link and carried in every analytics session.

#include <nlohmann/json.hpp>
#include <string>

namespace evo {

struct TenjinData {
    bool is_init = false;
    std::string advertising_id;
    std::string ad_network;
    std::string campaign_id;
    std::string campaign_name;
    std::string site_id;
    std::string referrer;
    std::string deferred_deeplink_url;
    bool clicked_tenjin_link = false;
    bool is_first_session = false;
};

// The record as the back office reads it, members in declaration order.
nlohmann::ordered_json ToJson(const TenjinData& data);

}  // namespace evo
