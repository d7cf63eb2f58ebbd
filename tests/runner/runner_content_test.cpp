// The runner's authored content loads and wires what the scripts expect: one
// body per hero kind in HeroType order, every body on the body controller with
// the animation parameters the scripts set, the bubble and the badge; and the
// camera rig's pivot and camera.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/text_label.h"
#include "runner/character_animator.h"
#include "runner/hero_hulk.h"
#include "tests/runner/runner_rig.h"

namespace evo::test {
namespace {

// Uses the plain harness and not RunnerRig, because the rig builds its runner in code and would
// not touch the authored prefab. No frame is stepped, so the checks see the references as they
// were loaded.
TEST(RunnerContent, TheRunnerPrefabHoldsEveryBodyInHeroTypeOrder) {
    SceneHarness h(EVO_SOURCE_DIR "/content");
    SceneObject& object = h.Spawn("Runner/Runner");
    const Character& runner = *object.GetComponent<Character>();
    // These two are assertions that stop the test, since the loop indexes both lists with one
    // counter and a fixed index is read further down.
    ASSERT_EQ(runner.allHeros.size(), EnumNames<HeroType>::names.size());
    ASSERT_EQ(runner.startingMats.size(), runner.allHeros.size());
    for (std::size_t i = 0; i < runner.allHeros.size(); ++i) {
        const Hero& hero = *runner.allHeros[i];
        // A hero kind is used directly as an index into allHeros, as RunnerRig::Body does, so a
        // body in the wrong slot would be taken for another hero.
        EXPECT_EQ(static_cast<std::size_t>(hero.heroType), i) << hero.Owner().Name();
        EXPECT_TRUE(hero.levelHolderPos) << hero.Owner().Name();
        const Animator& animator = *hero.animator->characterAnimator;
        const AnimatorController& controller = *animator.Controller();
        // ParameterIndex gives a negative number for an unknown name, so each check fails on a
        // parameter that is missing or spelled differently in the controller.
        for (const char* parameter : {"Moving", "Swimming", "Start", "Swim", "Land", "Fly", "Fire", "Tripping",
                                      "Dancing", "Die", "Punching", "Dash"}) {
            EXPECT_GE(controller.ParameterIndex(parameter), 0) << parameter;
        }
        EXPECT_TRUE(runner.startingMats[i]) << "startingMats[" << i << "]";
    }
    // Index 6 is HeroSharkMan, given the order checked in the loop. That body shares the HeroHulk
    // script and is told apart by its water jet, which is why the effect is checked here.
    const auto* shark = runner.allHeros[6]->Owner().GetComponent<HeroHulk>();
    ASSERT_NE(shark, nullptr) << "the SharkMan body is a HeroHulk";
    EXPECT_TRUE(shark->waterJetFx);
    ASSERT_TRUE(runner.bubbleCharacter);
    // The bubble keeps one starting material for each hero body, so the two lists have to grow
    // together.
    EXPECT_EQ(runner.bubbleCharacter->startingMats.size(), runner.allHeros.size());
    EXPECT_TRUE(runner.bubbleCharacter->smr);
    ASSERT_TRUE(runner.levelHolder);
    EXPECT_TRUE(runner.levelHolder->tLevel);
    EXPECT_TRUE(runner.evolveVfxPos);
    // RunnerRig sets the same flag by hand. Without it in the prefab, the authored runner would
    // differ from the one the other tests drive.
    EXPECT_TRUE(runner.testing) << "the scene switch of the forward motion";
}

TEST(RunnerContent, TheCameraRigPutsTheCameraUnderThePivot) {
    SceneHarness h(EVO_SOURCE_DIR "/content");
    SceneObject& object = h.Spawn("Runner/CameraRig");
    const Cam& cam = *object.GetComponent<Cam>();
    ASSERT_TRUE(cam.lookAtPlayer);
    ASSERT_TRUE(cam.qzCamera);
    // Compares object addresses, so the camera must be a direct child of this very pivot, and a
    // deeper nesting fails.
    EXPECT_EQ(cam.qzCamera->Owner().Parent(), &cam.lookAtPlayer->Owner());
    // With the pivot at the origin, the camera's world position equals its distance from the
    // pivot. A pivot at z = 2 would add 2 to the offset.
    EXPECT_EQ(cam.lookAtPlayer->Position(), Vec3(0, 0, 0)) << "the camera's world position becomes its offset";
}

}  // namespace
}  // namespace evo::test
