#pragma once
// AnalyticsManager: keeps the analytics session (device, game, run counts,
// named event counters, runs, paid ad impressions, load time and frame rates
// with and without a full-screen ad) and uploads it to the back office as one
// JSON document when the application pauses or quits. A resume opens a new
// session with a new key.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/analytics/app_data.h"
#include "kit/core/base_manager.h"

namespace evo {

class AnalyticsManager : public BaseManager {
    EVO_TYPE(AnalyticsManager)

public:
    // First frames whose durations make up the load time.
    static constexpr int TIME_LOAD_NB = 10;
    // The highest key AddCustomEvent accepts (from 0).
    static constexpr int kLastCustomEvent = 15;

    // A run begins at `level` (called by the kit core).
    void OnGameStarted(int level);
    // The run in progress ends (called by the kit core); nothing when none is.
    void OnGameFinished(bool win, float score);

    // Adds `amount` to the session counter `key`.
    void AddEvent(std::string_view key, int amount);
    // Adds to "custom_event_" + key for keys 0 to 15; other keys are ignored.
    void AddCustomEvent(int key, int amount);
    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }

    // The open session, opened now when none is.
    SessionData& GetSession();
    // A new record at the end of `list` (one of the session's ad lists), taken
    // from those readied at session start while any are left, for the caller to fill.
    AdData& NewAdRecord(std::vector<AdData>& list);
    // Whether a session is open.
    bool HasSession() const { return sessionOpen_; }
    // Frames per second over every frame after the load, half to even; 0 before any.
    float GetFps() const;
    // The same over frames with no full-screen ad on screen.
    float GetFpsNoAds() const;
    // The same over frames with a full-screen ad on screen.
    float GetFpsAds() const;
    // "ADJUST", else "TENJIN", else empty, after the configured attribution back-ends.
    std::string GetMMP() const;
    // The upload document as JSON text.
    std::string GetAppJson() const;
    // The session as JSON text (opening one when none is).
    std::string GetSessionJson();
    // Opens a session when none is open.
    void SessionStart();
    // Completes and uploads the open session (nothing is sent while analytics
    // is refused), then closes it with its run in progress.
    void SessionEnd();

    // Fills the document and opens the first session.
    void OnFirstFrame() override;
    // Accumulates load time, then real time and frames with and without a full-screen ad.
    void OnFrame() override;
    // Pause uploads the session, resume opens a new one.
    void OnPause(bool paused) override;
    // Uploads the session.
    void OnQuit() override;

private:
    // Forgets the open session and its run in progress; the next use opens a new one.
    void CloseSession();
    double Now() const;
    // Whole milliseconds of game time since `since`.
    int MillisecondsSince(double since) const;
    bool IsFullScreenAdVisible() const;
    // Tops the spare event entries up to kSpareEvents.
    void ReadySpareEvents();

    // Entries a session's counters take for keys new to it (one per custom event),
    // made as a session opens so that counting an event mid-level makes none.
    static constexpr std::size_t kSpareEvents = kLastCustomEvent + 1;
    std::vector<std::map<std::string, int>::node_type> spareEvents_;
    // Room given to those entries' keys and to the lookup key, more than the
    // kit's event names take ("interstitial_click").
    static constexpr std::size_t kEventKeyRoom = 32;
    // The key of the event being counted, looked up in kept storage.
    std::string lookupKey_;
    // Tops the spare ad records up to kSpareAdRecords and gives the session's ad
    // lists room for as many.
    void ReadySpareAdRecords();
    // Ad impressions a session records without allocating, each record's texts
    // with room for the SDK's ids and names.
    static constexpr std::size_t kSpareAdRecords = 32;
    static constexpr std::size_t kAdTextRoom = 32;
    std::vector<AdData> spareAdRecords_;

    bool _onStart = false;
    AppData _appData;
    bool sessionOpen_ = false;
    // Index in the session's games of the run in progress.
    std::optional<std::size_t> _gameD;
    double _gamePlaytime = 0;
    double _sessionPlaytime = 0;
    float _timeLoad = 0;
    int _timeNb = 0;
    float _fpsNoAdsTime = 0;
    int _fpsNoAdsNb = 0;
    float _fpsAdsTime = 0;
    int _fpsAdsNb = 0;
};

}  // namespace evo
