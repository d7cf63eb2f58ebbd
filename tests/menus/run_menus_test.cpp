// The run menus' buttons, clicked through the pointer: each passes through the
// ad manager and moves the state machine only once the ad is over.

#include "tests/menus/menus_fixture.h"

namespace evo::test {
namespace {

// Begins each test on the home screen with ads loaded and the launch's first interstitial request
// unspent. That request passes without an ad, so Play changes the state at once and the next
// button meets a real ad.
class RunMenus : public MenusFixture {
protected:
    void SetUp() override {
        Tick();
        LetAdsLoad();
        ASSERT_EQ(game->state(), States::Home);
    }
    void Play() {
        Click(*home->bPlay);
        ASSERT_EQ(game->state(), States::Playing);
    }
};

TEST_F(RunMenus, PlayWithTheLaunchsFirstRequestStartsTheRunAtOnce) {
    // Without a ready ad, an immediate start would prove nothing, because there would be nothing
    // to show anyway.
    ASSERT_TRUE(services.ads.IsInterstitialReady("unit-interstitial")) << "an ad is ready and still not shown";
    Click(*home->bPlay);
    EXPECT_EQ(game->state(), States::Playing);
    EXPECT_FALSE(services.ads.PlaceholderOnScreen());
    EXPECT_TRUE(inRun->Owner().ActiveSelf());
    EXPECT_FALSE(home->Owner().ActiveSelf());
}

struct HomeCase {
    const char* name;
    States from;
    Button& (*button)(MenusFixture&);
};

class BackHome : public RunMenus, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(BackHome, WaitsForTheInterstitialToClose) {
    // Spends the free first request, so the button under test makes the second.
    Play();
    if (GetParam().from != States::Playing) game->SetState(GetParam().from);
    // Read after the state is forced, so a level change made on entering Win is not blamed on the
    // button.
    const int level = data->GetLevel();
    Click(GetParam().button(*this));
    Tick();
    ASSERT_TRUE(ads->interstitialVisible()) << "the second request shows an ad";
    EXPECT_EQ(game->state(), GetParam().from) << "no state change while the ad is up";
    // 0.7 s is 42 frames, against the 30 frames the ad stays up.
    StepSeconds(kAdSeconds + 0.2f);
    EXPECT_FALSE(ads->IsInterstitialOrRewardedVisible());
    EXPECT_EQ(game->state(), States::Home);
    EXPECT_EQ(data->GetLevel(), level) << "going home keeps the level";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, BackHome,
    ::testing::Values(
        HomeCase{"InRunBack", States::Playing, [](MenusFixture& f) -> Button& { return *f.inRun->bBack; }},
        HomeCase{"DefeatRetry", States::Lose, [](MenusFixture& f) -> Button& { return *f.lose->bRetry; }},
        HomeCase{"VictoryNext", States::Win, [](MenusFixture& f) -> Button& { return *f.win->bNext; }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RunMenus, HomeButtonsOpenTheControlsAndTheCollections) {
    const int errors = scene.UncaughtErrorCount();
    EXPECT_FALSE(home->controlsMenu->ActiveSelf()) << "closed on the first frame";
    Click(*home->bControls);
    EXPECT_TRUE(home->controlsMenu->ActiveSelf());
    Click(*home->bOpenHeroesMenu);
    EXPECT_TRUE(heroes->Owner().ActiveSelf());
    // Each collection is closed before the next opens, so the next click reaches the home menu's
    // button.
    Click(*heroes->bClose);
    EXPECT_FALSE(heroes->Owner().ActiveSelf());
    Click(*home->bOpenBossesMenu);
    EXPECT_TRUE(bosses->Owner().ActiveSelf());
    Click(*bosses->bClose);
    EXPECT_FALSE(bosses->Owner().ActiveSelf());
    EXPECT_EQ(scene.UncaughtErrorCount(), errors);
}

}  // namespace
}  // namespace evo::test
