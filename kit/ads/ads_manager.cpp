/*
 * Runs the banner, interstitial and rewarded ads on the mediation SDK. Creation starts the SDK,
 * and its start report passes on the consent and then sets up each format that has a key.
 * Interstitial and rewarded ads are loaded ahead, and loaded again after a failed load, a failed
 * display or a closed ad. An accepted show request keeps its callback and pauses the music until
 * the hidden or display-failed event ends it. Game time stands still while a full-screen ad is up.
 */
#include "kit/ads/ads_manager.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "engine/services/ad_mediation.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/session_data.h"
#include "kit/attribution/mmp_manager.h"
#include "kit/attribution/rate_manager.h"
#include "kit/core/kit_services.h"
#include "kit/core/kit_settings.h"
#include "kit/core/qz_manager.h"
#include "kit/data/qz_data_manager.h"
#include "kit/i18n/gdpr_manager.h"
#include "kit/sound/sound_manager.h"

namespace evo {

namespace {

// Game seconds between retries of a failed load.
constexpr float kLoadRetrySeconds = 2;
// Spinner speed, degrees per game second about its own z axis.
constexpr float kLoaderDegreesPerSecond = -270;
constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";

}  // namespace

std::string AdsManager::SDK_KEY() { return KitSettings::Get().Get("SDK_KEY"); }

std::string AdsManager::DATA_PRIVACY_URL() { return KitSettings::Get().Get("DATA_PRIVACY_URL"); }

void AdsManager::Reflect(Reflector& r) {
    BaseManager::Reflect(r);
    r.Field("iInterstitial", iInterstitial);
    r.Field("iLoader", iLoader);
    r.Field("iBanner", iBanner);
}

AdMediation& AdsManager::Sdk() const { return KitServices(GetScene()).Ads(); }

QZConfig& AdsManager::Config() const { return QZMANAGER->Config(); }

template <class E, class F>
void AdsManager::Subscribe(E& event, F&& listener) {
    // The listener's id is kept inside a closure that removes it, so events of different types fit
    // in one list. The event is held by reference and must live until OnDestroyed has run that
    // list.
    const ListenerId id = event.AddListener(std::forward<F>(listener));
    unsubscribe_.push_back([&event, id] { event.RemoveListener(id); });
}

void AdsManager::SetVisible(const Ref<SceneObject>& object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

const std::string& AdsManager::GetInterstitialKey() const { return Config().AndroidInterstitial; }
const std::string& AdsManager::GetRewardedKey() const { return Config().AndroidRewarded; }
const std::string& AdsManager::GetBannerKey() const { return Config().AndroidBanner; }
const std::string& AdsManager::GetAmazonAppID() const { return Config().AmazonAndroidAppID; }
const std::string& AdsManager::GetAmazonInterstitialKey() const { return Config().AmazonAndroidInterstitial; }
const std::string& AdsManager::GetAmazonRewardedKey() const { return Config().AmazonAndroidRewarded; }
const std::string& AdsManager::GetAmazonBannerKey() const { return Config().AmazonAndroidBanner; }
float AdsManager::GetInterstitialDelay() const { return Config().InterstitialInterval; }

void AdsManager::OnCreate() {
    BaseManager::OnCreate();
    SetVisible(iInterstitial, false);
    SetVisible(iBanner, false);
    // With no key at all the SDK is not started here and no format is enabled: an interstitial
    // request then just runs its action, and a rewarded one answers false.
    if (GetInterstitialKey().empty() && GetRewardedKey().empty() && GetBannerKey().empty()) {
        QZConfig::LogWarning("[Ads] not init");
        return;
    }
    QZMANAGER->mmpManager()->Init();
    AdMediation& sdk = Sdk();
    // Subscribed before Initialize, so a start report sent during that call is not missed.
    Subscribe(sdk.initialized, [this](const AdSdkConfiguration& configuration) { OnSdkInitializedEvent(configuration); });
    sdk.SetSdkKey(SDK_KEY());
    sdk.SetUserId(Config().deviceKey());
    sdk.SetVerboseLogging(Config().activeLogs == QZLogCategories::AdsVerbose);
    sdk.Initialize();
}

void AdsManager::OnDestroyed() {
    // The handlers capture this manager, so they must be gone from the SDK's events before it is
    // destroyed.
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
    unsubscribe_.clear();
    BaseManager::OnDestroyed();
}

void AdsManager::OnSdkInitializedEvent(const AdSdkConfiguration& configuration) {
    // Kept because every revenue record takes its country code from here.
    _sdkConfiguration = configuration;
    if (configuration.consentDialogState == ConsentDialogState::Applies) _hasDataPrivacy = true;
    InitConsentAndAds();
}

void AdsManager::InitConsentAndAds() {
    // Consent goes to the SDK before the first ad is requested.
    InitConsent();
    InitAds();
}

void AdsManager::InitConsent() {
    AdMediation& sdk = Sdk();
    sdk.SetHasUserConsent(QZMANAGER->dataManager()->GetGdprAds());
    sdk.SetIsAgeRestrictedUser(false);
}

void AdsManager::InitAds() {
    // A second start report must not subscribe the handlers twice.
    if (!_isEnableBanner && !GetBannerKey().empty()) SetUpBanner();
    if (!_isEnableInterstitial && !GetInterstitialKey().empty()) SetUpInterstitial();
    if (!_isEnableRewarded && !GetRewardedKey().empty()) SetUpRewarded();
}

void AdsManager::SetUpBanner() {
    // Set first, because HideBanner below does nothing but warn while the flag is off; it also
    // keeps a second start report out.
    _isEnableBanner = true;
    AdMediation& sdk = Sdk();
    const std::string key = GetBannerKey();
    sdk.CreateBanner(key, BannerPosition::BottomCenter);
    sdk.SetBannerPlacement(key, kBannerPlacement);
    AdEvents& events = sdk.bannerEvents;
    Subscribe(events.clicked, [this](const std::string&, const AdInfo&) { CountEvent("banner_click"); });
    // A banner counts as shown each time one loads; ShowBanner itself counts nothing.
    Subscribe(events.loaded, [this](const std::string&, const AdInfo&) { CountEvent("banner_show"); });
    Subscribe(events.revenuePaid, [this](const std::string& id, const AdInfo& info) {
        RecordRevenue(&SessionData::ads_banner, id, info);
    });
    if (Config().BannerDisplayOnInit) HideBanner(false);
}

void AdsManager::SetUpInterstitial() {
    _isEnableInterstitial = true;
    // The first interstitial has to wait a full interval too, unless the request is forced.
    _delayInterstitial = Config().InterstitialInterval;
    AdEvents& events = Sdk().interstitialEvents;
    // A load that fails again comes back here, so the retries go on, one per delay, until a load
    // succeeds.
    Subscribe(events.loadFailed, [this](const std::string&, const AdError&) {
        Invoke(kLoadRetrySeconds, [this] { LoadInterstitial(); });
    });
    Subscribe(events.displayFailed,
              [this](const std::string&, const AdError&, const AdInfo&) { OnInterstitialDisplayFailed(); });
    Subscribe(events.hidden, [this](const std::string&, const AdInfo&) { OnInterstitialHidden(); });
    Subscribe(events.displayed, [this](const std::string&, const AdInfo&) {
        interstitialVisible_ = true;
        OnFullScreenDisplayed("interstitial_show");
        QZMANAGER->dataManager()->IncrementInterstitialsNb();
    });
    Subscribe(events.clicked, [this](const std::string&, const AdInfo&) { CountEvent("interstitial_click"); });
    Subscribe(events.revenuePaid, [this](const std::string& id, const AdInfo& info) {
        RecordRevenue(&SessionData::ads_interstitial, id, info);
    });
    // The first load comes after the subscriptions, so its outcome reaches the handlers above.
    LoadInterstitial();
}

void AdsManager::SetUpRewarded() {
    _isEnableRewarded = true;
    RewardedAdEvents& events = Sdk().rewardedEvents;
    // Only noted here; the caller gets its answer when the ad is hidden.
    Subscribe(events.rewardReceived, [this](const std::string&, const AdInfo&) { _finishRewarded = true; });
    Subscribe(events.hidden, [this](const std::string&, const AdInfo&) { OnRewardedHidden(); });
    Subscribe(events.loadFailed, [this](const std::string&, const AdError&) {
        Invoke(kLoadRetrySeconds, [this] { LoadRewardedAd(); });
    });
    Subscribe(events.displayFailed,
              [this](const std::string&, const AdError&, const AdInfo&) { OnRewardedDisplayFailed(); });
    Subscribe(events.displayed, [this](const std::string&, const AdInfo&) {
        rewardedVisible_ = true;
        OnFullScreenDisplayed("rewarded_show");
        QZMANAGER->dataManager()->IncrementRewardedsNb();
    });
    Subscribe(events.clicked, [this](const std::string&, const AdInfo&) { CountEvent("rewarded_click"); });
    Subscribe(events.revenuePaid, [this](const std::string& id, const AdInfo& info) {
        RecordRevenue(&SessionData::ads_rewarded, id, info);
    });
    LoadRewardedAd();
}

void AdsManager::LoadInterstitial() { Sdk().LoadInterstitial(GetInterstitialKey()); }

void AdsManager::LoadRewardedAd() { Sdk().LoadRewardedAd(GetRewardedKey()); }

void AdsManager::_ShowInterstitial() { Sdk().ShowInterstitial(GetInterstitialKey()); }

bool AdsManager::IsInterstitial(bool force) const {
    // `force` skips only the interval. With 12 seconds left a plain request is refused, while a
    // forced one passes if the format is enabled, the rate window is closed and an ad is ready.
    return _canDisplayInterstitial && _isEnableInterstitial && (_delayInterstitial <= 0 || force) &&
           !QZMANAGER->rateManager()->IsShow() && Sdk().IsInterstitialReady(GetInterstitialKey());
}

bool AdsManager::ShowInterstitial(std::function<void()> action, float delai, bool force) {
    if (!IsInterstitial(force)) {
        // A refused request switches the flag on, so if the flag was what blocked it, only this
        // request is skipped. The action still runs at once, so the caller's flow goes on.
        _canDisplayInterstitial = true;
        if (action) action();
        return false;
    }
    // The sign of `delai` matters: 1.5 shows this object now and the ad 1.5 seconds later, 0 shows
    // both at once, and -1 shows the ad without the object.
    SetVisible(iInterstitial, delai >= 0);
    PauseMusic();
    // Held until the ad is hidden or fails to display; one of those two handlers runs it.
    aInterstitial = std::move(action);
    if (delai <= 0) {
        _ShowInterstitial();
    } else {
        Invoke(delai, [this] { _ShowInterstitial(); });
    }
    return true;
}

bool AdsManager::IsRewardBasedVideo() const { return _isEnableRewarded && Sdk().IsRewardedAdReady(GetRewardedKey()); }

bool AdsManager::ShowRewarded(std::function<void(bool)> action) {
    aRewarded = std::move(action);
    if (!IsRewardBasedVideo()) {
        // The slot is emptied before the call, so the action may ask for another ad without its
        // new callback being wiped.
        if (aRewarded) std::exchange(aRewarded, nullptr)(false);
        return false;
    }
    PauseMusic();
    // Cleared for each ad, so a reward earned in an earlier one cannot count for this one.
    _finishRewarded = false;
    Sdk().ShowRewardedAd(GetRewardedKey());
    return true;
}

void AdsManager::OnFullScreenDisplayed(const char* eventName) {
    FrameClock& clock = GetScene().Clock();
    // The scale is saved rather than assumed to be 1, so a game that was slowed or paused comes
    // back as it was. There is one slot for both formats, so an ad must be hidden before the next
    // is displayed.
    _onDisplayTimeScale = clock.TimeScale();
    clock.SetTimeScale(0);
    CountEvent(eventName);
}

void AdsManager::RestoreTimeScale() { GetScene().Clock().SetTimeScale(_onDisplayTimeScale); }

void AdsManager::OnInterstitialHidden() {
    interstitialVisible_ = false;
    // Time runs again before the action is called, so the action finds the game at its earlier
    // speed.
    RestoreTimeScale();
    LoadInterstitial();
    UnPauseMusic();
    SetVisible(iInterstitial, false);
    if (auto action = std::exchange(aInterstitial, nullptr)) action();
    // The interval counts from the end of the ad, not from its request.
    _delayInterstitial = Config().InterstitialInterval;
}

// The time scale is left alone, since only the displayed event stops it. The interval is not
// restarted either, so the next request need not wait.
void AdsManager::OnInterstitialDisplayFailed() {
    LoadInterstitial();
    // No ad came on screen: the request ends as "not shown" so the caller's flow
    // goes on and the music comes back.
    UnPauseMusic();
    SetVisible(iInterstitial, false);
    if (auto action = std::exchange(aInterstitial, nullptr)) action();
}

void AdsManager::OnRewardedHidden() {
    rewardedVisible_ = false;
    RestoreTimeScale();
    LoadRewardedAd();
    UnPauseMusic();
    // True only if the reward event came before this one; an ad closed early answers false.
    if (auto action = std::exchange(aRewarded, nullptr)) action(_finishRewarded);
}

void AdsManager::OnRewardedDisplayFailed() {
    LoadRewardedAd();
    UnPauseMusic();
    if (auto action = std::exchange(aRewarded, nullptr)) action(false);
}

void AdsManager::HideBanner(bool hide) {
    if (!_isEnableBanner) {
        QZConfig::LogWarning("[Ads] not init");
        return;
    }
    // DisplayGDPR reads this to learn whether the banner is up.
    _bannerHide = hide;
    if (hide) {
        Sdk().HideBanner(GetBannerKey());
    } else {
        Sdk().ShowBanner(GetBannerKey());
    }
    SetVisible(iBanner, !hide);
}

void AdsManager::DisplayGDPR() {
    // Without a privacy page of the build the consent window is the privacy
    // entry, whether consent rules apply or not: the button never does nothing.
    const std::string page = DATA_PRIVACY_URL();
    if (!_hasDataPrivacy && !page.empty()) {
        Platform().browser.OpenUrl(page);
        return;
    }
    // Remembers whether the banner is hidden by this call; one that was hidden already stays
    // hidden when the window closes.
    const bool hiddenHere = !_bannerHide;
    if (hiddenHere) HideBanner(true);
    QZMANAGER->gdprManager()->Show([this, hiddenHere] {
        // The player may have changed the choice in the window, so the SDK is told again.
        InitConsent();
        if (hiddenHere) HideBanner(false);
    });
}

void AdsManager::OnFrame() {
    const FrameClock& clock = GetScene().Clock();
    // Game time drives the spinner: a frame of 1/60 second turns it by -4.5 degrees, and it stands
    // still while the time scale is 0.
    if (iLoader != nullptr) iLoader->GetTransform().Rotate({0, 0, kLoaderDegreesPerSecond * clock.DeltaTime()});
    // Unscaled time, so the interval also runs down while the game is slowed or stopped. It may
    // end slightly below 0, which IsInterstitial accepts.
    if (_delayInterstitial > 0) _delayInterstitial -= clock.UnscaledDeltaTime();
}

// Returns a filled copy and adds nothing to the session; RecordRevenue does that.
AdData AdsManager::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo) const {
    AdData record;
    FillAdRecord(adUnitId, adInfo, record);
    return record;
}

void AdsManager::FillAdRecord(const std::string& adUnitId, const AdInfo& adInfo, AdData& record) const {
    (void)adUnitId;
    record.revenue = static_cast<float>(adInfo.revenue);
    record.country_code = _sdkConfiguration.countryCode;
    record.network_name = adInfo.networkName;
    // The id comes from the ad's own info, not from the event's argument.
    record.ad_unit_id = adInfo.adUnitId;
    record.network_placement = adInfo.networkPlacement;
    record.placement = adInfo.placement;
    record.creative_id = adInfo.creativeId;
}

// The member pointer picks the session list, so the three formats share this code: the banner
// handler passes ads_banner, for example. The record is filled in place through the reference that
// NewAdRecord returns.
void AdsManager::RecordRevenue(std::vector<AdData> SessionData::*list, const std::string& adUnitId,
                               const AdInfo& adInfo) {
    AnalyticsManager& analytics = *QZMANAGER->analyticsManager();
    FillAdRecord(adUnitId, adInfo, analytics.NewAdRecord(analytics.GetSession().*list));
}

void AdsManager::CountEvent(const char* name) { QZMANAGER->analyticsManager()->AddEvent(name, 1); }

void AdsManager::PauseMusic() { QZMANAGER->soundManager()->PauseMusic(); }

void AdsManager::UnPauseMusic() { QZMANAGER->soundManager()->UnPauseMusic(); }

}  // namespace evo
