// Skin palettes follow the animator: the clip named as its state, and a
// cross-fade from the state it left.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/backend/gles3/skin_palettes.h"
#include "engine/core/scene.h"
#include "engine/render/glb_reader.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/engine/render/glb_edit.h"

namespace evo {
namespace {

// The state name is the only link to a clip, so "Bend" has to match the clip's name in the model.
// Bend has no transition out and does not loop, so the pose comes to rest at the clip's end.
constexpr const char* kBendController = R"({
  "type": "AnimatorController",
  "parameters": [ { "name": "Bend", "type": "Bool" } ],
  "states": [ { "name": "Idle" }, { "name": "Bend", "length": 1, "loop": false } ],
  "transitions": [ { "from": "Idle", "to": "Bend", "duration": 0.5,
                     "conditions": [ { "parameter": "Bend", "mode": "If" } ] } ]
})";

// Where the tip's joint puts the top of the bar (file y 2.5) this frame.
Vec3 TopOf(const SkinPalettes::Skin& skin) { return Vec3(skin.palette[1] * Vec4(0, 2.5f, 0, 1)); }

// The animator sits on Body and the renderer on its child, so a palette comes out right only if
// the renderer's skin is matched to an animator above it.
class SkinPalettesTest : public ::testing::Test {
protected:
    SkinPalettesTest() {
        SceneObject& body = scene.CreateObject("Body");
        animator = &body.AddComponent<Animator>();
        animator->SetController(controller.get());
        renderer = &scene.CreateObject("Mesh", &body).AddComponent<SkinnedMeshRenderer>();
        renderer->SetModel(model.get());
    }
    // Rebuilds the palettes from the render system but advances no time, so repeated calls between
    // two steps read the same pose.
    const SkinPalettes::Skin& Update() {
        palettes.Update(render);
        const SkinPalettes::Skin* skin = palettes.For(*renderer);
        EXPECT_NE(skin, nullptr);
        return *skin;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(0.1f);
    }

    // Model and controller are declared before the scene, so they are destroyed after it: the
    // components hold plain pointers to both.
    std::unique_ptr<Model> model =
        ReadGlb("bent_bar.glb", test::ReadBytes(EVO_SOURCE_DIR "/tests/engine/render/fixtures/bent_bar.glb"));
    std::unique_ptr<AnimatorController> controller = AnimatorController::FromJson("Bend", kBendController);
    Scene scene;
    RenderSystem& render = scene.AddSystem<RenderSystem>();
    AnimatorSystem& animators = scene.AddSystem<AnimatorSystem>();
    Animator* animator = nullptr;
    SkinnedMeshRenderer* renderer = nullptr;
    SkinPalettes palettes;
};

TEST_F(SkinPalettesTest, AStateWithItsClipBendsTheBarAndCrossFadesIntoIt) {
    Step(1);
    EXPECT_EQ(Update().joints, 2u);
    EXPECT_NEAR(TopOf(Update()).x, 0, 1e-4f) << "Idle keeps the bar straight";

    animator->SetBool("Bend", true);
    // This tick takes the transition; the two that follow carry the fade on.
    Step(1);
    ASSERT_EQ(animator->CurrentStateName(), "Bend");
    Step(2);
    // 0.2 s into a 0.5 s fade of a clip 0.2 s in: partly bent, less than the clip alone.
    const float fading = TopOf(Update()).x;
    EXPECT_GT(fading, 0.01f);
    // Twenty ticks are 2 s, longer than both the 0.5 s fade and the 1 s clip.
    Step(20);
    EXPECT_NEAR(TopOf(Update()).x, 1, 1e-3f) << "the clip ends a quarter turn over, and holds";
    EXPECT_LT(fading, TopOf(Update()).x);
}

TEST_F(SkinPalettesTest, WithoutAModelOrWhenHiddenThereIsNoPalette) {
    Step(1);
    // Shows that a palette exists first, so the null below means it was withdrawn.
    Update();
    renderer->Owner().SetActive(false);
    palettes.Update(render);
    EXPECT_EQ(palettes.For(*renderer), nullptr);
    // Shown again before the model goes, so the second null can only come from the missing model.
    renderer->Owner().SetActive(true);
    renderer->SetModel(nullptr);
    palettes.Update(render);
    EXPECT_EQ(palettes.For(*renderer), nullptr);
}

}  // namespace
}  // namespace evo
