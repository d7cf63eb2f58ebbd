/*
 * Drives the kit's ads manager against a simulated ad service and checks when an ad shows, when
 * the caller's callback runs and what the session records. Changes to config go in before Launch,
 * which starts the kit. StartReady then brings a test to a loaded ad and an ended cool-down, and
 * Arm uses up the launch's first request, which never shows. From there a test asks for an ad,
 * moves time on with Tick or Run, and reads the result from the manager, the service, the time
 * scale and the session's events.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/log.h"
#include "tests/kit/kit_fixture.h"

namespace evo::test {
namespace {

constexpr float kInterval = 20;

class AdsTest : public KitFixture {
protected:
    void SetUp() override {
        platform.app.developmentBuild = true;
        config.InterstitialInterval = kInterval;
        // Ads stay up for 3 seconds, so the Run(4) used throughout the tests is long enough to see
        // one close.
        services.ads.Settings(AdFormat::Interstitial).showSeconds = 3;
        services.ads.Settings(AdFormat::Rewarded).showSeconds = 3;
    }
    // Starts the kit and lets the SDK start, the ads load and the cool-down end.
    void StartReady() {
        Launch();
        // One second more than the interval, so the cool-down is over and not merely about to end.
        Run(kInterval + 1);
        // A failed ASSERT in a helper returns from the helper only; the test that called it goes
        // on.
        ASSERT_LE(ads->delayInterstitial(), 0);
        ASSERT_TRUE(services.ads.IsInterstitialReady("unit-interstitial"));
    }
    // Runs the launch's first request, which only arms the next.
    void Arm() { ads->ShowInterstitial([] {}); }
    int Event(const char* name) {
        auto& events = analytics->GetSession().events;
        // Looked up with find so that asking about an event never adds it to the session; an
        // absent one counts as 0.
        auto it = events.find(name);
        return it == events.end() ? 0 : it->second;
    }
    float TimeScale() const { return scene->Clock().TimeScale(); }
};

// Follows the callback count: the refused first request completes before it returns, which makes
// 1, and the accepted second one adds nothing until its ad closes, which makes 2.
TEST_F(AdsTest, TheFirstInterstitialRequestOfALaunchNeverShowsAndArmsTheNext) {
    StartReady();
    int done = 0;
    EXPECT_FALSE(ads->ShowInterstitial([&] { ++done; }));
    EXPECT_EQ(done, 1) << "completed at once";
    EXPECT_TRUE(ads->ShowInterstitial([&] { ++done; }));
    EXPECT_EQ(done, 1) << "completed only when the ad closes";
    Tick();
    EXPECT_TRUE(ads->interstitialVisible());
    // Game time stands still while the ad is up, yet Run still brings the ad to its end.
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Event("interstitial_show"), 1);
    EXPECT_EQ(data->GetInterstitialsNb(), 1);
    Run(4);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(ads->IsInterstitialOrRewardedVisible());
    EXPECT_EQ(TimeScale(), 1);
    // Had the cool-down run from the request, the four seconds since would have brought it down to
    // about 16.
    EXPECT_GT(ads->delayInterstitial(), kInterval - 1) << "the cool-down restarts at the close";
}

TEST_F(AdsTest, TheCoolDownRunsInRealTimeWhileGameTimeIsStopped) {
    Launch();
    Tick();
    scene->Clock().SetTimeScale(0);
    Run(kInterval - 1);
    EXPECT_GT(ads->delayInterstitial(), 0);
    // 19 seconds and then 1.5 more pass the 20 second interval, all with the time scale at 0.
    Run(1.5f);
    EXPECT_LE(ads->delayInterstitial(), 0);
}

struct CoolDownCase {
    const char* name;
    bool force;
    bool shows;
};

class CoolDown : public AdsTest, public ::testing::WithParamInterface<CoolDownCase> {};

TEST_P(CoolDown, OnlyForceSkipsIt) {
    StartReady();
    Arm();
    // A first ad is shown and closed only to start a fresh cool-down for the request under test.
    ASSERT_TRUE(ads->ShowInterstitial([] {}));
    Run(4);
    ASSERT_GT(ads->delayInterstitial(), 0);
    int done = 0;
    EXPECT_EQ(ads->ShowInterstitial([&] { ++done; }, -1, GetParam().force), GetParam().shows);
    // A refused request has already completed by now. An accepted one is still waiting for its ad
    // to close, so its count is 0.
    EXPECT_EQ(done, GetParam().shows ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ads, CoolDown,
                         ::testing::Values(CoolDownCase{"Unforced", false, false}, CoolDownCase{"Forced", true, true}),
                         [](const auto& c) { return std::string(c.param.name); });

// Force skips the cool-down but not the popup. The blocked request still completes at once, so its
// caller is not left waiting, and dismissing the popup is enough to allow ads again.
TEST_F(AdsTest, TheRatePopupBlocksEvenForcedInterstitials) {
    StartReady();
    Arm();
    services.ratePopup.ForceShow();
    EXPECT_FALSE(ads->IsInterstitial(true));
    int done = 0;
    EXPECT_FALSE(ads->ShowInterstitial([&] { ++done; }, -1, true));
    EXPECT_EQ(done, 1);
    services.ratePopup.Dismiss();
    EXPECT_TRUE(ads->IsInterstitial(true));
}

// A delay of -1 asks the SDK at once without the overlay, 0 asks at once with it, and 2 shows the
// overlay now and asks two game seconds later.
struct DelayCase {
    const char* name;
    float delai;
    bool overlay;
    float askedAfter;  // game seconds before the SDK is asked
};

class InterstitialDelay : public AdsTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(InterstitialDelay, ShowsTheOverlayAndAsksTheSdkWhenDue) {
    StartReady();
    Arm();
    ASSERT_TRUE(ads->ShowInterstitial([] {}, GetParam().delai));
    EXPECT_EQ(ads->iInterstitial->ActiveSelf(), GetParam().overlay);
    if (GetParam().askedAfter > 0) {
        // Stops at 1.9 seconds for the two second case, then goes on to 2.1, so the ad has to
        // appear between the two checks.
        Run(GetParam().askedAfter - 0.1f);
        EXPECT_FALSE(services.ads.PlaceholderOnScreen()) << "asked too early";
        Run(0.2f);
    } else {
        Tick();
    }
    EXPECT_TRUE(services.ads.PlaceholderOnScreen());
    Run(4);
    EXPECT_FALSE(ads->iInterstitial->ActiveSelf()) << "hidden when the ad closes";
}

INSTANTIATE_TEST_SUITE_P(Ads, InterstitialDelay,
                         ::testing::Values(DelayCase{"MinusOne", -1, false, 0}, DelayCase{"Zero", 0, true, 0},
                                           DelayCase{"Two", 2, true, 2}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AdsTest, TheSpinnerTurnsWithGameTimeOnly) {
    Launch();
    Tick(0.1f);
    const Quat before = ads->iLoader->GetTransform().LocalRotation();
    scene->Clock().SetTimeScale(0);
    Tick(0.1f);
    EXPECT_EQ(ads->iLoader->GetTransform().LocalRotation(), before);
    scene->Clock().SetTimeScale(1);
    Tick(0.1f);
    // The spinner turns back 27 degrees in 0.1 s. Of the three ticks only the first and last ran
    // with game time moving, so it stands at -54, which Euler angles give as 306.
    EXPECT_NEAR(ads->iLoader->GetTransform().LocalEulerAngles().z, 360 - 27 * 2, 0.5f);
}

struct RewardCase {
    const char* name;
    bool closeEarly;
    bool rewarded;
};

class RewardedEnd : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedEnd, ReportsTheRewardAfterTimeIsRestored) {
    StartReady();
    int calls = 0;
    // Starts as the opposite of the expected answer, so a callback that never ran cannot pass by
    // chance.
    bool result = !GetParam().rewarded;
    float scaleAtCall = -1;
    ASSERT_TRUE(ads->ShowRewarded([&](bool earned) {
        ++calls;
        result = earned;
        // The scale is read inside the callback, because the game has to be running again by the
        // time the caller hears of the reward. Reading it after Run would not show the order.
        scaleAtCall = TimeScale();
    }));
    Tick();
    ASSERT_TRUE(ads->rewardedVisible());
    EXPECT_EQ(TimeScale(), 0);
    if (GetParam().closeEarly) services.ads.CloseEarly();
    Run(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, GetParam().rewarded);
    EXPECT_EQ(scaleAtCall, 1);
    EXPECT_EQ(Event("rewarded_show"), 1);
    EXPECT_EQ(data->GetRewardedsNb(), 1);
    EXPECT_LE(ads->delayInterstitial(), 0) << "rewarded ads do not restart the cool-down";
}

INSTANTIATE_TEST_SUITE_P(Ads, RewardedEnd,
                         ::testing::Values(RewardCase{"ClosedEarly", true, false}, RewardCase{"Watched", false, true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AdsTest, ARewardedRequestWithNoAdReadyAnswersFalseBeforeItReturns) {
    services.ads.Settings(AdFormat::Rewarded).fill = false;
    Launch();
    Run(1);
    bool called = false;
    // Starts true, so the false checked below can only have come from the callback.
    bool earned = true;
    EXPECT_FALSE(ads->ShowRewarded([&](bool e) {
        called = true;
        earned = e;
    }));
    EXPECT_TRUE(called);
    EXPECT_FALSE(earned);
}

TEST_F(AdsTest, FailedLoadsRetryEveryTwoGameSeconds) {
    services.ads.Settings(AdFormat::Interstitial).fill = false;
    Launch();
    Run(1);
    // Ads are available again from here, but the load that failed is not repeated until its retry
    // is due. The next check still finds nothing ready, and two more seconds cover one retry.
    services.ads.Settings(AdFormat::Interstitial).fill = true;
    EXPECT_FALSE(services.ads.IsInterstitialReady("unit-interstitial"));
    Run(2);
    EXPECT_TRUE(services.ads.IsInterstitialReady("unit-interstitial"));
}

TEST_F(AdsTest, AnInterstitialThatFailsToDisplayCompletesTheRequestAsNotShown) {
    StartReady();
    Arm();
    services.ads.Settings(AdFormat::Interstitial).failDisplay = true;
    int done = 0;
    // The request is accepted because an ad is loaded; the failure comes only when it is
    // displayed. The delay of 0 puts the overlay up, so the test can see that it is taken down
    // again.
    ASSERT_TRUE(ads->ShowInterstitial([&] { ++done; }, 0));
    Run(0.5f);
    EXPECT_EQ(done, 1) << "the button the player pressed still moves the game on";
    EXPECT_FALSE(ads->iInterstitial->ActiveSelf());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Event("interstitial_show"), 0);
}

TEST_F(AdsTest, ARewardedAdThatFailsToDisplayAnswersFalse) {
    StartReady();
    services.ads.Settings(AdFormat::Rewarded).failDisplay = true;
    int calls = 0;
    // Starts true so that the failure has to be reported as false and not just left unset.
    bool earned = true;
    ASSERT_TRUE(ads->ShowRewarded([&](bool e) {
        ++calls;
        earned = e;
    }));
    Run(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(earned);
}

struct VerboseCase {
    int activeLogs;
    bool verbose;
};

class VerboseLogging : public AdsTest, public ::testing::WithParamInterface<VerboseCase> {};

// The setting must equal 4 as a whole. The values 5 and 7 contain the same bit but leave verbose
// logging off.
TEST_P(VerboseLogging, OnlyForCategoryFour) {
    config.activeLogs = static_cast<QZLogCategories>(GetParam().activeLogs);
    Launch();
    EXPECT_EQ(services.ads.VerboseLogging(), GetParam().verbose);
}

INSTANTIATE_TEST_SUITE_P(Ads, VerboseLogging,
                         ::testing::Values(VerboseCase{0, false}, VerboseCase{1, false}, VerboseCase{2, false},
                                           VerboseCase{4, true}, VerboseCase{5, false}, VerboseCase{7, false}),
                         [](const auto& c) { return "ActiveLogs" + std::to_string(c.param.activeLogs); });

TEST_F(AdsTest, TheSdkStartsWithTheConfiguredKeyDeviceAndConsent) {
    KitSettings::Get().Set("SDK_KEY", "sdk-key-from-settings");
    platform.device.deviceId = "device-9";
    // Stored before Launch as a refusal, so the SDK has to start without the user's consent.
    store.SetInt("GDPR_ADS1", 0);
    // Captures from before Launch, so that the lines written during the SDK's start are searched
    // for the key too.
    LogCapture log;
    Launch();
    Tick();
    EXPECT_EQ(services.ads.SdkKey(), "sdk-key-from-settings");
    EXPECT_EQ(services.ads.UserId(), "device-9");
    EXPECT_FALSE(services.ads.HasUserConsent());
    EXPECT_FALSE(services.ads.IsAgeRestrictedUser());
    EXPECT_FALSE(log.Contains("sdk-key-from-settings")) << "the key is never logged";
}

TEST_F(AdsTest, TheBannerShowsOnInitAndItsBackdropFollowsRequests) {
    Launch();
    EXPECT_FALSE(ads->iBanner->ActiveSelf());
    LogCapture log;
    // Passing false asks for the banner. Before the SDK has started the call only logs, and the
    // backdrop stays hidden.
    ads->HideBanner(false);
    EXPECT_TRUE(log.Contains("[Corelane][CONFIG][Ads] not init")) << "before the SDK has started";
    EXPECT_FALSE(ads->iBanner->ActiveSelf());
    Run(0.5f);
    EXPECT_TRUE(ads->iBanner->ActiveSelf()) << "BannerDisplayOnInit";
    EXPECT_TRUE(services.ads.IsBannerOnScreen("unit-banner"));
    EXPECT_EQ(Event("banner_show"), 1);
    ads->HideBanner(true);
    EXPECT_FALSE(ads->iBanner->ActiveSelf());
    EXPECT_FALSE(services.ads.IsBannerOnScreen("unit-banner"));
}

TEST_F(AdsTest, PaidImpressionsAreRecordedForTheSession) {
    services.ads.Configuration().countryCode = "FR";
    services.ads.Settings(AdFormat::Interstitial).info.revenue = 0.0123456789;
    services.ads.Settings(AdFormat::Interstitial).info.networkName = "net";
    StartReady();
    Arm();
    ASSERT_TRUE(ads->ShowInterstitial([] {}));
    Run(4);
    const auto& records = analytics->GetSession().ads_interstitial;
    // Only one record, because the arming request showed no ad and so earned nothing.
    ASSERT_EQ(records.size(), 1u);
    // The service gives revenue as a double and the record is compared as a float, so digits
    // beyond float precision are not expected to survive.
    EXPECT_FLOAT_EQ(records[0].revenue, 0.0123456789f);
    EXPECT_EQ(records[0].country_code, "FR");
    EXPECT_EQ(records[0].network_name, "net");
    EXPECT_EQ(records[0].ad_unit_id, "unit-interstitial");
}

TEST_F(AdsTest, WithoutAdUnitIdsEveryRequestCompletesAtOnce) {
    config.AndroidInterstitial.clear();
    config.AndroidRewarded.clear();
    config.AndroidBanner.clear();
    LogCapture log;
    Launch();
    Run(kInterval + 1);
    // Counted before any request is made, so this one line comes from the launch itself.
    EXPECT_EQ(log.Count("[Corelane][CONFIG][Ads] not init"), 1);
    EXPECT_FALSE(services.ads.IsInitialized());
    int done = 0;
    EXPECT_FALSE(ads->ShowInterstitial([&] { ++done; }));
    EXPECT_FALSE(ads->ShowInterstitial([&] { ++done; }));
    // Unlike a launch with ads, the second request completes at once too, so a game without ad
    // units never waits.
    EXPECT_EQ(done, 2);
    bool earned = true;
    EXPECT_FALSE(ads->ShowRewarded([&](bool e) { earned = e; }));
    EXPECT_FALSE(earned);
}

TEST_F(AdsTest, WithoutConsentRulesThePrivacyEntryOpensThePrivacyPage) {
    KitSettings::Get().Set("DATA_PRIVACY_URL", "https://privacy.example/policy");
    // With no consent dialog to show, the privacy entry falls back to the page set in
    // DATA_PRIVACY_URL.
    services.ads.Configuration().consentDialogState = ConsentDialogState::DoesNotApply;
    Launch();
    Run(0.5f);
    ads->DisplayGDPR();
    ASSERT_EQ(platform.browser.Opened().size(), 1u);
    EXPECT_EQ(platform.browser.Opened()[0], "https://privacy.example/policy");
}

}  // namespace
}  // namespace evo::test
