// A skinned model drawn by the GPU: the bar of fixtures/make_bent_bar.py stands
// straight in its idle state and, once its animator plays "Bend", its top half
// lies over to the right, where the camera's projection of the bent joint puts it.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/glb_reader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/engine/backend/fixture_scene.h"
#include "tests/engine/backend/offscreen_shot.h"
#include "tests/engine/render/glb_edit.h"

namespace evo {
namespace {

// The scene's layout and the pixel lookup in RedAt share this size; if they differed, a world
// point would be looked up at the wrong pixel.
constexpr Vec2 kBarScreen = test::OffscreenShot::kScreen;

// The transition starts from any state and gives no duration, unlike a cross-fade; the clip runs
// once for 0.5 s and then holds.
constexpr const char* kBendController = R"({
  "type": "AnimatorController",
  "parameters": [ { "name": "Bend", "type": "Trigger" } ],
  "states": [ { "name": "Idle" }, { "name": "Bend", "length": 0.5, "loop": false } ],
  "transitions": [ { "from": "*", "to": "Bend", "conditions": [ { "parameter": "Bend", "mode": "If" } ] } ]
})";

class SkinningShot : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        shot_ = test::OffscreenShot::Open(error);
        // The skip leaves SetUp at once and gtest then does not run the test body, so shot_ is
        // never used while null.
        if (!shot_) GTEST_SKIP() << "no display for GL tests (" << error << "); install xvfb with tools/setup.sh";
        Scene::BuildScope build(f_.scene);
        SceneObject& eye = f_.scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        // Level with the joint at height 1.5, so that point falls in the middle of the picture.
        eye.GetTransform().SetPosition({0, 1.5f, -6});
        eye.GetTransform().LookAt({0, 1.5f, 0});
        f_.camera = &eye.AddComponent<Camera>();
        f_.camera->SetBackgroundColor(test::PresentScene::kSky);
        SceneObject& body = f_.scene.CreateObject("Bar");
        animator_ = &body.AddComponent<Animator>();
        animator_->SetController(controller_.get());
        auto& renderer = f_.scene.CreateObject("Mesh", &body).AddComponent<SkinnedMeshRenderer>();
        renderer.SetModel(model_.get());
        // A white, unlit material adds no colour or shading of its own, so the red that RedAt
        // looks for has to come from the model.
        renderer.SetSharedMaterial(&f_.MakeMaterial(Color::White(), "Unlit/Color"));
    }

    // Whether the picture is the bar's red where the camera sees `world`.
    bool RedAt(Vec3 world) const {
        // Viewport coordinates run from 0 to 1 and are scaled to pixels: the point the camera
        // looks at, {0, 1.5, 0}, gives 0.5 on both axes and so the centre pixel.
        const Vec3 p = f_.camera->WorldToViewportPoint(world, kBarScreen.x / kBarScreen.y);
        const Color c = shot_->At({p.x * kBarScreen.x, p.y * kBarScreen.y});
        return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f;
    }

    // Declared first and so destroyed last, after the scene it has drawn.
    std::unique_ptr<test::OffscreenShot> shot_;
    std::unique_ptr<Model> model_ =
        ReadGlb("bent_bar.glb", test::ReadBytes(EVO_SOURCE_DIR "/tests/engine/render/fixtures/bent_bar.glb"));
    std::unique_ptr<AnimatorController> controller_ = AnimatorController::FromJson("Bend", kBendController);
    test::PresentScene f_{kBarScreen};
    Animator* animator_ = nullptr;
};

TEST_F(SkinningShot, TheBarBendsWhereItsClipTurnsTheTipJoint) {
    f_.Step(2);
    const FrameStats& straight = shot_->Shoot(f_.scene);
    EXPECT_EQ(straight.meshBatches, 1u);
    EXPECT_TRUE(RedAt({0, 2.3f, 0})) << "standing straight, the top is above the joint";
    // The same two points are checked in both poses with the answers swapped, so a bar that never
    // moved, or red everywhere, fails.
    EXPECT_FALSE(RedAt({0.7f, 1.5f, 0}));

    animator_->SetTrigger("Bend");
    // Has to run past the clip's 0.5 s, so that the picture shows the held end pose.
    f_.Step(60);
    shot_->Shoot(f_.scene);
    EXPECT_TRUE(RedAt({0.7f, 1.5f, 0})) << "bent, the top lies over to the right of the joint";
    EXPECT_FALSE(RedAt({0, 2.3f, 0}));
    EXPECT_TRUE(RedAt({0, 0.9f, 0})) << "the lower half stays where it was";
    // A failed EXPECT does not end the test, so the picture is saved for inspection even when a
    // colour check fails.
    EXPECT_TRUE(shot_->Save(std::string(EVO_SHOT_DIR "/skinned_bar.png")));
}

}  // namespace
}  // namespace evo
