#pragma once
// AdMediation: the ad-mediation SDK. Started with a key, a user id and a
// verbose flag, it reports `initialized` with the consent-dialog state and the
// country, then serves banner, interstitial and rewarded ads by ad-unit id.
// Every event is raised from Tick, never inside the call that caused it.

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/services/ad_types.h"
#include "engine/services/frame_service.h"

namespace evo {

class AdMediation : public FrameService {
public:
    // The SDK has started.
    Event<const AdSdkConfiguration&> initialized;
    AdEvents bannerEvents;
    AdEvents interstitialEvents;
    RewardedAdEvents rewardedEvents;

    // Start-up, in the order the SDK wants them: key, user id, verbose flag, Initialize.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    // Starts the SDK; `initialized` follows on a later frame.
    virtual void Initialize() = 0;

    // The player's consent to personalised ads.
    virtual void SetHasUserConsent(bool consent) = 0;
    // Whether the user falls under the rules for children.
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;

    // Creates the banner of `adUnitId` (hidden) and starts loading it.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    // Opens the SDK's own screen that lists the mediated networks.
    virtual void ShowMediationDebugger() = 0;

    // The full-screen ad on screen, for an SDK whose ad view the game draws
    // (the simulated one); a real SDK draws its own view and answers none.
    virtual std::optional<FullScreenAdState> FullScreenAd() const { return std::nullopt; }
    // The player pressed that view's close button: the ad ends now, a
    // rewarded one without its reward.
    virtual void CloseFullScreenAd() {}
};

}  // namespace evo
