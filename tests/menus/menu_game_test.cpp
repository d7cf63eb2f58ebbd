// The in-run menu: what Display resets, the gem counter and the boss-defeat banner.

#include "engine/ui/sprite.h"
#include "tests/menus/menus_fixture.h"

namespace evo::test {
namespace {

// Every test starts inside a run, with a boss in place whose icon the defeat banner can show.
class InRunMenu : public MenusFixture {
protected:
    void SetUp() override {
        Tick();
        LetAdsLoad();
        Click(*home->bPlay);
        ASSERT_EQ(game->state(), States::Playing);
        // The banner takes its picture from the map's current enemy, so the boss and its icon are
        // set before any test shows it.
        game->map->enemy = boss;
        boss->icon = &bossIcon;
    }
    Vec3 BannerAt() const { return inRun->bossKillNotification->Position(); }
    // Compares each axis within 0.001, because animated positions rarely land on exact floats.
    void ExpectNear(Vec3 actual, Vec3 expected, const char* what) const {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }
    Sprite bossIcon;
};

// Goes home and into a second run, so that Display meets leftovers from the first: a shown, filled
// bar, a pulsing prompt and a banner on its way.
TEST_F(InRunMenu, DisplayLeavesTheBarHiddenAndEmptyAndTheBannerOffScreen) {
    // Dirty every piece Display resets: a fight under way and a banner mid-slide.
    inRun->powerBarGm->SetActive(true);
    inRun->powerBar->ifill->SetFillAmount(0.7f);
    inRun->AnimateTapText();
    inRun->SetUpAndShowNotif();
    StepSeconds(1.2f);
    // Guards the test itself: if the banner had never moved, finding it off screen later would
    // prove nothing.
    ASSERT_NE(BannerAt(), inRun->offScreenPos->Position());
    Click(*inRun->bBack);
    // Leaving the run and starting the next each get the length of an ad plus 0.2 s before the
    // state is checked.
    StepSeconds(kAdSeconds + 0.2f);
    ASSERT_EQ(game->state(), States::Home);
    Click(*home->bPlay);
    StepSeconds(kAdSeconds + 0.2f);
    ASSERT_EQ(game->state(), States::Playing);

    EXPECT_FALSE(inRun->powerBarGm->ActiveSelf());
    EXPECT_EQ(inRun->powerBar->ifill->FillAmount(), 0);
    EXPECT_FALSE(inRun->tapText->Owner().ActiveSelf());
    ExpectNear(BannerAt(), inRun->offScreenPos->Position(), "banner off screen");
    EXPECT_EQ(inRun->notifHolder->GetColor(), inRun->initColor);
    StepSeconds(4);
    ExpectNear(BannerAt(), inRun->offScreenPos->Position(), "the old slide was stopped, not resumed");
    EXPECT_EQ(inRun->notifHolder->GetColor(), inRun->initColor);
}

// The second value is lower than the first, so the label has to follow spending as well as gains.
TEST_F(InRunMenu, TheGemCounterFollowsTheWallet) {
    player->gems = 42;
    Tick();
    EXPECT_EQ(inRun->tGemsCount->GetText(), "42");
    player->gems = 7;
    Tick();
    EXPECT_EQ(inRun->tGemsCount->GetText(), "7");
}

TEST_F(InRunMenu, TheTapPromptPulsesBetweenItsScales) {
    // The pulse limits and its duration are set before AnimateTapText starts the animation with
    // them.
    inRun->initTapTextScale = 1;
    inRun->initTapTextMaxScale = 2;
    inRun->initTapTextAnimDuration = 0.5f;
    inRun->AnimateTapText();
    EXPECT_TRUE(inRun->tapText->Owner().ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_NEAR(inRun->tapText->LocalScale().x, 2, 1e-3f);
    StepSeconds(0.5f);
    EXPECT_NEAR(inRun->tapText->LocalScale().x, 1, 1e-3f) << "back and forth, forever";
    // Half of the third leg: the scale went 1 to 2 and back to 1 in 0.5 s each, and 0.25 s into
    // the next rise it is midway, at 1.5.
    StepSeconds(0.25f);
    EXPECT_NEAR(inRun->tapText->LocalScale().x, 1.5f, 1e-3f);
}

TEST_F(InRunMenu, TheBannerSlidesInFlashesAndSlidesOut) {
    data->AddBossKill();
    inRun->SetUpAndShowNotif();
    EXPECT_EQ(inRun->notifIcon->GetSprite().Get(), &bossIcon);
    StepSeconds(1.05f);
    ExpectNear(BannerAt(), inRun->onScreenpos->Position(), "on screen after 1 s");
    StepSeconds(0.55f);
    EXPECT_EQ(inRun->notifHolder->GetColor(), inRun->redColor);
    StepSeconds(1.5f);
    ExpectNear(BannerAt(), inRun->onScreenpos->Position(), "held for 1.75 s");
    StepSeconds(0.85f);
    ExpectNear(BannerAt(), inRun->offScreenPos->Position(), "back off screen");
}

// One number of stored defeats and the text the banner must then show; the name becomes part of
// the test's name.
struct CountCase {
    const char* name;
    int storedDefeats;
    const char* shown;  // nullptr: the label is hidden
};

// InRunMenu already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class BannerCount : public InRunMenu, public ::testing::WithParamInterface<CountCase> {};

// The label shows 20 minus the stored defeats: 1 gives "19" and 19 gives "1". At 20 nothing is
// left, and at 27 the result would be negative, so the label is hidden.
TEST_P(BannerCount, CountsStoredDefeatsTowardTwenty) {
    for (int i = 0; i < GetParam().storedDefeats; ++i) data->AddBossKill();
    // A text the banner never writes, so a label left untouched cannot pass as a correct count.
    inRun->tBossesLeft->SetText("unset");
    inRun->SetUpAndShowNotif();
    StepSeconds(1.05f);
    if (GetParam().shown == nullptr) {
        EXPECT_FALSE(inRun->tBossesLeft->Owner().ActiveSelf());
    } else {
        EXPECT_TRUE(inRun->tBossesLeft->Owner().ActiveSelf());
        EXPECT_EQ(inRun->tBossesLeft->GetText(), GetParam().shown);
    }
}

// The last argument names each case after its name field, which must therefore be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Defeats, BannerCount,
                         ::testing::Values(CountCase{"First", 1, "19"}, CountCase{"Nineteenth", 19, "1"},
                                           CountCase{"Twentieth", 20, nullptr}, CountCase{"PastGoal", 27, nullptr}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace evo::test
