// The sky is drawn from the band that holds the horizon up, over a frame cleared
// to the horizon colour: the band chosen must hold the horizon wherever the
// camera looks, or the sky shows a seam of clear colour (too high) or costs a
// full screen of pixels (too low).

#include <gtest/gtest.h>

#include "engine/backend/gles3/sky_backdrop.h"
#include "tests/engine/backend/fixture_scene.h"

namespace evo {
namespace {

TEST(SkyBands, TheFirstBandHoldsTheHorizonWhereverTheCameraLooks) {
    struct Case {
        const char* view;
        Vec3 euler;
        int firstBand;
    };
    // A 60 degree view: the horizon of a level camera is the middle row (12 of 24), of one
    // tipped 20 degrees down tan 20 / tan 30 of the way up the upper half (row 19.6).
    const Case cases[] = {
        {"level", {0, 0, 0}, 12},        {"level, turned aside", {0, 130, 0}, 12},
        {"20 degrees down", {20, 0, 0}, 19}, {"45 degrees down, at the track", {45, 0, 0}, SkyBackdrop::kBands},
        {"45 degrees up", {-45, 0, 0}, 0},   {"rolled onto its side", {0, 0, 90}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        test::PresentScene f(test::kFixtureScreen);
        SceneObject& eye = f.scene.CreateObject("Eye");
        eye.GetTransform().SetPosition({0, 2, 0});
        eye.GetTransform().SetEulerAngles(c.euler);
        Camera& camera = eye.AddComponent<Camera>();
        camera.SetFieldOfView(60);
        const Mat4 viewProjection =
            camera.ProjectionMatrix(test::kFixtureScreen.x / test::kFixtureScreen.y) * camera.ViewMatrix();
        EXPECT_EQ(SkyBackdrop::FirstBand(glm::inverse(viewProjection)), c.firstBand);
    }
}

}  // namespace
}  // namespace evo
