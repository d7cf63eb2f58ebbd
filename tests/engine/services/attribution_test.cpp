// What the simulated attribution services record of what the game sent.
#include <gtest/gtest.h>

#include "engine/services/simulated_ad_mediation.h"
#include "engine/services/simulated_attribution_service.h"
#include "engine/services/simulated_event_attribution_service.h"

namespace evo {
namespace {

TEST(SimulatedAttribution, StartsOnceAndOnlyWithAToken) {
    SimulatedAttributionService attribution;
    // An empty config carries no token and is refused, but the call still counts towards
    // StartCount.
    attribution.Start({});
    EXPECT_FALSE(attribution.IsStarted());

    AttributionConfig config{"app-token", AttributionEnvironment::Production, true, AttributionLogLevel::Suppress};
    attribution.Start(config);
    // Ignored because the service is already started, so the values read below are those of the
    // first accepted config. With the refused one that makes three calls counted.
    attribution.Start({"other", AttributionEnvironment::Sandbox, false, AttributionLogLevel::Info});
    ASSERT_TRUE(attribution.IsStarted());
    EXPECT_EQ(attribution.StartedWith()->appToken, "app-token");
    EXPECT_EQ(attribution.StartedWith()->environment, AttributionEnvironment::Production);
    EXPECT_EQ(attribution.StartedWith()->logLevel, AttributionLogLevel::Suppress);
    EXPECT_EQ(attribution.StartCount(), 3);
}

TEST(SimulatedAttribution, SuppressedLoggingNeedsTheConfigToAllowIt) {
    SimulatedAttributionService attribution;
    // The third field is the permission to suppress logging. Without it the requested level is
    // replaced by Info, whereas the test above sets it to true and keeps Suppress.
    attribution.Start({"t", AttributionEnvironment::Production, false, AttributionLogLevel::Suppress});
    EXPECT_EQ(attribution.StartedWith()->logLevel, AttributionLogLevel::Info);
}

struct EventAttributionFixture : ::testing::Test {
    SimulatedEventAttributionService attribution;
};

TEST_F(EventAttributionFixture, EventsAreRecordedOnlyOnceConnected) {
    // Events sent before a connection are dropped, not queued: neither early name turns up once
    // the real key connects.
    attribution.SendEvent("before");
    // An empty key does not connect, so the next event is lost as well.
    attribution.Connect("");
    attribution.SendEvent("still before");
    attribution.Connect("api-key");
    attribution.SendEvent("20_game_launch");
    attribution.SendEvent("retention_d1");
    EXPECT_EQ(attribution.SentEvents(), (std::vector<std::string>{"20_game_launch", "retention_d1"}));
    attribution.OptOut();
    EXPECT_EQ(attribution.OptedIn(), false);
    attribution.OptIn();
    EXPECT_EQ(attribution.OptedIn(), true);
}

TEST_F(EventAttributionFixture, DeferredDeepLinkAnswersOnALaterTick) {
    attribution.SetDeepLinkData({{"campaign_id", "42"}, {"is_first_session", "TRUE"}});
    attribution.Connect("api-key");
    DeepLinkData seen;
    int calls = 0;
    attribution.RequestDeferredDeepLink([&](const DeepLinkData& data) {
        seen = data;
        ++calls;
    });
    // The answer must not come from inside the request, so a caller can finish its own setup
    // first.
    EXPECT_EQ(calls, 0);
    attribution.Tick(1 / 60.f);
    // The second tick shows that the callback runs once per request and not once per tick.
    attribution.Tick(1 / 60.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen.at("campaign_id"), "42");
}

TEST_F(EventAttributionFixture, PaidImpressionsOfEveryFormatAreFollowedAfterSubscribing) {
    SimulatedAdMediation ads;
    attribution.Connect("api-key");
    // Subscribed before the ad SDK starts, so revenue from the first impression onwards is caught.
    attribution.SubscribeImpressionRevenue(ads);
    ads.Initialize();
    // No scene is used here, so the ad SDK is ticked by hand. Its start, its loads and its
    // displays are each answered on a tick that follows the call.
    ads.Tick(0.1f);
    ads.CreateBanner("b", BannerPosition::BottomCenter);
    ads.ShowBanner("b");
    ads.LoadRewardedAd("r");
    ads.Tick(0.1f);
    ads.Tick(0.1f);
    ads.ShowRewardedAd("r");
    ads.Tick(0.1f);
    // The banner pays once it is loaded and visible, while the rewarded ad is shown only
    // afterwards, which fixes the order of the two records.
    ASSERT_EQ(attribution.Impressions().size(), 2u);
    EXPECT_EQ(attribution.Impressions()[0].format, AdFormat::Banner);
    EXPECT_EQ(attribution.Impressions()[1].format, AdFormat::Rewarded);
    EXPECT_EQ(attribution.Impressions()[1].info.adUnitId, "r");
}

TEST(SimulatedEventAttributionLifetime, AdsOutlivingTheServiceStillRaiseSafely) {
    SimulatedAdMediation ads;
    {
        // Scoped so that the subscriber is destroyed first while the ad SDK lives on and raises
        // its events later.
        SimulatedEventAttributionService attribution;
        attribution.Connect("k");
        attribution.SubscribeImpressionRevenue(ads);
    }
    ads.Initialize();
    ads.Tick(0.1f);
    ads.LoadInterstitial("i");
    ads.Tick(0.1f);
    ads.ShowInterstitial("i");
    ads.Tick(0.1f);
    // Being on screen means the interstitial was displayed, the point at which revenue is raised,
    // so that event went out with its subscriber already gone.
    EXPECT_TRUE(ads.PlaceholderOnScreen());
}

}  // namespace
}  // namespace evo
