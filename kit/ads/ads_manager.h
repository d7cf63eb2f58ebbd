#pragma once
// AdsManager: drives the ad-mediation SDK for interstitials, rewarded ads and
// the banner. It starts the SDK with the player's consent, decides whether an
// interstitial may show now (armed by the launch's first request, a cool-down
// in real seconds, never over the rate popup), stops game time and the music
// while a full-screen ad is on screen, tells the caller how the ad ended, and
// counts displays, clicks and paid impressions for analytics and attribution.
//
// A full-screen ad that fails to display completes its request as not shown
// (the interstitial's action runs, the rewarded action gets false) and the
// music resumes, so the button the player pressed still moves the game on.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/services/ad_types.h"
#include "kit/analytics/ad_data.h"
#include "kit/core/base_manager.h"

namespace evo {

class AdMediation;
class QZConfig;
struct SessionData;

class AdsManager : public BaseManager {
    EVO_TYPE(AdsManager)

public:
    // The ad-mediation SDK key (the setting "SDK_KEY").
    static std::string SDK_KEY();
    // The maker's privacy-policy page (the setting "DATA_PRIVACY_URL").
    static std::string DATA_PRIVACY_URL();

    // Full-screen overlay shown while an interstitial is about to appear.
    Ref<SceneObject> iInterstitial;
    // Spinner on the overlay; turns with game time.
    Ref<SceneObject> iLoader;
    // Backdrop behind the banner; visible exactly when the banner is requested shown.
    Ref<SceneObject> iBanner;

    // A rewarded ad is on screen.
    bool rewardedVisible() const { return rewardedVisible_; }
    // An interstitial is on screen.
    bool interstitialVisible() const { return interstitialVisible_; }
    // Remaining interstitial cool-down, real seconds.
    float delayInterstitial() const { return _delayInterstitial; }

    // Shows an interstitial when one is allowed and ready; `action` runs once the
    // request is over. `delai` < 0: no overlay; 0: overlay, ad at once; > 0:
    // overlay, ad after `delai` game seconds. True when an ad was started.
    bool ShowInterstitial(std::function<void()> action, float delai = -1, bool force = false);
    // Whether ShowInterstitial would show an ad now.
    bool IsInterstitial(bool force) const;
    // Shows a rewarded ad; `action(true)` when the reward was earned. False
    // when none was ready (then `action(false)` has already run).
    bool ShowRewarded(std::function<void(bool)> action);
    // Rewarded ads are set up and one is ready.
    bool IsRewardBasedVideo() const;
    bool IsInterstitialOrRewardedVisible() const { return rewardedVisible_ || interstitialVisible_; }
    // Requests the banner hidden (true) or shown (false).
    void HideBanner(bool hide);
    // The privacy entry: the consent window, or the privacy page when consent
    // rules do not apply and the build has one.
    void DisplayGDPR();
    // The configured InterstitialInterval.
    float GetInterstitialDelay() const;
    // Always empty on this platform.
    std::string GetAppTrackingStatus() const { return {}; }

    // Ad-unit ids from the configuration, handed out rather than copied so that
    // asking for an ad allocates nothing; an empty one disables its format.
    const std::string& GetInterstitialKey() const;
    const std::string& GetRewardedKey() const;
    const std::string& GetBannerKey() const;
    // The secondary bidder's ids (unused hooks in this game).
    const std::string& GetAmazonAppID() const;
    const std::string& GetAmazonInterstitialKey() const;
    const std::string& GetAmazonRewardedKey() const;
    const std::string& GetAmazonBannerKey() const;
    void InitAmazon() {}
    void RequestAmazonBanner() {}

    void LoadInterstitial();
    void LoadRewardedAd();
    // Asks the SDK to show the interstitial now.
    void _ShowInterstitial();
    // Tells the SDK the stored ads consent.
    void InitConsent();
    // Sets up banner, interstitial and rewarded, in that order.
    void InitAds();
    void InitConsentAndAds();
    // The SDK has started with `configuration`.
    void OnSdkInitializedEvent(const AdSdkConfiguration& configuration);
    // The revenue record of a paid impression.
    AdData OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) const;
    // Writes that record into `record`, whose texts keep their storage.
    void FillAdRecord(const std::string& adUnitId, const AdInfo& adInfo, AdData& record) const;

    // Hides the overlay and backdrop, then starts the attribution hub and the
    // SDK when any ad-unit id is configured.
    void OnCreate() override;
    // Turns the spinner and runs the cool-down on real time.
    void OnFrame() override;
    void OnDestroyed() override;
    void Reflect(Reflector& r) override;

private:
    AdMediation& Sdk() const;
    QZConfig& Config() const;
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewarded();
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();
    // Stops game time and counts a displayed full-screen ad.
    void OnFullScreenDisplayed(const char* eventName);
    void RestoreTimeScale();
    // Shows or hides a decor object; an unassigned one is skipped.
    static void SetVisible(const Ref<SceneObject>& object, bool visible);
    void PauseMusic();
    void UnPauseMusic();
    void CountEvent(const char* name);
    // Appends a paid impression to the session list chosen by `list`.
    void RecordRevenue(std::vector<AdData> SessionData::*list, const std::string& adUnitId, const AdInfo& adInfo);
    // Subscribes `listener` to `event` until this manager is destroyed.
    template <class E, class F>
    void Subscribe(E& event, F&& listener);

    bool rewardedVisible_ = false;
    bool interstitialVisible_ = false;

public:
    // The pending completions; a new request replaces its kind's.
    std::function<void(bool)> aRewarded;
    std::function<void()> aInterstitial;

private:
    bool _finishRewarded = false;
    float _delayInterstitial = 0;
    bool _isEnableRewarded = false;
    bool _isEnableInterstitial = false;
    bool _isEnableBanner = false;
    bool _bannerHide = true;
    bool _hasDataPrivacy = false;
    bool _canDisplayInterstitial = false;
    AdSdkConfiguration _sdkConfiguration;
    float _onDisplayTimeScale = 1;
    bool bannerHiddenForConsent_ = false;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace evo
