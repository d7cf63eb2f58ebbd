/*
 * Gathers one play session's games, events, ad records and frame rates, and posts them as JSON
 * when the app pauses or quits. OnFirstFrame fills in the device and game fields and opens the
 * first session; after that a pause closes the session and a resume opens the next. GetSession is
 * the shared way to the record and opens a session when none is open. Event nodes and ad records
 * are made ahead at session start, so that recording during play can reuse their storage.
 */
#include "kit/analytics/analytics_manager.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/platform/entropy_random.h"
#include "engine/platform/platform_services.h"
#include "kit/ads/ads_manager.h"
#include "kit/analytics/guid.h"
#include "kit/analytics/request_manager.h"
#include "kit/attribution/mmp_manager.h"
#include "kit/attribution/tenjin_manager.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"
#include "kit/data/push_notification_manager.h"

namespace evo {

namespace {

// Half to even, as the back office expects for every rounded number.
float RoundHalfEven(float value) { return std::nearbyint(value); }

float Rate(int frames, float seconds) {
    // No frames or no time gives 0 instead of a division by zero. Otherwise 125 frames in 2
    // seconds make 62.5, which rounds to the even 62.
    if (frames == 0 || seconds <= 0) return 0;
    return RoundHalfEven(static_cast<float>(frames) / seconds);
}

}  // namespace

void AnalyticsManager::OnGameStarted(int level) {
    SessionData& session = GetSession();
    // A game still open when the next one starts gets its playtime but no result, and nb_start
    // goes on counting it.
    if (_gameD) session.games[*_gameD].playtime = MillisecondsSince(_gamePlaytime);
    GameData game;
    game.level = level;
    _gamePlaytime = Now();
    session.games.push_back(game);
    // Kept as an index because a later push_back may move the games in memory.
    _gameD = session.games.size() - 1;
    ++session.nb_start;
    // A long session shows more ads than one set of spares holds.
    ReadySpareAdRecords();
}

void AnalyticsManager::OnGameFinished(bool win, float score) {
    // CloseSession clears the index, so a game begun before a pause cannot write into the next
    // session's list, where that index may not exist.
    if (!_gameD) return;
    SessionData& session = GetSession();
    GameData& game = session.games[*_gameD];
    game.score = score;
    game.playtime = MillisecondsSince(_gamePlaytime);
    // nb_start holds the games begun but not finished: three starts and two finishes leave 1, with
    // nb_win and nb_lose adding up to 2.
    --session.nb_start;
    if (win) {
        game.status = "WIN";
        ++session.nb_win;
    } else {
        game.status = "LOSE";
        ++session.nb_lose;
    }
    _gameD.reset();
}

void AnalyticsManager::AddEvent(std::string_view key, int amount) {
    SessionData& session = GetSession();
    // The key is copied into a kept string whose storage is reused, so counting a known event
    // allocates nothing while the key fits its room.
    lookupKey_.assign(key);
    auto it = session.events.find(lookupKey_);
    if (it != session.events.end()) {
        it->second += amount;
    } else if (spareEvents_.empty()) {
        session.events.emplace(std::string(key), amount);
    } else {
        // A spare is a map node taken out of its map. Filling in its key and value and inserting
        // it needs no new node, and no new text storage if the key fits the reserved room.
        auto entry = std::move(spareEvents_.back());
        spareEvents_.pop_back();
        entry.key() = key;
        entry.mapped() = amount;
        session.events.insert(std::move(entry));
    }
}

void AnalyticsManager::ReadySpareEvents() {
    spareEvents_.reserve(kSpareEvents);
    lookupKey_.reserve(kEventKeyRoom);
    // A node can only be had by extracting it from a map, so this scratch map makes them one by
    // one. Each extract empties it again, which lets the same empty key serve every turn.
    std::map<std::string, int> maker;
    while (spareEvents_.size() < kSpareEvents) {
        maker.emplace(std::string(), 0);
        auto entry = maker.extract(maker.begin());
        entry.key().reserve(kEventKeyRoom);
        spareEvents_.push_back(std::move(entry));
    }
}

void AnalyticsManager::ReadySpareAdRecords() {
    spareAdRecords_.reserve(kSpareAdRecords);
    while (spareAdRecords_.size() < kSpareAdRecords) {
        AdData& record = spareAdRecords_.emplace_back();
        for (std::string* text : {&record.country_code, &record.network_name, &record.ad_unit_id,
                                  &record.network_placement, &record.placement, &record.creative_id}) {
            text->reserve(kAdTextRoom);
        }
    }
    SessionData& session = GetSession();
    for (std::vector<AdData>* list : {&session.ads_interstitial, &session.ads_rewarded, &session.ads_banner}) {
        // Room is counted from the current size, so a full set of spares can be appended before
        // the list has to reallocate.
        list->reserve(list->size() + kSpareAdRecords);
    }
}

AdData& AnalyticsManager::NewAdRecord(std::vector<AdData>& list) {
    // With the spares used up the record starts without reserved texts, but it is still added. The
    // returned reference holds only until the list next reallocates.
    if (spareAdRecords_.empty()) return list.emplace_back();
    list.push_back(std::move(spareAdRecords_.back()));
    spareAdRecords_.pop_back();
    return list.back();
}

void AnalyticsManager::AddCustomEvent(int key, int amount) {
    // Keys outside 0 to kLastCustomEvent are dropped silently; key 7 is counted as
    // "custom_event_7".
    if (key < 0 || key > kLastCustomEvent) return;
    AddEvent("custom_event_" + std::to_string(key), amount);
}

SessionData& AnalyticsManager::GetSession() {
    SessionData& session = _appData.session;
    // Opening replaces the whole old record, so nothing from the previous session carries over,
    // and gives the new one its own key and start time.
    if (!sessionOpen_) {
        session = SessionData{};
        _sessionPlaytime = Now();
        session.key = NewGuid(EntropyRandom());
        session.bundleID = Platform().app.packageId;
        session.mmp = GetMMP();
        session.mediation = "APPLOVIN";
        session.installerName = Platform().app.installerName;
        sessionOpen_ = true;
    }
    // Copied on every call, not just on opening, so the session follows what tenjinManager holds
    // at the latest call.
    if (IsInit()) {
        if (Ref<MmpManager> mmp = QZMANAGER->mmpManager(); mmp && mmp->tenjinManager) {
            session.tenjin = mmp->tenjinManager->tenjinData;
        }
    }
    return session;
}

float AnalyticsManager::GetFps() const { return Rate(_fpsAdsNb + _fpsNoAdsNb, _fpsAdsTime + _fpsNoAdsTime); }

float AnalyticsManager::GetFpsNoAds() const { return Rate(_fpsNoAdsNb, _fpsNoAdsTime); }

float AnalyticsManager::GetFpsAds() const { return Rate(_fpsAdsNb, _fpsAdsTime); }

std::string AnalyticsManager::GetMMP() const {
    const QZConfig& config = QZMANAGER->Config();
    // Adjust wins when both flags are set.
    if (config.MmpAdjust) return "ADJUST";
    if (config.MmpTenjin) return "TENJIN";
    return {};
}

std::string AnalyticsManager::GetAppJson() const { return ToJson(_appData).dump(); }

std::string AnalyticsManager::GetSessionJson() { return ToJson(GetSession()).dump(); }

void AnalyticsManager::SessionStart() {
    // Called for its effect: it opens a session if none is open.
    GetSession();
    ReadySpareEvents();
    ReadySpareAdRecords();
}

void AnalyticsManager::SessionEnd() {
    // GetSession would open a new session here, so without this test a quit after a pause would
    // post a second, empty one.
    if (!sessionOpen_) return;
    SessionData& session = GetSession();
    Ref<RequestManager> requests = QZMANAGER->requestManager();
    // A refused analytics answer sends nothing; the session is dropped, and the
    // next one uploads once the answer is granted again.
    if (!requests->AnalyticsConsented()) {
        CloseSession();
        return;
    }
    // Read again at sending time, since either value may have changed after OnFirstFrame stored
    // it.
    _appData.device_key = requests->GetDeviceKey();
    _appData.device_advertising_id = requests->GetDeviceAdvertisingId();
    session.is_first = QZMANAGER->IsFirstTimeAppLaunched();
    session.playtime = MillisecondsSince(_sessionPlaytime);
    session.time_load = static_cast<int>(RoundHalfEven(_timeLoad));
    session.time_ads = static_cast<int>(RoundHalfEven(_fpsAdsTime));
    session.time_no_ads = static_cast<int>(RoundHalfEven(_fpsNoAdsTime));
    session.fps = static_cast<int>(GetFps());
    session.fps_ads = static_cast<int>(GetFpsAds());
    session.fps_no_ads = static_cast<int>(GetFpsNoAds());
    session.app_tracking_status.clear();
    Ref<PushNotificationManager> push = QZMANAGER->pushNotificationManager();
    session.push_notif_status = push ? push->GetStatus() : std::string();
    // Playtime stays 0 until a game finishes or another one starts, so a last game still running
    // gets its time so far.
    if (!session.games.empty() && session.games.back().playtime == 0) {
        session.games.back().playtime = MillisecondsSince(_gamePlaytime);
    }
    // The JSON text is built here, before CloseSession, from the fields filled in above.
    requests->SendPost(RequestManager::GetUrlEmpty("analytics/session"), GetAppJson(), nullptr);
    CloseSession();
}

void AnalyticsManager::CloseSession() {
    // Only the flag and the game index change; the old data stays in _appData until GetSession
    // next opens a session.
    sessionOpen_ = false;
    _gameD.reset();
}

void AnalyticsManager::OnFirstFrame() {
    const DeviceInfo& device = Platform().device;
    Ref<RequestManager> requests = QZMANAGER->requestManager();
    _appData.device_key = requests->GetDeviceKey();
    _appData.device_platform = RequestManager::GetDevicePlatform();
    _appData.device_advertising_id = requests->GetDeviceAdvertisingId();
    _appData.device_model = device.model;
    _appData.device_os_version = device.operatingSystem;
    _appData.device_memory_size = device.memoryMegabytes;
    _appData.device_processor_count = device.processorCount;
    _appData.device_processor_frequency = device.processorFrequencyMhz;
    _appData.device_processor_type = device.processorType;
    _appData.game_key = requests->GetGameKey();
    _appData.game_version = requests->GetGameVersion();
    _appData.game_ab_testing = requests->GetGameAbTesting();
    _appData.sdk_version = std::string(QZConfig::VERSION);
    // Comes after the device and game fields are set; _onStart then lets OnPause end and start
    // sessions.
    SessionStart();
    _onStart = true;
}

void AnalyticsManager::OnFrame() {
    // Unscaled, because game time is stopped during a full-screen ad and scaled steps would add
    // nothing to the ad total.
    const float dt = GetScene().Clock().UnscaledDeltaTime();
    // The first TIME_LOAD_NB frames count as loading and stay out of both frame rates, so a slow
    // start does not pull them down.
    if (_timeNb < TIME_LOAD_NB) {
        _timeLoad += dt;
        ++_timeNb;
    } else if (IsFullScreenAdVisible()) {
        _fpsAdsTime += dt;
        ++_fpsAdsNb;
    } else {
        _fpsNoAdsTime += dt;
        ++_fpsNoAdsNb;
    }
}

void AnalyticsManager::OnPause(bool paused) {
    // Pauses before the first frame are ignored, as the device fields are not filled in yet.
    if (!_onStart) return;
    if (paused) {
        SessionEnd();
    } else {
        SessionStart();
    }
}

void AnalyticsManager::OnQuit() {
    BaseManager::OnQuit();
    SessionEnd();
}

double AnalyticsManager::Now() const { return GetScene().Clock().Time(); }

int AnalyticsManager::MillisecondsSince(double since) const {
    // Seconds to whole milliseconds, with the fraction cut off: 1.2345 s gives 1234.
    return static_cast<int>((Now() - since) * 1000.0);
}

bool AnalyticsManager::IsFullScreenAdVisible() const {
    if (!IsInit()) return false;
    Ref<AdsManager> ads = QZMANAGER->adsManager();
    return ads && ads->IsInterstitialOrRewardedVisible();
}

}  // namespace evo
