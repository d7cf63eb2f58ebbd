#pragma once
// SessionData: one analytics session, from the first frame or a resume to the
// next pause or quit: run counts, named event counters, runs, paid ad
// impressions, load time and frame rates.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/analytics/ad_data.h"
#include "kit/analytics/game_data.h"
#include "kit/analytics/tenjin_data.h"

namespace evo {

struct SessionData {
    // A random version-4 GUID, 36 characters with hyphens.
    std::string key;
    bool is_first = false;
    // Runs started and not finished.
    int nb_start = 0;
    int nb_win = 0;
    int nb_lose = 0;
    // Milliseconds of game time since the session started.
    int playtime = 0;
    // Seconds.
    int time_load = 0;
    int time_no_ads = 0;
    int time_ads = 0;
    int fps = 0;
    int fps_no_ads = 0;
    int fps_ads = 0;
    std::string app_tracking_status;
    std::string push_notif_status;
    TenjinData tenjin;
    std::string bundleID;
    std::string mmp;
    std::string mediation;
    std::string installerName;
    // Event name → count, in name order.
    std::map<std::string, int> events;
    std::vector<GameData> games;
    std::vector<AdData> ads_interstitial;
    std::vector<AdData> ads_rewarded;
    std::vector<AdData> ads_banner;
};

// The record as the back office reads it, members in declaration order.
nlohmann::ordered_json ToJson(const SessionData& session);

}  // namespace evo
