#pragma once
// The values the ad-mediation SDK hands to its listeners.

#include <string>

#include "engine/core/event.h"

namespace evo {

enum class AdFormat { Banner, Interstitial, Rewarded };

// Whether consent rules apply to this user, as the SDK found out at start.
enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

// What the SDK reports once it has started.
struct AdSdkConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
    // The user's country, as the SDK sees it ("FR", "US"...).
    std::string countryCode;
};

// One ad as the SDK describes it; revenue paid events carry the impression's revenue.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    // The impression's revenue in dollars, in the SDK's own (double) precision.
    double revenue = 0;
};

// Why a load or a display failed.
struct AdError {
    int code = 0;
    std::string message;
};

// A full-screen ad on screen, as a view that the game draws for the SDK shows it.
struct FullScreenAdState {
    AdFormat format = AdFormat::Interstitial;
    // Real seconds until the ad ends by itself.
    float secondsLeft = 0;
};

// Where a banner sits on screen.
enum class BannerPosition { BottomCenter };

// The events of one ad format; every one carries the ad-unit id.
struct AdEvents {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdError&> loadFailed;
    Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Event<const std::string&, const AdInfo&> displayed;
    Event<const std::string&, const AdInfo&> hidden;
    Event<const std::string&, const AdInfo&> clicked;
    Event<const std::string&, const AdInfo&> revenuePaid;
};

// Rewarded ads also tell when the player earned the reward.
struct RewardedAdEvents : AdEvents {
    Event<const std::string&, const AdInfo&> rewardReceived;
};

}  // namespace evo
