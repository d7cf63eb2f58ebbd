/*
 * Draws the fixture scenes with the real renderer and checks the pixels read back. Each test
 * builds a PresentScene, steps it, calls Shoot and then examines the result; the colour tests
 * probe points computed from the same rect transforms and camera that place the objects. At reads
 * the last picture, so a changed scene must be shot again first. The last test reads frame and
 * upload counts in place of colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "tests/engine/backend/fixture_scene.h"
#include "tests/engine/backend/offscreen_shot.h"

namespace evo {
namespace {

using test::PresentScene;

constexpr int kWidth = test::OffscreenShot::kWidth, kHeight = test::OffscreenShot::kHeight;
constexpr Vec2 kScreen = test::OffscreenShot::kScreen;

// Draws through an offscreen shot and reads the picture back.
class Gles3Test : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        shot_ = test::OffscreenShot::Open(error);
        // Skipping in SetUp keeps the test body from running, so the tests may use shot_ without
        // checking it.
        if (!shot_) GTEST_SKIP() << "no display for GL tests (" << error << "); install xvfb with tools/setup.sh";
    }

    const FrameStats& Shoot(PresentScene& f) { return shot_->Shoot(f.scene); }
    Color At(Vec2 p) const { return shot_->At(p); }
    // Alpha is not compared: the shot reports it as 1 for each pixel.
    static void ExpectNear(const Color& got, const Color& want, float tolerance = 0.02f) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
    }
    static Rect ScreenRectOf(const Component& c) { return c.Owner().GetComponent<RectTransform>()->ScreenRect(kScreen); }

    std::unique_ptr<test::OffscreenShot> shot_;
};

TEST_F(Gles3Test, TheShowcaseIsDrawnWhereTheLayoutAndTheCameraPutIt) {
    PresentScene f(kScreen);
    f.BuildShowcase();
    f.Step(3);
    Shoot(f);

    // Not blank: sky, ground, shapes, UI.
    EXPECT_GT(shot_->DistinctColours(), 20u);
    ExpectNear(At({5, kHeight - 5.0f}), PresentScene::kSky);

    // The button and the badge where their rect transforms are.
    const Rect button = ScreenRectOf(*f.buttonImage);
    ExpectNear(At(button.min + Vec2{6, 6}), PresentScene::kButtonBlue);
    ExpectNear(At(button.Max() - Vec2{6, 6}), PresentScene::kButtonBlue);
    // Four pixels left of the button the blue must be clearly different, so the button ends where
    // its rect does.
    EXPECT_GT(std::abs(At({button.min.x - 4, button.Center().y}).b - PresentScene::kButtonBlue.b), 0.2f);
    ExpectNear(At(ScreenRectOf(*f.orangeImage).Center()), PresentScene::kOrange);

    // The label: white ink on the dark panel, centred in it.
    const Rect panel = ScreenRectOf(*f.label);
    int ink = 0, background = 0;
    float inkLeft = 1e9f, inkRight = -1e9f;
    for (float y = panel.min.y + 2; y < panel.Max().y - 2; y += 2) {
        for (float x = panel.min.x + 2; x < panel.Max().x - 2; x += 2) {
            const Color c = At({x, y});
            // Pixels that are neither near white nor near the panel colour, such as blended glyph
            // edges, count as neither ink nor background.
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) {
                ++ink;
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            } else if (std::abs(c.r - PresentScene::kPanel.r) < 0.02f && std::abs(c.b - PresentScene::kPanel.b) < 0.02f) {
                ++background;
            }
        }
    }
    EXPECT_GT(ink, 200);
    EXPECT_GT(background, ink);
    EXPECT_NEAR((inkLeft + inkRight) / 2, panel.Center().x, panel.size.x * 0.03f);

    // The unlit red box at the middle of its projection.
    const Vec3 box = f.camera->WorldToViewportPoint(f.redBox->GetTransform().Position(), kScreen.x / kScreen.y);
    ExpectNear(At({box.x * kWidth, box.y * kHeight}), PresentScene::kRed);
    // The lit sphere is green, shaded.
    const Vec3 sphere = f.camera->WorldToViewportPoint(f.greenSphere->GetTransform().Position(), kScreen.x / kScreen.y);
    const Color green = At({sphere.x * kWidth, sphere.y * kHeight});
    EXPECT_GT(green.g, 2 * green.r);
    EXPECT_GT(green.g, 2 * green.b);
    // The particle puff: yellow over the sky.
    const Vec3 puff = f.camera->WorldToViewportPoint(f.puff->GetTransform().Position(), kScreen.x / kScreen.y);
    const Color yellow = At({puff.x * kWidth, puff.y * kHeight});
    EXPECT_GT(yellow.r, 0.8f);
    EXPECT_GT(yellow.g, 0.8f);
    EXPECT_LT(yellow.b, 0.5f);
}

TEST_F(Gles3Test, APressedButtonShowsItsTintAndAHiddenOneIsGone) {
    PresentScene f(kScreen);
    f.BuildShowcase();
    const Rect button = ScreenRectOf(*f.buttonImage);
    f.pointer.Press(button.min + Vec2{10, 10});
    f.Step(2);
    ASSERT_TRUE(f.button->IsPressed());
    Shoot(f);
    // The pressed tint scales the colour by 0.78: blue 0.95 becomes about 0.74, which the
    // tolerance of 0.02 tells apart from the untinted button.
    ExpectNear(At(button.min + Vec2{6, 6}), PresentScene::kButtonBlue * 0.78f);

    f.pointer.Release();
    f.Step();
    f.buttonImage->Owner().SetActive(false);
    // No frame is stepped after hiding the button: the draw itself must leave it out.
    Shoot(f);
    EXPECT_GT(std::abs(At(button.min + Vec2{6, 6}).b - PresentScene::kButtonBlue.b), 0.2f);
}

TEST_F(Gles3Test, MeshesShowTheirLitOutsideAlsoThroughAMirroringScale) {
    PresentScene f(kScreen);
    f.BuildShowcase();
    Transform& sphere = f.greenSphere->GetTransform();
    const Vec3 at = f.camera->WorldToViewportPoint(sphere.Position(), kScreen.x / kScreen.y);
    const Vec2 centre{at.x * kWidth, at.y * kHeight};
    f.Step();
    Shoot(f);
    const Color outside = At(centre);
    // The inside of the far half faces away from the light: it would show darker.
    for (const Vec3 scale : {Vec3{-1.5f, 1.5f, 1.5f}, Vec3{1.5f, -1.5f, -1.5f}, Vec3{1.5f, 1.5f, -1.5f}}) {
        // Negating one axis, as the first and third scales do, reverses the winding of the
        // triangles, while negating two, as the second does, keeps it. Both must show the same
        // outside.
        sphere.SetLocalScale(scale);
        f.Step();
        Shoot(f);
        ExpectNear(At(centre), outside);
    }
}

TEST_F(Gles3Test, AMapDrawsInAtMostAHundredCallsAndUploadsEachMeshOnce) {
    PresentScene f(kScreen);
    f.BuildMap(400);
    f.Step(10);
    // Copied, because Shoot returns a reference that the second draw may overwrite.
    const FrameStats first = Shoot(f);
    const auto uploads = shot_->Renderer().Meshes().Uploads();
    f.Step(10);
    const FrameStats later = Shoot(f);
    EXPECT_GT(later.meshInstances, 150u);
    EXPECT_GT(later.quads, 200u);  // particles, the beam, badges, UI text
    EXPECT_LE(later.drawCalls, 100);
    EXPECT_EQ(later.drawCalls, first.drawCalls);
    EXPECT_EQ(shot_->Renderer().Meshes().Uploads(), uploads);
    // As many uploads as cached meshes means that none was sent twice.
    EXPECT_EQ(shot_->Renderer().Meshes().Uploads(), shot_->Renderer().Meshes().Size());
}

}  // namespace
}  // namespace evo
