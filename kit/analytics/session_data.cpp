/*
 * Turns a session into one JSON object, calling the ToJson overload of each nested record. Keys
 * appear in the order they are first assigned.
 */
#include "kit/analytics/session_data.h"

namespace evo {

namespace {

// Serves both runs and ad records: the element type picks the ToJson overload. Starting from
// array() makes an empty list [] where a default-constructed value would be null.
template <class T>
nlohmann::ordered_json ListJson(const std::vector<T>& items) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const T& item : items) list.push_back(ToJson(item));
    return list;
}

}  // namespace

nlohmann::ordered_json ToJson(const SessionData& session) {
    nlohmann::ordered_json j;
    j["key"] = session.key;
    j["is_first"] = session.is_first;
    j["nb_start"] = session.nb_start;
    j["nb_win"] = session.nb_win;
    j["nb_lose"] = session.nb_lose;
    j["playtime"] = session.playtime;
    j["time_load"] = session.time_load;
    j["time_no_ads"] = session.time_no_ads;
    j["time_ads"] = session.time_ads;
    j["fps"] = session.fps;
    j["fps_no_ads"] = session.fps_no_ads;
    j["fps_ads"] = session.fps_ads;
    j["app_tracking_status"] = session.app_tracking_status;
    j["push_notif_status"] = session.push_notif_status;
    j["tenjin"] = ToJson(session.tenjin);
    j["bundleID"] = session.bundleID;
    j["mmp"] = session.mmp;
    j["mediation"] = session.mediation;
    j["installerName"] = session.installerName;
    // Starting from object() makes a session without events give {} and not null. The map is
    // walked in name order and ordered_json keeps that order, so equal counters give equal text.
    nlohmann::ordered_json events = nlohmann::ordered_json::object();
    for (const auto& [name, count] : session.events) events[name] = count;
    j["events"] = std::move(events);
    j["games"] = ListJson(session.games);
    j["ads_interstitial"] = ListJson(session.ads_interstitial);
    j["ads_rewarded"] = ListJson(session.ads_rewarded);
    j["ads_banner"] = ListJson(session.ads_banner);
    return j;
}

}  // namespace evo
