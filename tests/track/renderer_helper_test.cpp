/*
 * Checks the renderer helper's colour scaling, its search for 3D renderers, and its colour and
 * emission blinks. The blink tests share a fixture that gives one mesh renderer a dark grey
 * material and then watch the renderer's own copy of it while the scene is stepped by fractions of
 * a second. The sampling times follow from the length of a blink and the number of flashes, so
 * changing one argument means working out the times again.
 */
#include "track/renderer_helper.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/track/toolkit_scene.h"

namespace evo::test {
namespace {

// Brightness is the mean of red, green and blue. Pure red has a mean of 1/3, so asking for 2
// multiplies by 6 and gives a red of 6; results are not clamped to 1. The third case already has
// the mean it asks for, 0.4, and stays as it was.
TEST(IntensifyColor, ScalesToTheAskedMeanBrightnessAndKeepsAlpha) {
    struct Case {
        Color in;
        float intensity;
        Color out;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 0.3f}, 1, {1, 1, 1, 0.3f}},
        {{1, 0, 0, 1}, 2, {6, 0, 0, 1}},
        {{0.2f, 0.4f, 0.6f, 1}, 0.4f, {0.2f, 0.4f, 0.6f, 1}},
        // Black has no hue to scale: grey of that brightness, never a division by zero.
        {{0, 0, 0, 0.5f}, 3, {3, 3, 3, 0.5f}},
    };
    for (const Case& c : cases) {
        const Color got = RendererHelper::IntensifyColor(c.in, c.intensity);
        EXPECT_NEAR(got.r, c.out.r, 1e-5f);
        EXPECT_NEAR(got.g, c.out.g, 1e-5f);
        EXPECT_NEAR(got.b, c.out.b, 1e-5f);
        EXPECT_EQ(got.a, c.out.a);
    }
}

class BlinkTest : public ::testing::Test {
protected:
    // The shared material must be set before GetMaterial is called, because that call gives the
    // renderer its own copy, and this copy is what the blinks change.
    BlinkTest() {
        start_.SetColor({0.2f, 0.2f, 0.2f, 1});
        renderer = &t.h.scene.CreateObject("Hero").AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(&start_);
        material = renderer->GetMaterial().Get();
    }

    ToolkitScene t;
    Material start_;
    MeshRenderer* renderer = nullptr;
    Material* material = nullptr;
};

TEST_F(BlinkTest, RendererListKeepsOnlyActiveMeshAndSkinnedRenderersInOrder) {
    Scene& scene = t.h.scene;
    SceneObject& root = renderer->Owner();
    SceneObject& skin = scene.CreateObject("Skin", &root);
    auto& skinned = skin.AddComponent<SkinnedMeshRenderer>();
    scene.CreateObject("Logo", &root).AddComponent<SpriteRenderer>();
    scene.CreateObject("Trail", &root).AddComponent<LineRenderer>();
    SceneObject& hidden = scene.CreateObject("Hidden", &root);
    hidden.AddComponent<MeshRenderer>();
    hidden.SetActive(false);

    // The list starts with an old entry to prove that the search replaces its contents: appending
    // would leave the skinned renderer in it twice.
    std::vector<Renderer*> found{&skinned};
    RendererHelper::Get3DRenderers(root.GetTransform(), found);
    EXPECT_EQ(found, (std::vector<Renderer*>{renderer, &skinned}));
    // With the flag set, the hidden mesh renderer joins the two active ones, while the sprite and
    // the line stay out.
    RendererHelper::Get3DRenderers(root.GetTransform(), found, true);
    EXPECT_EQ(found.size(), 3u);
}

TEST_F(BlinkTest, ColourBlinkFlashesAndReturnsToTheStart) {
    RendererHelper::BlinkColor(*renderer, {1, 0, 0, 1}, 1, 2);
    // Two blinks in one second: at the target after a quarter, back at the start after a half.
    t.h.StepSeconds(0.125f);
    EXPECT_GT(material->GetColor().r, 0.5f);
    t.h.StepSeconds(0.375f);
    EXPECT_NEAR(material->GetColor().r, 0.2f, 0.08f);
    // This brings the total to 1.1 seconds, past the end of the blink, so the colour must now
    // match exactly and not just within a tolerance.
    t.h.StepSeconds(0.6f);
    EXPECT_EQ(material->GetColor(), (Color{0.2f, 0.2f, 0.2f, 1}));
    // Only this renderer's own copy blinked.
    EXPECT_EQ(start_.GetColor(), (Color{0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(BlinkTest, ANewBlinkStartsFromTheEndOfTheOneStillRunning) {
    RendererHelper::BlinkColor(*renderer, {1, 0, 0, 1}, 1, 1);
    t.h.StepSeconds(0.25f);
    ASSERT_GT(material->GetColor().r, 0.5f);
    RendererHelper::BlinkColor(*renderer, {0, 0, 1, 1}, 1, 1);
    // The running blink is finished at once, not merely stopped. Otherwise the half-red colour of
    // that moment would become the new start, and the material would return to it at the end.
    EXPECT_EQ(material->GetColor(), (Color{0.2f, 0.2f, 0.2f, 1}));
    t.h.StepSeconds(0.25f);
    // Halfway to blue, red has gone from 0.2 to 0.1 and blue from 0.2 to 0.6.
    EXPECT_NEAR(material->GetColor().r, 0.2f * 0.5f, 0.05f);
    EXPECT_GT(material->GetColor().b, 0.5f);
    t.h.StepSeconds(1);
    EXPECT_EQ(material->GetColor(), (Color{0.2f, 0.2f, 0.2f, 1}));
}

TEST_F(BlinkTest, EmissionBlinkLightsUpAndSwitchesEmissionOffAtTheEnd) {
    const Color before = material->GetColor(kEmissionColorProperty);
    RendererHelper::BlinkEmission(*renderer, {1, 0, 0, 1}, 0.5f, 1, 1);
    t.h.StepSeconds(0.125f);
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    // Plain red would peak at 1, so a higher value shows that the emission colour is brightened
    // beyond the colour passed in.
    EXPECT_GT(material->GetColor(kEmissionColorProperty).r, 1);
    // At 0.625 seconds the half-second blink is over.
    t.h.StepSeconds(0.5f);
    EXPECT_FALSE(material->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(material->GetColor(kEmissionColorProperty), before);
}

}  // namespace
}  // namespace evo::test
