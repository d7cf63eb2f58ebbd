/*
 * Takes the place of an ad backend when none is given: calls are accepted and dropped, and the
 * readiness queries answer false. Tick and the full-screen view are left at the base versions,
 * which do nothing and report no ad.
 */
#pragma once
// NullAdMediation: no ads at all. It never starts, so nothing is ever ready and
// no event is ever raised.

#include "engine/services/ad_mediation.h"

namespace evo {

class NullAdMediation final : public AdMediation {
public:
    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetVerboseLogging(bool) override {}
    void Initialize() override {}
    void SetHasUserConsent(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void CreateBanner(const std::string&, BannerPosition) override {}
    void SetBannerPlacement(const std::string&, const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialReady(const std::string&) const override { return false; }
    // No displayFailed follows either, so a caller must not hold the game until a show reports its
    // outcome.
    void ShowInterstitial(const std::string&) override {}
    void LoadRewardedAd(const std::string&) override {}
    bool IsRewardedAdReady(const std::string&) const override { return false; }
    void ShowRewardedAd(const std::string&) override {}
    void ShowMediationDebugger() override {}
};

}  // namespace evo
