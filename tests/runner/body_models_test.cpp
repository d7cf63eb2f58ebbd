// The runner's bodies as models: each body starts the run in its first model
// and shows the form of each stage, bigger at each, and leans into a turn
// through its clips.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "tests/runner/runner_rig.h"

namespace evo::test {
namespace {

// Checks the content of each hero in the runner's list. A body changes from its start model to its
// evolution model during a run while the same animator controller drives it, so each state name
// needs a clip in both models. A state missing from one of them would leave that form without its
// animation.
TEST(BodyModels, EveryBodyStartsInItsFirstModelWithAClipForEachState) {
    SceneHarness h(EVO_SOURCE_DIR "/content");
    const Character& runner = *h.Spawn("Runner/Runner").GetComponent<Character>();
    for (const Ref<Hero>& ref : runner.allHeros) {
        const Hero& hero = *ref;
        ASSERT_TRUE(hero.bodyRenderer) << hero.Owner().Name();
        const SkinnedMeshRenderer& body = *hero.bodyRenderer;
        EXPECT_EQ(body.GetModel(), hero.startModel) << hero.Owner().Name();
        ASSERT_NE(body.GetMesh(), nullptr) << hero.Owner().Name();
        // Three parts, as many as `evoSizes` has components: one for each evolved form.
        ASSERT_EQ(hero.evoParts.size(), 3u);
        for (const std::string& part : hero.evoParts) EXPECT_NE(hero.evoModel->FindPart(part), nullptr) << part;
        for (const AnimatorState& state : hero.animator->characterAnimator->Controller()->States()) {
            EXPECT_NE(body.GetModel()->FindClip(state.name), nullptr) << hero.Owner().Name() << " " << state.name;
            EXPECT_NE(hero.evoModel->FindClip(state.name), nullptr) << hero.Owner().Name() << " " << state.name;
        }
    }
}

// The components x, y and z of `evoSizes` are the sizes of the first, second and third form. The
// comparison is strict, so two equal sizes fail as well.
TEST(BodyModels, EachKindsFormsGrowStageByStage) {
    SceneHarness h(EVO_SOURCE_DIR "/content");
    const Character& runner = *h.Spawn("Runner/Runner").GetComponent<Character>();
    for (const Ref<Hero>& ref : runner.allHeros) {
        const Vec3& sizes = ref->evoSizes;
        EXPECT_LT(sizes.x, sizes.y) << ref->Owner().Name() << "'s second form is no bigger than its first";
        EXPECT_LT(sizes.y, sizes.z) << ref->Owner().Name() << "'s third form is no bigger than its second";
    }
}

TEST(BodyModels, ABodyLeansIntoATurnAndComesBackUpright) {
    SceneHarness h(EVO_SOURCE_DIR "/content");
    const Character& runner = *h.Spawn("Runner/Runner").GetComponent<Character>();
    // The list is indexed by the enum's value, so the order of the heroes in the runner's content
    // must match the order of HeroType.
    Hero& flash = *runner.allHeros[static_cast<std::size_t>(HeroType::HeroFlash)];
    flash.Owner().SetActive(true);
    CharacterAnimator& body = *flash.animator;
    body.RunAnim();
    h.Step(2);
    const Animator& animator = *body.characterAnimator;
    ASSERT_EQ(animator.CurrentState()->name, "Run");
    body.RotateSurfer(1, 0.2f);
    h.Step(2);
    EXPECT_EQ(animator.CurrentState()->name, "LeanRight");
    body.RotateSurfer(-1, 0.2f);
    // One frame more than the other changes get, because the animator goes from LeanRight back to
    // Run before it enters LeanLeft.
    h.Step(3);
    EXPECT_EQ(animator.CurrentState()->name, "LeanLeft") << "through the run, to the other side";
    body.RotateSurfer(0, 0.2f);
    h.Step(2);
    EXPECT_EQ(animator.CurrentState()->name, "Run");
}

}  // namespace
}  // namespace evo::test
