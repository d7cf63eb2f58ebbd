#pragma once
// SimulatedAdMediation: an ad-mediation SDK without a network, for tests and the
// demo. Loads fill (or fail) after a configurable real-time latency; a shown
// full-screen ad puts a placeholder on screen for a configurable real time, can
// fail to display or be closed early, and grants its reward only when watched
// to the end. Events are queued by the calls and raised from Tick.

#include <string>
#include <vector>

#include "engine/core/reuse_queue.h"
#include "engine/services/ad_mediation.h"

namespace evo {

// How the simulated SDK treats one ad format.
struct SimulatedAdSettings {
    // Loads succeed (fill) or fail with "No fill".
    bool fill = true;
    // Real seconds a load takes; 0 answers on the next frame.
    float loadSeconds = 0;
    // Showing fails with a display-failed event instead of putting the ad on screen.
    bool failDisplay = false;
    // Real seconds a full-screen ad stays on screen.
    float showSeconds = 5;
    // A rewarded ad watched to its end grants the reward.
    bool grantReward = true;
    // What the events tell about the ad (the ad-unit id is filled in per ad).
    AdInfo info;
};

class SimulatedAdMediation final : public AdMediation {
public:
    SimulatedAdMediation();

    // The behaviour of `format`; changes apply to the next load or show.
    SimulatedAdSettings& Settings(AdFormat format);
    // What `initialized` reports.
    AdSdkConfiguration& Configuration() { return configuration_; }
    // Real seconds the SDK takes to start; 0 starts on the next frame.
    void SetStartSeconds(float seconds) { startSeconds_ = seconds; }

    // The player closes the full-screen ad on screen before its end (no reward).
    void CloseEarly();
    // The player taps the ad of `format` on screen; ignored when none is.
    void Click(AdFormat format);

    // A full-screen placeholder is on screen (between displayed and hidden).
    bool PlaceholderOnScreen() const;
    // The format of that placeholder (meaningful while it is on screen).
    AdFormat PlaceholderFormat() const;
    // Full-screen ads of `format` put on screen so far.
    int DisplayCount(AdFormat format) const { return displays_[static_cast<int>(format)]; }
    bool IsInitialized() const { return initialized_; }
    // The banner of `adUnitId` was asked to show and has an ad.
    bool IsBannerOnScreen(const std::string& adUnitId) const;
    const std::string& SdkKey() const { return sdkKey_; }
    const std::string& UserId() const { return userId_; }
    bool VerboseLogging() const { return verbose_; }
    bool HasUserConsent() const { return hasUserConsent_; }
    bool IsAgeRestrictedUser() const { return ageRestricted_; }
    int MediationDebuggerOpenCount() const { return debuggerOpens_; }

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetVerboseLogging(bool verbose) override { verbose_ = verbose; }
    void Initialize() override;
    void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override { Show(AdFormat::Interstitial, adUnitId); }
    void LoadRewardedAd(const std::string& adUnitId) override { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override { Show(AdFormat::Rewarded, adUnitId); }
    void ShowMediationDebugger() override { ++debuggerOpens_; }
    std::optional<FullScreenAdState> FullScreenAd() const override;
    void CloseFullScreenAd() override { CloseEarly(); }

    void Tick(float realDelta) override;

private:
    enum class UnitState { Empty, Loading, Ready, Opening, Showing };
    enum class Kind { Initialized, Loaded, LoadFailed, DisplayFailed, Displayed, Hidden, Clicked, RevenuePaid, RewardReceived };
    // One ad unit and the ad it holds.
    struct Unit {
        AdFormat format;
        std::string id;
        std::string placement;
        UnitState state = UnitState::Empty;
        float timer = 0;
        bool closeEarly = false;
        bool clicked = false;
        bool bannerVisible = false;
        bool impressionPaid = false;
    };
    struct Pending {
        // A queue slot starts with room for the ids and names, so that its
        // first event allocates nothing either.
        Pending() {
            for (std::string* text : {&adUnitId, &info.adUnitId, &info.networkName, &info.networkPlacement,
                                      &info.placement, &info.creativeId}) {
                text->reserve(kTextRoom);
            }
        }
        static constexpr std::size_t kTextRoom = 32;
        AdFormat format = AdFormat::Interstitial;
        Kind kind = Kind::Initialized;
        std::string adUnitId;
        AdInfo info;
        AdError error;
    };

    Unit& UnitFor(AdFormat format, const std::string& adUnitId);
    const Unit* FindUnit(AdFormat format, const std::string& adUnitId) const;
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    bool FullScreenOnScreen() const;
    void Load(AdFormat format, const std::string& adUnitId);
    void Show(AdFormat format, const std::string& adUnitId);
    void Advance(Unit& unit, float realDelta);
    void Queue(const Unit& unit, Kind kind, const AdError& error = {});
    // Writes what the events tell about the ad of `unit` into `info`.
    void FillInfo(const Unit& unit, AdInfo& info) const;
    AdEvents& EventsOf(AdFormat format);
    void Raise(const Pending& event);

    SimulatedAdSettings settings_[3];
    int displays_[3] = {};
    AdSdkConfiguration configuration_;
    std::vector<Unit> units_;
    ReuseQueue<Pending> queue_;
    // The event being raised, kept so its strings' storage goes back to the queue.
    Pending raising_;
    std::string sdkKey_;
    std::string userId_;
    float startSeconds_ = 0;
    float startTimer_ = 0;
    int debuggerOpens_ = 0;
    bool starting_ = false;
    bool initialized_ = false;
    bool verbose_ = false;
    bool hasUserConsent_ = false;
    bool ageRestricted_ = false;
};

}  // namespace evo
