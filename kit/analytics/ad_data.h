#pragma once
// AdData: one paid ad impression of the analytics session.

#include <nlohmann/json.hpp>
#include <string>

namespace evo {

struct AdData {
    float revenue = 0;
    std::string country_code;
    std::string network_name;
    std::string ad_unit_id;
    std::string network_placement;
    std::string placement;
    std::string creative_id;
};

// The record as the back office reads it, members in declaration order.
nlohmann::ordered_json ToJson(const AdData& ad);

}  // namespace evo
