// The run clip's feet on the shipped content: at every stage of every hero kind
// the body's animator plays the run at the pace its ground speed and size ask,
// so the feet neither skate nor scramble.

#include <gtest/gtest.h>

#include <cmath>

#include "core/qz_behaviour.h"
#include "engine/anim/animator.h"
#include "runner/bubble_character.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "runner/player.h"
#include "tests/core/case_name.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// Ground covered by the run clip's feet per second at playback speed 1 and body scale 1.
constexpr float kStridePace = 3.5f;
// The measuring window: a whole number of physics steps at the rig's frame rate.
constexpr int kFrames = 30;

struct StrideCase {
    const char* name;
    HeroType kind;
    int stage;  // 0 the ghost, 1 the bubble, 2..4 the kind's forms
};

class RunStride : public ::testing::TestWithParam<StrideCase> {};

TEST_P(RunStride, FeetKeepPaceWithTheGround) {
    const StrideCase& c = GetParam();
    MainSceneRig rig;
    rig.Tick(10);
    rig.Click("Canvas/MenuHome/Play");
    Character& runner = *QZBehaviour::PLAYER->character;
    if (c.stage == 1) runner.EvolveToBubble();
    if (c.stage >= 2) {
        Hero& hero = *runner.allHeros[static_cast<std::size_t>(c.kind)];
        if (c.stage == 2) hero.FirstEvolve();
        else if (c.stage == 3) hero.SecondEvolve();
        else hero.ThirdEvolve();
    }
    rig.Tick(3);

    const Transform& body = c.stage == 1 ? runner.bubbleCharacter->GetTransform() : runner.currentHero->GetTransform();
    const Animator& animator = *runner.animator->characterAnimator;
    ASSERT_EQ(animator.CurrentState()->name, "Run");
    const Vec3 from = rig.RunnerAt();
    rig.Tick(kFrames);
    const Vec3 to = rig.RunnerAt();
    const float ground = std::hypot(to.x - from.x, to.z - from.z) / (kFrames * MainSceneRig::kFrame);
    ASSERT_GT(ground, 0) << "the runner runs";
    const float feet = kStridePace * body.LossyScale().y * animator.Speed() * animator.CurrentState()->speed;
    EXPECT_NEAR(feet / ground, 1, 0.03f) << "feet " << feet << " units/s on ground at " << ground << " units/s";
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Stages, RunStride,
    ::testing::Values(StrideCase{"Ghost", HeroType::HeroGhost, 0}, StrideCase{"Bubble", HeroType::HeroGhost, 1},
                      StrideCase{"GhostForm1", HeroType::HeroGhost, 2}, StrideCase{"GhostForm2", HeroType::HeroGhost, 3},
                      StrideCase{"GhostForm3", HeroType::HeroGhost, 4}, StrideCase{"FlashForm1", HeroType::HeroFlash, 2},
                      StrideCase{"FlashForm2", HeroType::HeroFlash, 3}, StrideCase{"FlashForm3", HeroType::HeroFlash, 4},
                      StrideCase{"HulkForm1", HeroType::HeroHulk, 2}, StrideCase{"HulkForm2", HeroType::HeroHulk, 3},
                      StrideCase{"HulkForm3", HeroType::HeroHulk, 4},
                      // The second form flies: no run to pace.
                      StrideCase{"IronManForm1", HeroType::HeroIronMan, 2},
                      StrideCase{"IronManForm3", HeroType::HeroIronMan, 4},
                      StrideCase{"HarleyForm1", HeroType::HeroHarley, 2},
                      StrideCase{"HarleyForm2", HeroType::HeroHarley, 3},
                      StrideCase{"HarleyForm3", HeroType::HeroHarley, 4},
                      StrideCase{"IceGirlForm1", HeroType::HeroIceGirl, 2},
                      StrideCase{"IceGirlForm2", HeroType::HeroIceGirl, 3},
                      StrideCase{"IceGirlForm3", HeroType::HeroIceGirl, 4},
                      StrideCase{"SharkManForm1", HeroType::HeroSharkMan, 2},
                      StrideCase{"SharkManForm2", HeroType::HeroSharkMan, 3},
                      StrideCase{"SharkManForm3", HeroType::HeroSharkMan, 4},
                      StrideCase{"SilverSurferForm1", HeroType::HeroSilverSurfer, 2},
                      StrideCase{"SilverSurferForm2", HeroType::HeroSilverSurfer, 3},
                      StrideCase{"SilverSurferForm3", HeroType::HeroSilverSurfer, 4}),
    CaseName());

}  // namespace
}  // namespace evo::test
