/*
 * Brings the kit up in OnCreate and then tracks runs. Creation claims the single instance, makes
 * sure a configuration exists, finds the sibling managers, adds one to the stored launch count and
 * only then decides which attribution events to schedule. Launch count, first day and sent flags
 * live in the preference store, so those decisions carry over between launches. After that,
 * OnGameStarted and OnGameFinished work as a pair around hasGameStarted_, and the store is flushed
 * on pause and quit.
 */
#include "kit/core/qz_manager.h"

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/stored_range.h"
#include "kit/ads/ads_manager.h"
#include "kit/analytics/ab_testing_manager.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/request_manager.h"
#include "kit/attribution/fb_manager.h"
#include "kit/attribution/mmp_manager.h"
#include "kit/attribution/rate_manager.h"
#include "kit/core/calendar_day.h"
#include "kit/core/kit_clock.h"
#include "kit/data/no_internet_manager.h"
#include "kit/data/push_notification_manager.h"
#include "kit/data/qz_data_manager.h"
#include "kit/data/setting_manager.h"
#include "kit/i18n/gdpr_manager.h"
#include "kit/i18n/i18n_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"

namespace evo {

namespace {

constexpr std::string_view kNoDate = "NoDate";
constexpr int kLaunchCountEventLaunch = 20;

// Day 1 gives "QZ_PLAYER_RETENTION_D1", so each day has its own flag.
std::string RetentionKey(int day) { return std::string(QZManager::PLAYER_RETENTION_D) + std::to_string(day); }

}  // namespace

void QZManager::Reflect(Reflector& r) {
    BaseManager::Reflect(r);
    r.Field("qzConfig", qzConfig);
}

// Needs qzConfig to be set; OnCreate sees to that when content assigned none.
QZConfig& QZManager::Config() const { return *qzConfig; }

void QZManager::OnCreate() {
    // Leaves before the base step and the launch count, so a duplicate root does not count as
    // another launch.
    if (instance != nullptr) {
        GetScene().Destroy(Owner());
        return;
    }
    instance = this;
    BaseManager::OnCreate();
    Owner().SetKeepOnLoad(true);
    if (qzConfig == nullptr) {
        // loadedConfig_ owns the asset and qzConfig only refers to it; with an assigned asset
        // loadedConfig_ stays empty.
        loadedConfig_ = QZConfig::Create();
        qzConfig = loadedConfig_.get();
    }
    // Has to come before the two attribution checks, which schedule through mmpManager_.
    FindManagers();

    PreferenceStore& store = Preferences();
    store.SetInt(PLAYER_LAUNCH_COUNT, GetPlayerLaunchCount() + 1);
    CheckMmpLaunchCountEvent();
    CheckMmpRetentionEvent();

    // Comes after the kit settings were applied, so outside development builds these logs stay off
    // whatever content or settings asked for.
    if (!Platform().app.developmentBuild) {
        Config().activeLogs = QZLogCategories::None;
        Config().ABDebugLog = false;
    }
    Log::Info("[Corelane] QZManager : Initialize !");
}

void QZManager::FindManagers() {
    SceneObject& root = Owner();
    dataManager_ = root.GetComponentInChildren<QZDataManager>();
    abTestingManager_ = root.GetComponentInChildren<ABTestingManager>();
    adsManager_ = root.GetComponentInChildren<AdsManager>();
    analyticsManager_ = root.GetComponentInChildren<AnalyticsManager>();
    fbManager_ = root.GetComponentInChildren<FBManager>();
    gdprManager_ = root.GetComponentInChildren<GdprManager>();
    i18nManager_ = root.GetComponentInChildren<I18nManager>();
    mmpManager_ = root.GetComponentInChildren<MmpManager>();
    noInternetManager_ = root.GetComponentInChildren<NoInternetManager>();
    pushNotificationManager_ = root.GetComponentInChildren<PushNotificationManager>();
    rateManager_ = root.GetComponentInChildren<RateManager>();
    requestManager_ = root.GetComponentInChildren<RequestManager>();
    // The settings panel is hidden until the home screen opens it.
    settingManager_ = root.GetComponentInChildren<SettingManager>(true);
    soundManager_ = root.GetComponentInChildren<SoundManager>();
    vibrationManager_ = root.GetComponentInChildren<VibrationManager>();
}

int QZManager::GetPlayerLaunchCount() const { return StoredCount(Preferences().GetInt(PLAYER_LAUNCH_COUNT, 0)); }

// OnCreate has already counted the current launch, so the first one reads 1 rather than 0.
bool QZManager::IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }

std::string QZManager::GetPlayerFirstDay() {
    PreferenceStore& store = Preferences();
    std::string firstDay = store.GetString(PLAYER_FIRST_DAY, kNoDate);
    if (firstDay == kNoDate) {
        firstDay = FormatDay(DayOf(KitNow()));
        store.SetString(PLAYER_FIRST_DAY, firstDay);
    } else if (!IsStoredDayForm(firstDay)) {
        // Older installs stored a locale date; keep it readable after a locale change.
        if (const auto day = ParseDay(firstDay)) {
            firstDay = FormatDay(*day);
            store.SetString(PLAYER_FIRST_DAY, firstDay);
        }
    }
    // Text that ParseDay cannot read is returned as it is and stays in the store;
    // IsPlayerRetentionDay then answers false.
    return firstDay;
}

// Matches one exact day: with `day` 1, a player who returns two days after the first day gets
// false.
bool QZManager::IsPlayerRetentionDay(int day) {
    const auto firstDay = ParseDay(GetPlayerFirstDay());
    return firstDay && *firstDay + day == DayOf(KitNow());
}

bool QZManager::IsTodayEventSent(int day) const { return Preferences().GetInt(RetentionKey(day), 0) == 1; }

void QZManager::CheckMmpLaunchCountEvent() {
    // Equality keeps the event to one launch: a stored 19 becomes 20 in OnCreate and matches,
    // while 21 no longer does.
    if (GetPlayerLaunchCount() == kLaunchCountEventLaunch) SendOnMmpsInit("20_game_launch");
}

void QZManager::CheckMmpRetentionEvent() {
    constexpr int kDay = 1;
    // On a first launch this test also records the first day, through GetPlayerFirstDay.
    if (IsTodayEventSent(kDay) || !IsPlayerRetentionDay(kDay)) return;
    // Without a hub the flag stays unset, so another launch on the same day tries again.
    if (SendOnMmpsInit("retention_d" + std::to_string(kDay))) Preferences().SetInt(RetentionKey(kDay), 1);
}

bool QZManager::SendOnMmpsInit(std::string eventName) {
    if (mmpManager_ == nullptr) {
        QZConfig::LogWarning("[QZManager] no attribution hub under the kit root: " + eventName + " not scheduled");
        return false;
    }
    // The hub and the name are captured by value because the listener outlives this call.
    mmpManager_->OnMmpsInit.AddListener([hub = mmpManager_, eventName] {
        if (hub != nullptr) hub->SendEvent(eventName);
    });
    return true;
}

// The guard makes a repeated start count once, in analytics and in the stored game count alike.
void QZManager::OnGameStarted(int level) {
    if (hasGameStarted_) return;
    hasGameStarted_ = true;
    analyticsManager_->OnGameStarted(level);
    PreferenceStore& store = Preferences();
    store.SetInt(PLAYER_GAME_COUNT, StoredCount(store.GetInt(PLAYER_GAME_COUNT, 0)) + 1);
}

// Losses add to the level-played counter too, since `levelComplete` only reaches analytics.
void QZManager::OnGameFinished(bool levelComplete, float score) {
    if (!hasGameStarted_) return;
    hasGameStarted_ = false;
    analyticsManager_->OnGameFinished(levelComplete, score);
    dataManager_->IncrementLevelPlayed();
}

void QZManager::OnPause(bool paused) {
    if (paused) Preferences().Flush();
}

void QZManager::OnQuit() {
    BaseManager::OnQuit();
    // Flushes after the base step, so anything written there is included.
    Preferences().Flush();
}

}  // namespace evo
