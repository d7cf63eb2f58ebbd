// The level and its evolution stages, through the real frame loop: thresholds
// (0, 10, 20, 30, 40), the IronMan as the run's hero kind.

#include <gtest/gtest.h>

#include <string>

#include "engine/tween/tween_engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/physics/rigid_body.h"
#include "runner/hero_iron_man.h"
#include "tests/core/case_name.h"
#include "tests/runner/runner_rig.h"

namespace evo::test {
namespace {

// One level change and the state expected after it. `stage` is the expected `levelPalier`; the
// three flags are independent of one another, since a form can have its props without flying.
struct StageCase {
    const char* name;
    int from;
    int to;
    int stage;
    bool bubbleShown;
    bool flying;
    bool propsShown;
};

class StageRule : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageRule, RunsOnlyTheTargetStageEntry) {
    const StageCase& c = GetParam();
    RunnerRig rig(HeroType::HeroIronMan);
    rig.Play();
    rig.SetLevel(c.from);
    // Lets the starting stage take effect first, so that the second SetLevel is a real change from
    // `from` to `to`.
    rig.h.Step(2);

    rig.SetLevel(c.to);
    rig.h.Step(30);

    Character& runner = *rig.runner;
    EXPECT_EQ(runner.levelPalier, c.stage);
    EXPECT_EQ(rig.badge->iHolder->GetColor(), kStageColors[c.stage]);
    EXPECT_EQ(runner.IsBubblecharacter(), c.bubbleShown);
    EXPECT_EQ(runner.rbCharacter()->IsKinematic(), c.flying) << "only the second form takes off";
    auto& ironMan = *rig.Body(HeroType::HeroIronMan).GetComponent<HeroIronMan>();
    EXPECT_EQ(ironMan.ironManProps[0]->ActiveSelf(), c.propsShown);
    // Stages 2, 3 and 4 are the hero's three forms, so the size and speed tables are indexed by
    // stage - 2: stage 4 reads entry 2. Stages 0 and 1 show the ghost and the bubble and have no
    // entry in them.
    if (c.stage >= 2) {
        EXPECT_EQ(runner.currentHero.Get(), &ironMan);
        const float size = kHeroSizes[c.stage - 2];
        EXPECT_FLOAT_EQ(ironMan.GetTransform().LocalScale().x, size);
        EXPECT_FLOAT_EQ(runner.characterSpeed, kHeroSpeeds[c.stage - 2]);
        EXPECT_FALSE(rig.Body(HeroType::HeroGhost).ActiveSelf());
    }
    EXPECT_EQ(rig.h.Errors(), 0);
}

// Going up, the stage is the number of thresholds above 0 that the level has reached. Level 35 has
// passed 10, 20 and 30 and gives stage 3; level 20 gives stage 2, so a threshold belongs to the
// stage it opens.
INSTANTIATE_TEST_SUITE_P(
    Changes, StageRule,
    ::testing::Values(
        // A jump over three thresholds runs ThirdEvolve alone: props, no flight.
        StageCase{"Gate5To45", 5, 45, 4, false, false, true},
        StageCase{"Gate1To10", 1, 10, 1, true, false, false},
        StageCase{"Gate19To20", 19, 20, 2, false, false, false},
        StageCase{"Gate5To35", 5, 35, 3, false, true, true},
        // Falling back into the bubble's range shows the bubble again in C[1].
        StageCase{"Gate25To15", 25, 15, 1, true, false, false}),
    CaseName());

TEST(StageRule, AStayInTheStageGrowsTheBodyAndPlaysThePickupEffect) {
    RunnerRig rig(HeroType::HeroIronMan);
    rig.Play();
    rig.SetLevel(15);
    rig.h.Step(30);
    const float bubbleBefore = rig.bubble->GetTransform().LocalScale().x;
    const float sizeBefore = rig.runner->currentSize;

    // Level 5 is under the threshold of 10, yet the stage stays at 1: once shown, the bubble is
    // not given up for the ghost. The change therefore counts as a stay in the stage, and the body
    // grows by 0.15 although levels were lost.
    rig.SetLevel(5);  // below P[1]: the bubble stays
    rig.h.Step(30);

    EXPECT_EQ(rig.runner->levelPalier, 1);
    EXPECT_TRUE(rig.runner->IsBubblecharacter());
    EXPECT_FLOAT_EQ(rig.bubble->GetTransform().LocalScale().x, bubbleBefore + 0.15f);
    EXPECT_FLOAT_EQ(rig.runner->currentSize, sizeBefore + 0.15f);
    const auto effects = rig.EffectNames();
    ASSERT_FALSE(effects.empty());
    EXPECT_NE(effects.back().find("CollectHeroIronManDark"), std::string::npos) << effects.back();
}

struct GrowthCase {
    const char* name;
    int from;
    int change;
    bool grows;
};

// Growth within a stage depends on the level reached, not on the direction of the change. 31 - 1
// gives 30 and still grows, while 30 + 1 gives 31 and does not.
class GrowthLimit : public ::testing::TestWithParam<GrowthCase> {};

// Each case stays inside one stage: [20, 30) or [30, 40).
TEST_P(GrowthLimit, StopsAboveThirty) {
    const GrowthCase& c = GetParam();
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.SetLevel(c.from);
    rig.h.Step(30);
    Transform& body = rig.Body(HeroType::HeroFlash).GetTransform();
    const float before = body.LocalScale().x;
    const int stage = rig.runner->levelPalier;

    rig.runner->AddLevel(c.change, "");
    rig.h.Step(30);

    // A stage change would set a size of its own and make the growth check meaningless, so the
    // test stops if one happened.
    ASSERT_EQ(rig.runner->levelPalier, stage);
    EXPECT_FLOAT_EQ(body.LocalScale().x, c.grows ? before + 0.15f : before);
    const auto effects = rig.EffectNames();
    ASSERT_FALSE(effects.empty());
    EXPECT_NE(effects.back().find("CollectHeroFlashDark"), std::string::npos) << "the pickup effect plays either way";
}

INSTANTIATE_TEST_SUITE_P(Levels, GrowthLimit,
                         ::testing::Values(GrowthCase{"LossTo30", 31, -1, true}, GrowthCase{"GainTo31", 30, 1, false},
                                           GrowthCase{"GainTo29", 28, 1, true}),
                         CaseName());

TEST(StageRule, AStageChangePlaysTheEvolutionEffectOfTheMapsHeroKind) {
    RunnerRig rig(HeroType::HeroIronMan);
    rig.Play();
    // A run starts at level 1, so adding 9 reaches exactly 10 and enters the bubble stage.
    rig.runner->AddLevel(9, "+9");
    rig.h.Step();
    const auto effects = rig.EffectNames();
    // Exactly one effect: a stage change plays the evolution effect in place of the pickup effect,
    // not on top of it.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NE(effects[0].find("EvolveHeroIronManDark"), std::string::npos) << effects[0];
    EXPECT_FLOAT_EQ(rig.bubble->GetTransform().LocalScale().x, kBubbleScale);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, kBubbleSpeed);
}

TEST(LevelBadge, ShowsTheLevelWithItsSignAndAFloatingText) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    // 1 - 3 gives -2: the level has no floor at zero, and the badge prints the minus sign. The
    // floating text is the string passed in, not a number worked out from the change.
    rig.runner->AddLevel(-3, "-3");
    rig.h.Step();
    EXPECT_EQ(rig.badge->tLevel->GetText(), "LVL. -2");
    const auto& texts = rig.badge->floatingTextPos->Owner().Children();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back()->GetComponent<TextLabel>()->GetText(), "-3");
    EXPECT_FLOAT_EQ(texts.back()->GetTransform().LocalScale().x, LevelHolder::kFloatingTextScale);
}

TEST(LevelBadge, FollowsTheShownBodyAnchor) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.SetLevel(10);
    rig.h.Step();
    // In the bubble stage the badge is tied to the bubble's anchor, so a stage change must hand
    // the badge a new target or it would stay with a hidden body.
    EXPECT_EQ(rig.badge->target.Get(), rig.bubble->levelHolderPos.Get());
    const Vec3 anchor = rig.bubble->levelHolderPos->Position();
    const Vec3 at = rig.badge->GetTransform().Position();
    EXPECT_NEAR(at.y, anchor.y, 1e-4f);
    EXPECT_NEAR(at.z, anchor.z, 1e-4f);
}

TEST(ResetCharacter, StartsTheNextRunAtLevelOneInTheFirstColour) {
    RunnerRig rig(HeroType::HeroIronMan);
    rig.Play();
    // Level 35 is the flying form, which leaves the most to undo: a kinematic body, a raised hero,
    // a new colour and a new current hero.
    rig.SetLevel(35);
    rig.h.StepSeconds(1.1f);  // the take-off is over
    ASSERT_TRUE(rig.runner->rbCharacter()->IsKinematic());

    rig.game->SetState(States::Lose);
    rig.game->SetState(States::Home);
    rig.h.Step(2);

    Character& runner = *rig.runner;
    EXPECT_EQ(runner.characterLevel, 1);
    EXPECT_EQ(runner.levelPalier, 0);
    EXPECT_EQ(rig.badge->tLevel->GetText(), "LVL. 1");
    EXPECT_EQ(rig.badge->iHolder->GetColor(), kStageColors[0]);
    EXPECT_FALSE(runner.rbCharacter()->IsKinematic()) << "the flight of the last run is undone";
    // The take-off moves the hero inside its parent, so its local position must return to zero or
    // the next run would show it displaced.
    EXPECT_EQ(rig.Body(HeroType::HeroIronMan).GetTransform().LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(runner.currentHero.Get(), runner.allHeros[0].Get());
    EXPECT_TRUE(rig.Body(HeroType::HeroGhost).ActiveSelf());
    // Effects left over from the last run are removed too.
    EXPECT_TRUE(rig.EffectNames().empty());
}

}  // namespace
}  // namespace evo::test
