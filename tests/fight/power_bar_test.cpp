// The power bar: taps, draining, the launch and what follows it.

#include <gtest/gtest.h>

#include <vector>

#include "fight/punch_behaviour.h"
#include "progression/bonus_fast_tap.h"
#include "progression/data_manager.h"
#include "tests/core/case_name.h"
#include "tests/fight/fight_rig.h"

namespace evo::test {
namespace {

// A move that only notes what the bar tells it.
class NotedMove : public PunchBehaviour {
public:
    // Each tap or drain the bar reports is kept in order with its amount, so a test can check how
    // many calls came as well as their values.
    std::vector<float> charges;
    std::vector<float> drops;
    int launches = 0;
    void AddPunchCharge(float value) override { charges.push_back(value); }
    void DropPunchCharge(float value) override { drops.push_back(value); }
    void LaunchPunch() override {
        // The base launch still has to run, because the later tests wait for what follows it: the
        // boss's push and the portal platform's rise.
        PunchBehaviour::LaunchPunch();
        ++launches;
    }
};

// A fight already at the boss level with a NotedMove in place. The move and the drain speed are
// set before Enter, so the bar has both from the first fight frame. Drain defaults to 0, which
// lets a test count taps exactly.
struct Armed {
    explicit Armed(HeroType ht = HeroType::HeroHulk, float dropSpeed = 0) : fight(ht) {
        move = &fight.Give<NotedMove>();
        fight.rig.powerBar->dropSpeed = dropSpeed;
        fight.Enter(kBossLevel);
    }
    FightRig fight;
    // Points at the move that Give returned; Armed does not delete it.
    NotedMove* move = nullptr;
};

// Eleven taps of 0.09 make 0.99, just short of full. The twelfth would make 1.08, but the fill is
// expected to be exactly 1, so the bar clamps it.
TEST(PowerBar, WithoutDrainTheTwelfthTapOfPointNineLaunches) {
    Armed armed;
    for (int tap = 0; tap < 11; ++tap) armed.fight.Tap();
    EXPECT_NEAR(armed.fight.Fill(), 0.99f, 1e-5f);
    EXPECT_EQ(armed.move->launches, 0);
    EXPECT_TRUE(armed.fight.rig.powerBar->canTap);
    armed.fight.Tap();
    EXPECT_EQ(armed.fight.Fill(), 1);
    EXPECT_EQ(armed.move->launches, 1);
    EXPECT_FALSE(armed.fight.rig.powerBar->canTap);
    // The last tap is reported as a whole 0.09 too, not as the 0.01 that still fitted in the bar.
    EXPECT_EQ(armed.move->charges, std::vector<float>(12, 0.09f));
    // Taps after the launch do nothing.
    armed.fight.Tap();
    EXPECT_EQ(armed.move->charges.size(), 12u);
    EXPECT_EQ(armed.fight.rig.h.Errors(), 0);
}

TEST(PowerBar, TapsBeforeTheFightDoNothing) {
    FightRig fight(HeroType::HeroHulk);
    NotedMove& move = fight.Give<NotedMove>();
    // Play runs without Enter, so the fight has not begun and the bar must refuse the tap: canTap
    // stays false and the move hears nothing.
    fight.rig.Play();
    fight.Tap();
    EXPECT_TRUE(move.charges.empty());
    EXPECT_FALSE(fight.rig.powerBar->canTap);
}

TEST(PowerBar, AFingerHeldDownKeepsTheBarFromDraining) {
    Armed armed(HeroType::HeroHulk, 0.5f);
    SceneHarness& h = armed.fight.rig.h;
    h.Press({600, 1300});
    // If the held finger did not stop the drain, 30 frames at 0.5 per second would take 0.25 and
    // empty the 0.09 bar.
    h.Step(30);
    EXPECT_FLOAT_EQ(armed.fight.Fill(), 0.09f);
    EXPECT_TRUE(armed.move->drops.empty());
    h.Release();
    // Six frames take 6 / 60 * 0.5 = 0.05, which leaves about 0.04. The bar is not yet empty, so
    // each frame still reports a drop.
    h.Step(6);
    // The lift is read before the scripts' frame step, so all six frames drain.
    EXPECT_NEAR(armed.fight.Fill(), 0.09f - 6 * SceneHarness::kFrame * 0.5f, 1e-4f);
    EXPECT_EQ(armed.move->drops.size(), 6u);
}

// At 3 per second a frame drains 0.05: the fill goes from 0.09 to 0.04 and then to 0. The second
// drop is still reported as 0.05 although only 0.04 was left.
TEST(PowerBar, DrainStopsAtZeroButTheMoveHearsTheWholeDrain) {
    Armed armed(HeroType::HeroHulk, 3);
    armed.fight.Tap();
    armed.fight.rig.h.Step(10);
    EXPECT_EQ(armed.fight.Fill(), 0);
    // 0.09 is gone after two frames of 3/60; the frames after an empty bar drain nothing.
    ASSERT_EQ(armed.move->drops.size(), 2u);
    for (float d : armed.move->drops) EXPECT_FLOAT_EQ(d, 3 * SceneHarness::kFrame);
}

// How a tap reaches the game.
enum class TapPattern {
    WithinFrame,       // down and up in one poll, every frame
    HeldOneFrame,      // down for a frame, up the next
    ThreeFramesApart,  // down and up in one poll, every third frame
};

// One mix of tap pattern, drain and fill per tap. The cases cross three patterns with two drains
// and two steps.
struct FastTap {
    const char* name;
    TapPattern pattern;
    float dropSpeed;
    float valueStep;
    // With a drain this is only the least number of taps, since some of them go to refilling what
    // was lost.
    int tapsWithoutDrain;  // the tap that fills the bar when nothing drains
};

// The content's drain per second.
constexpr float kShippedDrain = 0.35f;

class FastTapTest : public ::testing::TestWithParam<FastTap> {
protected:
    // Makes one tap and steps the scene far enough for the game to read it, so calls can follow
    // one another in a loop.
    static void TapOnce(FightRig& fight, TapPattern pattern) {
        SceneHarness& h = fight.rig.h;
        switch (pattern) {
            case TapPattern::WithinFrame:
                h.Pointer().TapWithinFrame({600, 1300});
                h.Step();
                break;
            case TapPattern::HeldOneFrame: fight.Tap(); break;
            case TapPattern::ThreeFramesApart:
                h.Pointer().TapWithinFrame({600, 1300});
                // The two extra frames leave time to drain between taps: three frames at 0.35 per
                // second take about 0.0175, well under one normal step of 0.09.
                h.Step(3);
                break;
        }
    }
};

TEST_P(FastTapTest, ABarThatATapFilledLaunches) {
    const FastTap& c = GetParam();
    Armed armed(HeroType::HeroHulk, c.dropSpeed);
    armed.fight.rig.powerBar->valueStep = c.valueStep;
    int taps = 0;
    // The cap of 200 ends the loop if the bar never launches, so the test fails with the fill in
    // its message instead of hanging.
    while (armed.move->launches == 0 && taps < 200) {
        TapOnce(armed.fight, c.pattern);
        ++taps;
    }
    ASSERT_EQ(armed.move->launches, 1) << "the fill is stuck at " << armed.fight.Fill();
    if (c.dropSpeed == 0) EXPECT_EQ(taps, c.tapsWithoutDrain);
    else EXPECT_GE(taps, c.tapsWithoutDrain);
    // A press and release read in the same poll must still charge the move once, so the charges
    // match the taps one for one.
    EXPECT_EQ(static_cast<int>(armed.move->charges.size()), taps) << "every tap counts";
    EXPECT_FALSE(armed.fight.rig.powerBar->canTap);
    EXPECT_EQ(armed.fight.rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, FastTapTest,
    ::testing::Values(
        FastTap{"WithinFrame", TapPattern::WithinFrame, 0, BonusFastTap::kNormalStep, 12},
        FastTap{"WithinFrameDraining", TapPattern::WithinFrame, kShippedDrain, BonusFastTap::kNormalStep, 12},
        FastTap{"WithinFrameFast", TapPattern::WithinFrame, 0, BonusFastTap::kFastStep, 6},
        FastTap{"WithinFrameFastDraining", TapPattern::WithinFrame, kShippedDrain, BonusFastTap::kFastStep, 6},
        FastTap{"HeldOneFrame", TapPattern::HeldOneFrame, 0, BonusFastTap::kNormalStep, 12},
        FastTap{"HeldOneFrameDraining", TapPattern::HeldOneFrame, kShippedDrain, BonusFastTap::kNormalStep, 12},
        FastTap{"HeldOneFrameFast", TapPattern::HeldOneFrame, 0, BonusFastTap::kFastStep, 6},
        FastTap{"HeldOneFrameFastDraining", TapPattern::HeldOneFrame, kShippedDrain, BonusFastTap::kFastStep, 6},
        FastTap{"ThreeFramesApart", TapPattern::ThreeFramesApart, 0, BonusFastTap::kNormalStep, 12},
        FastTap{"ThreeFramesApartDraining", TapPattern::ThreeFramesApart, kShippedDrain, BonusFastTap::kNormalStep,
                12},
        FastTap{"ThreeFramesApartFast", TapPattern::ThreeFramesApart, 0, BonusFastTap::kFastStep, 6},
        FastTap{"ThreeFramesApartFastDraining", TapPattern::ThreeFramesApart, kShippedDrain,
                BonusFastTap::kFastStep, 6}),
    CaseName());

// The push is measured in frames after the launch frame. Zero means that the boss already counts
// as killed within the launch frame itself.
struct KnockBack {
    const char* name;
    HeroType hero;
    int framesToPush;
};

class KnockBackTest : public ::testing::TestWithParam<KnockBack> {};

TEST_P(KnockBackTest, BossIsPushedAtTheHerosMoment) {
    const KnockBack& c = GetParam();
    Armed armed(c.hero);
    DataManager& data = *armed.fight.rig.data;
    PowerBar& bar = *armed.fight.rig.powerBar;
    // With a step of 1, a single AddValue fills the bar, so no taps are needed to reach the
    // launch.
    bar.valueStep = 1;
    bar.AddValue();
    armed.fight.rig.h.Step();  // the launch frame
    ASSERT_EQ(armed.move->launches, 1);
    EXPECT_EQ(data.GetBossesKilled(), c.framesToPush == 0 ? 1 : 0);
    if (c.framesToPush > 0) {
        // For 36 frames this stops at the 35th after the launch, when the boss must still stand.
        // The next two steps reach the 37th, which leaves one frame of slack around the expected
        // moment.
        armed.fight.rig.h.Step(c.framesToPush - 1);
        EXPECT_EQ(data.GetBossesKilled(), 0);
        armed.fight.rig.h.Step(2);
        EXPECT_EQ(data.GetBossesKilled(), 1);
    }
    EXPECT_FALSE(armed.fight.rig.game->menuGame->tapText->Owner().ActiveSelf());
    EXPECT_EQ(armed.fight.rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Heroes, KnockBackTest,
                         ::testing::Values(KnockBack{"FlashAtOnce", HeroType::HeroFlash, 0},
                                           KnockBack{"HulkLater", HeroType::HeroHulk, 36},
                                           KnockBack{"HarleyLater", HeroType::HeroHarley, 36}),
                         CaseName());

TEST(PowerBar, PortalPlatformRisesThreeAndAHalfSecondsAfterTheLaunch) {
    Armed armed;
    FightRig& fight = armed.fight;
    PowerBar& bar = *fight.rig.powerBar;
    bar.valueStep = 1;
    bar.AddValue();
    fight.rig.h.Step();
    // Read after the launch frame, so the comparison below shows that the platform has not moved
    // during the whole wait.
    const Vec3 down = fight.portals->Position();
    fight.rig.h.Step(209);  // 3.5 s less a frame after the launch frame
    EXPECT_EQ(fight.portals->Position(), down);
    EXPECT_TRUE(fight.rig.game->menuGame->powerBarGm->ActiveSelf());
    // Two seconds cover the end of the wait and the whole rise. By then the platform rests exactly
    // at its upper mark, the bar is hidden and the runner moves again.
    fight.rig.h.StepSeconds(2);
    EXPECT_EQ(fight.portals->Position(), fight.portalsUp->Position());
    EXPECT_FALSE(fight.rig.game->menuGame->powerBarGm->ActiveSelf());
    EXPECT_TRUE(fight.rig.runner->isMoving);
    EXPECT_EQ(fight.rig.h.Errors(), 0);
}

}  // namespace
}  // namespace evo::test
