// The arena's decision at the moment of entry, through the frame loop.

#include <gtest/gtest.h>

#include "fight/flash_tornado.h"
#include "fight/hulk_punch.h"
#include "tests/core/case_name.h"
#include "tests/fight/fight_rig.h"

namespace evo::test {
namespace {

// With the boss at level 21 the cases enter at 20, 21 and 26. A tie counts as a fight, so only the
// first one loses.
struct Decision {
    const char* name;
    int heroLevel;
    bool fights;
};

class FightDecisionTest : public ::testing::TestWithParam<Decision> {};

TEST_P(FightDecisionTest, LevelAgainstBossDecidesTheFight) {
    const Decision& c = GetParam();
    FightRig fight(HeroType::HeroHulk);
    // The move and its props are in place before Enter, because entering the arena is what starts
    // the fight with whatever move the hero carries.
    fight.Give<HulkPunch>([&](HulkPunch& move) {
        move.animator = &fight.rig.BodyAnimator(HeroType::HeroHulk);
        move.chargeEffect = &fight.Prop("Aura").AddComponent<ParticleSystem>();
        move.floorWindEffect = &fight.Prop("Wind").AddComponent<ParticleSystem>();
    });
    fight.Enter(c.heroLevel);
    Character& runner = *fight.rig.runner;
    // Enter runs no frame after the arena's set-up, so the checks up to the bar's see what the
    // set-up did at once, not the work of a later update.
    EXPECT_FALSE(runner.isMoving);
    EXPECT_FALSE(runner.canRotate);
    const Vec3 placed = runner.GetTransform().Position();
    EXPECT_FLOAT_EQ(placed.x, kFightSpot.x);
    EXPECT_FLOAT_EQ(placed.z, kFightSpot.z);
    EXPECT_EQ(fight.rig.powerBar->canTap, c.fights);

    // The strike comes a second after the entry, the lost run a second after the strike.
    fight.rig.h.StepSeconds(2.1f);
    // 2.1 seconds is just past the one second to the strike plus the one second to the loss. In
    // the fighting cases nobody taps, and the run simply goes on.
    EXPECT_EQ(fight.rig.game->state(), c.fights ? States::Playing : States::Lose);
    EXPECT_EQ(fight.rig.h.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, FightDecisionTest,
                         ::testing::Values(Decision{"OneBelowLoses", kBossLevel - 1, false},
                                           Decision{"EqualWins", kBossLevel, true},
                                           Decision{"AboveWins", kBossLevel + 5, true}),
                         CaseName());

TEST(FightBox, LostFightShowsNoBarAndIsIgnoredTheSecondTime) {
    FightRig fight(HeroType::HeroHulk);
    fight.Enter(kBossLevel - 1);
    // A second contact in the same run must not schedule a second strike.
    fight.arena->SetUpFigthScene();
    // The loss is due 2 seconds after the entry, so the run is checked on both sides of it, at 1.9
    // and at 2.1 seconds.
    fight.rig.h.StepSeconds(1.9f);
    EXPECT_EQ(fight.rig.game->state(), States::Playing);
    fight.rig.h.StepSeconds(0.2f);
    EXPECT_EQ(fight.rig.game->state(), States::Lose);
    EXPECT_FALSE(fight.rig.powerBar->canTap);
    EXPECT_TRUE(fight.arena->isTriggered());
    EXPECT_EQ(fight.rig.h.Errors(), 0);
}

TEST(FightBox, FlashFightsFromItsOwnSpotInsideItsTornado) {
    FightRig fight(HeroType::HeroFlash);
    FlashTornado& move = fight.Give<FlashTornado>();
    fight.Enter(kBossLevel);
    const Vec3 placed = fight.rig.runner->GetTransform().Position();
    // Flash stands at his own spot while the tornado stands at the fight spot, 3 units to the side
    // and 2 ahead of him. That distance is the radius he circles at.
    EXPECT_FLOAT_EQ(placed.x, kFlashSpot.x);
    EXPECT_FLOAT_EQ(placed.y, 0.5f);  // the rig's running height
    EXPECT_FLOAT_EQ(placed.z, kFlashSpot.z);
    ASSERT_NE(move.tornado, nullptr);
    EXPECT_EQ(move.tornado->Position(), kFightSpot);
    EXPECT_TRUE(move.canRotate);
    EXPECT_EQ(fight.rig.h.Errors(), 0);
}

}  // namespace
}  // namespace evo::test
