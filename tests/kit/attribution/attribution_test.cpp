// The attribution hub and its back-ends, the social SDK and the rate popup.
#include "engine/platform/log.h"
#include "kit/attribution/fb_manager.h"
#include "kit/attribution/rate_manager.h"
#include "kit/ads/ads_manager.h"
#include "kit/sound/sound_manager.h"
#include "tests/kit/analytics/services_fixture.h"

namespace evo::test {
namespace {

class Attribution : public ServicesFixture {};

TEST_F(Attribution, TheHubStartsTheBackEndsInUseThenTellsTheKit) {
    struct Case {
        bool adjust, tenjin;
    };
    // Covers all four combinations of the two switches. Token and key are present each time, so
    // the switches alone decide what starts.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        config.MmpAdjust = c.adjust;
        config.MmpTenjin = c.tenjin;
        config.MmpAdjustAppToken = "token-of-the-build";
        KitSettings::Get().Set("API_KEY", "key-of-the-build");
        // Fresh services drop the started state of the previous case. This has to precede
        // Launch(), which hands them to the new scene.
        services = {};
        Launch();
        int ready = 0;
        // The listener is added before Init() because the event fires during that call, with no
        // frame in between. It fires once even when neither back-end is in use.
        mmp->OnMmpsInit.AddListener([&] { ++ready; });
        mmp->Init();
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(services.attribution.IsStarted(), c.adjust);
        EXPECT_EQ(services.eventAttribution.IsConnected(), c.tenjin);
        mmp->SendEvent("1_level_played");
        // Named events reach the event back-end only.
        EXPECT_EQ(services.eventAttribution.SentEvents().size(), c.tenjin ? 1u : 0u);
        scene.reset();
    }
}

TEST_F(Attribution, TheInstallBackEndStartsInProductionQuietlyOrWarnsWithoutAToken) {
    config.MmpAdjust = true;
    config.MmpAdjustAppToken = "token-of-the-build";
    Launch();
    mmp->Init();
    ASSERT_TRUE(services.attribution.StartedWith().has_value());
    // Production is expected although the fixture marks the app as a development build.
    EXPECT_EQ(services.attribution.StartedWith()->environment, AttributionEnvironment::Production);
    EXPECT_EQ(services.attribution.StartedWith()->logLevel, AttributionLogLevel::Suppress);
    scene.reset();

    // Starts over with unused services, so IsStarted() cannot still be true from the first half.
    services = {};
    config.MmpAdjustAppToken.clear();
    // Captures from before the launch, so the warning is caught whether it is written then or in
    // Init().
    LogCapture log;
    Launch();
    mmp->Init();
    EXPECT_FALSE(services.attribution.IsStarted());
    EXPECT_TRUE(log.Contains("[ADJUST] you active adjust but you forget the AppToken"));
}

TEST_F(Attribution, TheDeepLinkFillsTheSessionAttributionData) {
    Launch();
    TenjinManager& tenjin = *mmp->tenjinManager;
    // The link data below has no campaign_id, so this value shows that a missing key leaves its
    // field alone.
    tenjin.tenjinData.campaign_id = "kept";
    // "TRUE" counts as true despite its capitals, whereas "yes" does not and gives false.
    tenjin.DeferredDeeplinkCallback({{"ad_network", "net"}, {"clicked_tenjin_link", "TRUE"},
                                     {"is_first_session", "yes"}, {"referrer", "r&f"}});
    const TenjinData& d = tenjin.tenjinData;
    EXPECT_TRUE(d.is_init);
    EXPECT_EQ(d.ad_network, "net");
    EXPECT_EQ(d.campaign_id, "kept");
    EXPECT_EQ(d.referrer, "r&f");
    EXPECT_TRUE(d.clicked_tenjin_link);
    EXPECT_FALSE(d.is_first_session);
    // The analytics session shows the same data without a further call from the test.
    EXPECT_EQ(analytics->GetSession().tenjin.ad_network, "net");
}

TEST_F(Attribution, ConsentAndAResumeReachTheConnectedBackEnd) {
    Launch();
    TenjinManager& tenjin = *mmp->tenjinManager;
    // Init() is not called in this test, so there is no connection yet and the consent does not
    // reach the back-end.
    mmp->SetConsent(false);
    EXPECT_FALSE(services.eventAttribution.OptedIn().has_value()) << "not connected yet";
    // Going to the background and back is enough to connect, without a frame in between.
    scene->SetPaused(true);
    scene->SetPaused(false);
    EXPECT_TRUE(tenjin.IsConnected());
    mmp->SetConsent(false);
    EXPECT_EQ(services.eventAttribution.OptedIn(), std::optional<bool>(false));
}

class Social : public ServicesFixture {
protected:
    void LaunchSocial() {
        // Child() already works here, since the root exists before the extra callback runs.
        Launch([this](Scene&, SceneObject&) { fb = &Child<FBManager>("Facebook"); });
    }
    FBManager* fb = nullptr;
};

TEST_F(Social, AConfiguredAppIdStartsTheSdkAndReportsTheActivation) {
    config.FbAppId = "app-of-the-build";
    LaunchSocial();
    EXPECT_TRUE(fb->IsEnable());
    Ticks(3);
    EXPECT_EQ(services.social.ActivationCount(), 1);
    // Hiding the game sets the time scale to 0 and showing it sets it back to 1, each within two
    // frames.
    services.social.SimulateVisibility(false);
    Ticks(2);
    EXPECT_FLOAT_EQ(scene->Clock().TimeScale(), 0);
    services.social.SimulateVisibility(true);
    Ticks(2);
    EXPECT_FLOAT_EQ(scene->Clock().TimeScale(), 1);
}

TEST_F(Social, TheGameShownAgainStaysFrozenBehindAFullScreenAd) {
    config.FbAppId = "app-of-the-build";
    config.AndroidRewarded = "unit-rewarded";
    // The simulated ad lasts one second. The six frames up to the frozen check take about 0.1 s,
    // so it is still open there; the 90 frames after that are 1.5 s and see it closed.
    services.ads.Settings(AdFormat::Rewarded).showSeconds = 1;
    AdsManager* ads = nullptr;
    Launch([&](Scene&, SceneObject&) {
        fb = &Child<FBManager>("Facebook");
        ads = &Child<AdsManager>("Ads");
        Child<SoundManager>("Sound");
    });
    Ticks(3);
    ASSERT_TRUE(ads->ShowRewarded([](bool) {}));
    Ticks(2);
    ASSERT_TRUE(ads->IsInterstitialOrRewardedVisible());
    // The game is hidden and shown while the ad is up. Two reasons to freeze overlap, and the end
    // of one must not lift the other.
    services.social.SimulateVisibility(false);
    Ticks(2);
    services.social.SimulateVisibility(true);
    Ticks(2);
    EXPECT_FLOAT_EQ(scene->Clock().TimeScale(), 0) << "the game restarted behind the ad";
    Ticks(90);
    EXPECT_FALSE(ads->IsInterstitialOrRewardedVisible());
    EXPECT_FLOAT_EQ(scene->Clock().TimeScale(), 1) << "the ad's close restores time";
}

TEST_F(Social, WithoutAnAppIdTheSdkIsNeverCalled) {
    // Has to exist before the launch, because the message is written while the scene is being
    // built.
    LogCapture log;
    LaunchSocial();
    EXPECT_TRUE(log.Contains("[Corelane][CONFIG][Facebook] not init"));
    // Calls the handler directly, as the SDK is never initialised here; without an app id it must
    // leave the time scale alone.
    fb->OnGameVisibilityChanged(false);
    EXPECT_FLOAT_EQ(scene->Clock().TimeScale(), 1);
    EXPECT_EQ(services.social.InitializeCount(), 0);
}

class Rate : public ServicesFixture {
protected:
    void LaunchRate() {
        Launch([this](Scene&, SceneObject&) { rate = &Child<RateManager>("Rate"); });
        // One frame runs before a test looks at the popup or reports a finished level.
        Tick();
    }
    RateManager* rate = nullptr;
};

TEST_F(Rate, TheStoreIdsAreGivenOnlyWhenThePopupIsEnabled) {
    config.appleId = "store-id";
    LaunchRate();
    // The id is configured but the popup is off by default, so nothing is passed on.
    EXPECT_EQ(services.ratePopup.OtherPlatformStoreId(), "");
    scene.reset();
    config.RateBoxShow = true;
    LaunchRate();
    EXPECT_EQ(services.ratePopup.OtherPlatformStoreId(), "store-id");
    EXPECT_EQ(services.ratePopup.PackageId(), config.GetAndroidId());
}

TEST_F(Rate, AWonLevelOffersThePopupAndIsShowFollowsIt) {
    config.RateBoxShow = true;
    // With the conditions already met, the result of the level is the only thing that decides: a
    // lost one offers nothing, a won one opens the popup.
    services.ratePopup.SetConditionsMet(true);
    LaunchRate();
    rate->OnGameFinished(false);
    EXPECT_FALSE(rate->IsShow());
    rate->OnGameFinished(true);
    EXPECT_TRUE(rate->IsShow());
    // The dismissal happens in the service, and IsShow() follows it without the manager being told
    // by the test.
    services.ratePopup.Dismiss();
    EXPECT_FALSE(rate->IsShow());
    rate->Show(true);
    EXPECT_TRUE(rate->IsShow());
}

}  // namespace
}  // namespace evo::test
