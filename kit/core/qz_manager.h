#pragma once
// QZManager: the services kit's core, on the kit root. It is the one live
// instance (a later root destroys itself), survives scene loads, finds every
// other kit manager under the root, counts launches, schedules the launch and
// day-1 retention attribution events and turns run starts and ends into kit
// analytics. Its creation step runs before every kit manager's (execution
// order kKitCore).

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "kit/core/base_manager.h"
#include "kit/core/qz_config.h"

namespace evo {

class QZDataManager;
class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class FBManager;
class GdprManager;
class I18nManager;
class MmpManager;
class NoInternetManager;
class PushNotificationManager;
class RateManager;
class RequestManager;
class SettingManager;
class SoundManager;
class VibrationManager;

class QZManager : public BaseManager {
    EVO_TYPE(QZManager)

public:
    // The live core.
    static inline Ref<QZManager> instance;
    static constexpr std::string_view VERSION = "0.1.0";

    // Preference keys, used as they are (no prefix, no version).
    static constexpr std::string_view PLAYER_LAUNCH_COUNT = "QZ_PLAYER_LAUNCH_COUNT";
    static constexpr std::string_view PLAYER_GAME_COUNT = "QZ_PLAYER_GAME_COUNT";
    static constexpr std::string_view PLAYER_FIRST_DAY = "QZ_PLAYER_FIRST_DAY";
    static constexpr std::string_view PLAYER_RETENTION_D = "QZ_PLAYER_RETENTION_D";

    // The configuration asset; when content assigns none, the core loads
    // "QZConfigData" itself at creation.
    Ref<QZConfig> qzConfig;

    // A run is in progress for the kit.
    bool HasGameStarted() const { return hasGameStarted_; }

    // A run begins at `level`; ignored while one is in progress.
    virtual void OnGameStarted(int level);
    // A run ends (`levelComplete` on a win); ignored when none is in progress.
    virtual void OnGameFinished(bool levelComplete, float score);

    // The launch count is 1.
    bool IsFirstTimeAppLaunched() const;
    // The stored launch count, 0 when absent.
    int GetPlayerLaunchCount() const;
    // The first-launch date ("yyyy-MM-dd", UTC), fixed on the first call.
    std::string GetPlayerFirstDay();
    // Today (UTC) is `day` days after the first day.
    bool IsPlayerRetentionDay(int day);
    // The retention event of `day` is recorded as sent.
    bool IsTodayEventSent(int day) const;
    // Schedules "20_game_launch" on the 20th launch.
    void CheckMmpLaunchCountEvent();
    // Schedules the day-1 retention event once, on the day after the first day.
    void CheckMmpRetentionEvent();

    // The kit managers found under the root at creation.
    Ref<QZDataManager> dataManager() const { return dataManager_; }
    Ref<ABTestingManager> abTestingManager() const { return abTestingManager_; }
    Ref<AdsManager> adsManager() const { return adsManager_; }
    Ref<AnalyticsManager> analyticsManager() const { return analyticsManager_; }
    Ref<FBManager> fbManager() const { return fbManager_; }
    Ref<GdprManager> gdprManager() const { return gdprManager_; }
    Ref<I18nManager> i18nManager() const { return i18nManager_; }
    Ref<MmpManager> mmpManager() const { return mmpManager_; }
    Ref<NoInternetManager> noInternetManager() const { return noInternetManager_; }
    Ref<PushNotificationManager> pushNotificationManager() const { return pushNotificationManager_; }
    Ref<RateManager> rateManager() const { return rateManager_; }
    Ref<RequestManager> requestManager() const { return requestManager_; }
    Ref<SettingManager> settingManager() const { return settingManager_; }
    Ref<SoundManager> soundManager() const { return soundManager_; }
    Ref<VibrationManager> vibrationManager() const { return vibrationManager_; }

    // The configuration in use (the assigned asset or the one loaded at creation).
    QZConfig& Config() const;

    // The start-up steps, in order (a second root destroys itself).
    void OnCreate() override;
    // Flushes the preference store.
    void OnPause(bool paused) override;
    // Flushes the preference store.
    void OnQuit() override;
    void Reflect(Reflector& r) override;

private:
    void FindManagers();
    // Sends `eventName` through the attribution hub once it has started; false
    // when there is no hub to wait for.
    bool SendOnMmpsInit(std::string eventName);

    bool hasGameStarted_ = false;
    std::unique_ptr<QZConfig> loadedConfig_;
    Ref<QZDataManager> dataManager_;
    Ref<ABTestingManager> abTestingManager_;
    Ref<AdsManager> adsManager_;
    Ref<AnalyticsManager> analyticsManager_;
    Ref<FBManager> fbManager_;
    Ref<GdprManager> gdprManager_;
    Ref<I18nManager> i18nManager_;
    Ref<MmpManager> mmpManager_;
    Ref<NoInternetManager> noInternetManager_;
    Ref<PushNotificationManager> pushNotificationManager_;
    Ref<RateManager> rateManager_;
    Ref<RequestManager> requestManager_;
    Ref<SettingManager> settingManager_;
    Ref<SoundManager> soundManager_;
    Ref<VibrationManager> vibrationManager_;
};

}  // namespace evo
