// The simulated ad SDK's event order, stepped frame by frame: every event comes
// from a frame's tick, none from the call that caused it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/services/services_system.h"
#include "engine/services/simulated_ad_mediation.h"

namespace evo {
namespace {

constexpr float kFrame = 1 / 60.f;

// Runs the ad SDK through a scene and records each event with the number of the frame it arrived
// in, so tests can check order and timing together. The SDK is declared before the scene because
// the scene's services system points to it and must go first.
struct AdFixture : ::testing::Test {
    SimulatedAdMediation ads;
    Scene scene;
    std::vector<std::string> log;  // "<frame> <format>.<event>"

    AdFixture() {
        // Only the ad backend is supplied. The system ticks it, so scene.Tick is what moves ads
        // forward here.
        scene.AddSystem<ServicesSystem>(ServiceSet{.ads = &ads});
        Listen(ads.interstitialEvents, "interstitial");
        Listen(ads.rewardedEvents, "rewarded");
        Listen(ads.bannerEvents, "banner");
        // The reward event is hooked up separately because Listen handles only the events that all
        // three formats share.
        ads.rewardedEvents.rewardReceived.AddListener(
            [this](const std::string&, const AdInfo&) { Note("rewarded.reward"); });
        ads.initialized.AddListener([this](const AdSdkConfiguration&) { Note("sdk.initialized"); });
        // Just under 60 frames, so rounding at a full second cannot shift the end: 59 frames make
        // 0.983 s and 60 make 1.0 s.
        ads.Settings(AdFormat::Interstitial).showSeconds = 0.99f;
        ads.Settings(AdFormat::Rewarded).showSeconds = 0.99f;
    }
    void Note(const std::string& what) { log.push_back(std::to_string(scene.Clock().FrameCount()) + " " + what); }
    void Listen(AdEvents& events, const std::string& format) {
        // Captures format by value, since the listeners run long after this call and its parameter
        // are gone.
        events.loaded.AddListener([=, this](const std::string&, const AdInfo&) { Note(format + ".loaded"); });
        events.loadFailed.AddListener([=, this](const std::string&, const AdError& e) {
            Note(format + ".loadFailed:" + e.message);
        });
        events.displayFailed.AddListener([=, this](const std::string&, const AdError& e, const AdInfo&) {
            Note(format + ".displayFailed:" + e.message);
        });
        events.displayed.AddListener([=, this](const std::string&, const AdInfo&) { Note(format + ".displayed"); });
        events.hidden.AddListener([=, this](const std::string&, const AdInfo&) { Note(format + ".hidden"); });
        events.clicked.AddListener([=, this](const std::string&, const AdInfo&) { Note(format + ".clicked"); });
        events.revenuePaid.AddListener([=, this](const std::string&, const AdInfo&) { Note(format + ".revenue"); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kFrame);
    }
    // The log without its frame numbers.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Cuts at the first space only, because messages such as "No fill" contain spaces
        // themselves.
        for (const auto& line : log) names.push_back(line.substr(line.find(' ') + 1));
        return names;
    }
    // Starts the SDK and loads one ad of each full-screen format.
    void StartAndLoad() {
        // Uses up frames 1 and 2, so an ad shown straight afterwards is displayed on frame 3, the
        // number the expected logs start from.
        ads.Initialize();
        Frames(1);
        ads.LoadInterstitial("inter");
        ads.LoadRewardedAd("reward");
        Frames(1);
        log.clear();
    }
};

TEST_F(AdFixture, StartIsReportedOnALaterFrameWithTheConfiguredConsentState) {
    // Set before Initialize, so that the start event has it to report.
    ads.Configuration() = {ConsentDialogState::Applies, "FR"};
    AdSdkConfiguration seen;
    ads.initialized.AddListener([&](const AdSdkConfiguration& c) { seen = c; });
    ads.SetSdkKey("key-from-settings");
    ads.SetUserId("device-1");
    ads.SetVerboseLogging(true);
    ads.Initialize();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ads.IsInitialized());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1 sdk.initialized"}));
    EXPECT_EQ(seen.consentDialogState, ConsentDialogState::Applies);
    EXPECT_EQ(seen.countryCode, "FR");
    EXPECT_EQ(ads.SdkKey(), "key-from-settings");
    EXPECT_EQ(ads.UserId(), "device-1");
    EXPECT_TRUE(ads.VerboseLogging());
}

TEST_F(AdFixture, ShownInterstitialRunsDisplayedRevenueThenHiddenAfterItsRealTime) {
    StartAndLoad();
    ASSERT_TRUE(ads.IsInterstitialReady("inter"));
    ads.ShowInterstitial("inter");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ads.PlaceholderOnScreen());

    // Game time is stopped while the ad shows; the placeholder still runs out.
    scene.Clock().SetTimeScale(0);
    Frames(1);
    EXPECT_TRUE(ads.PlaceholderOnScreen());
    EXPECT_EQ(ads.PlaceholderFormat(), AdFormat::Interstitial);
    // Frame 61, 58 frames after the display: 0.967 s have passed, short of the 0.99 s. The hide
    // falls on frame 63, 60 frames after frame 3.
    Frames(58);
    EXPECT_TRUE(ads.PlaceholderOnScreen());
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"3 interstitial.displayed", "3 interstitial.revenue", "63 interstitial.hidden"}));
    EXPECT_FALSE(ads.PlaceholderOnScreen());
    // Showing uses up the loaded ad, so another load is needed before the next show.
    EXPECT_FALSE(ads.IsInterstitialReady("inter"));
}

TEST_F(AdFixture, RewardedAdGrantsItsRewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* what;
        bool closeEarly;
        bool grantReward;
        std::vector<std::string> tail;  // the events after displayed and revenue
    };
    const Case cases[] = {
        {"watched", false, true, {"rewarded.reward", "rewarded.hidden"}},
        {"closed early", true, true, {"rewarded.hidden"}},
        {"no reward configured", false, false, {"rewarded.hidden"}},
    };
    StartAndLoad();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads.Settings(AdFormat::Rewarded).grantReward = c.grantReward;
        // Each round loads again because showing spends the ad. The log is cleared afterwards, so
        // only the events of the show are compared.
        ads.LoadRewardedAd("reward");
        Frames(1);
        log.clear();
        ads.ShowRewardedAd("reward");
        Frames(1);
        if (c.closeEarly) ads.CloseEarly();
        // A watched ad needs 60 frames after the one that displays it, and 61 leaves one to spare.
        // Closing early takes effect on the next frame.
        Frames(c.closeEarly ? 1 : 61);
        std::vector<std::string> expected{"rewarded.displayed", "rewarded.revenue"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Names(), expected);
        EXPECT_FALSE(ads.PlaceholderOnScreen());
    }
}

TEST_F(AdFixture, ClosingEarlyOnTheShowFrameStillDisplaysFirst) {
    StartAndLoad();
    ads.ShowInterstitial("inter");
    // Called before the ad has opened. The close is held back rather than cancelling the show, so
    // displayed and revenue come on frame 3 and hidden on frame 4.
    ads.CloseEarly();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"3 interstitial.displayed", "3 interstitial.revenue", "4 interstitial.hidden"}));
}

TEST_F(AdFixture, FailuresAreRaisedOnALaterFrameAndNeverDisplay) {
    struct Case {
        const char* what;
        bool fill;
        bool failDisplay;
        bool load;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"no fill", false, false, true, {"interstitial.loadFailed:No fill", "interstitial.displayFailed:Ad not ready"}},
        {"display fails", true, true, true, {"interstitial.loaded", "interstitial.displayFailed:Display failed"}},
        {"shown before loaded", true, false, false, {"interstitial.displayFailed:Ad not ready"}},
    };
    ads.Initialize();
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        ads.Settings(AdFormat::Interstitial).fill = c.fill;
        ads.Settings(AdFormat::Interstitial).failDisplay = c.failDisplay;
        if (c.load) {
            // The case's label doubles as the ad unit id, so no case can find an ad left over from
            // an earlier one.
            ads.LoadInterstitial(c.what);
            EXPECT_TRUE(log.empty()) << "raised inside the load";
            Frames(1);
        }
        // The size is taken after the load has reported, so the check below sees only what the
        // show call itself raises.
        const std::size_t before = log.size();
        ads.ShowInterstitial(c.what);
        EXPECT_EQ(log.size(), before) << "raised inside the show";
        Frames(3);
        EXPECT_EQ(Names(), c.events);
        EXPECT_FALSE(ads.PlaceholderOnScreen());
        EXPECT_FALSE(ads.IsInterstitialReady(c.what));
    }
}

TEST_F(AdFixture, LoadsWaitForTheirLatencyAndFailBeforeTheSdkStarted) {
    // Loading before the SDK has started is answered with a failure event on the next frame, not
    // with an exception or silence.
    ads.LoadInterstitial("early");
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1 interstitial.loadFailed:SDK not initialised"}));

    log.clear();
    ads.Settings(AdFormat::Interstitial).loadSeconds = 0.49f;
    ads.Initialize();
    Frames(1);
    ads.LoadInterstitial("slow");
    // 29 frames are 0.483 s, just short of the 0.49 s latency. Two more make 0.517 s and pass it.
    Frames(29);
    EXPECT_FALSE(ads.IsInterstitialReady("slow"));
    Frames(2);
    EXPECT_TRUE(ads.IsInterstitialReady("slow"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"sdk.initialized", "interstitial.loaded"}));
}

TEST_F(AdFixture, ASecondFullScreenAdCannotOpenOverTheFirst) {
    StartAndLoad();
    ads.ShowInterstitial("inter");
    // The first ad is still waiting to open, but it already claims the screen. The refusal is
    // logged ahead of the first ad's own display in the same frame.
    ads.ShowRewardedAd("reward");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"3 rewarded.displayFailed:Another ad is on screen", "3 interstitial.displayed",
                                             "3 interstitial.revenue"}));
    // A refused show does not spend the ad, so it can be shown later without another load.
    EXPECT_TRUE(ads.IsRewardedAdReady("reward"));
}

TEST_F(AdFixture, RevenueRecordsCarryTheAdUnitAndNetwork) {
    ads.Settings(AdFormat::Rewarded).info = {"", "NetA", "slot-7", "", "creative-9", 0.0123456789};
    std::vector<AdInfo> paid;
    ads.rewardedEvents.revenuePaid.AddListener([&](const std::string&, const AdInfo& info) { paid.push_back(info); });
    StartAndLoad();
    ads.ShowRewardedAd("reward");
    Frames(1);
    ASSERT_EQ(paid.size(), 1u);
    // The record carries the id the ad was loaded and shown with, while the network fields come
    // from the format's settings.
    EXPECT_EQ(paid[0].adUnitId, "reward");
    EXPECT_EQ(paid[0].networkName, "NetA");
    EXPECT_EQ(paid[0].networkPlacement, "slot-7");
    EXPECT_EQ(paid[0].creativeId, "creative-9");
    // Revenue has to stay a double all the way, as a float would lose digits of this amount.
    EXPECT_DOUBLE_EQ(paid[0].revenue, 0.0123456789);
}

TEST_F(AdFixture, BannerLoadsOnCreationAndIsPaidOncePerLoadWhenVisible) {
    ads.Initialize();
    Frames(1);
    std::string placement;
    ads.bannerEvents.revenuePaid.AddListener([&](const std::string&, const AdInfo& i) { placement = i.placement; });
    ads.CreateBanner("banner", BannerPosition::BottomCenter);
    // Set after creation but before the banner is visible, early enough for the revenue record to
    // carry it.
    ads.SetBannerPlacement("banner", "MY_PLACEMENT");
    // Creating a banner also loads it, on frame 2. Frame 3 stays silent because a loaded banner
    // that is not shown earns nothing.
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"1 sdk.initialized", "2 banner.loaded"}));
    EXPECT_FALSE(ads.IsBannerOnScreen("banner"));

    log.clear();
    ads.ShowBanner("banner");
    EXPECT_TRUE(log.empty());
    Frames(1);
    // Hidden and shown again without a new load: the banner returns on frame 6, but the only
    // payment is the one from frame 4.
    ads.HideBanner("banner");
    Frames(1);
    ads.ShowBanner("banner");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"4 banner.revenue"}));
    EXPECT_EQ(placement, "MY_PLACEMENT");
    EXPECT_TRUE(ads.IsBannerOnScreen("banner"));
}

TEST_F(AdFixture, ClicksCountOnlyForAdsOnScreen) {
    StartAndLoad();
    // The ad is loaded but not showing, so the click is dropped. It is not saved up either: the
    // one logged on frame 5 comes from the second call.
    ads.Click(AdFormat::Interstitial);
    Frames(1);
    EXPECT_TRUE(log.empty());
    ads.ShowInterstitial("inter");
    Frames(1);
    ads.Click(AdFormat::Interstitial);
    Frames(1);
    EXPECT_EQ(log.back(), "5 interstitial.clicked");
}

TEST_F(AdFixture, AListenerThatLoadsAgainIsAnsweredOnALaterFrame) {
    StartAndLoad();
    // Calls back into the SDK while it is raising an event. The new load must wait for the next
    // tick, so hidden is the last entry of frame 4 and loaded arrives on frame 5.
    ads.interstitialEvents.hidden.AddListener([&](const std::string& id, const AdInfo&) { ads.LoadInterstitial(id); });
    ads.ShowInterstitial("inter");
    Frames(1);
    ads.CloseEarly();
    Frames(1);
    EXPECT_EQ(log.back(), "4 interstitial.hidden");
    Frames(1);
    EXPECT_EQ(log.back(), "5 interstitial.loaded");
    EXPECT_TRUE(ads.IsInterstitialReady("inter"));
}

}  // namespace
}  // namespace evo
