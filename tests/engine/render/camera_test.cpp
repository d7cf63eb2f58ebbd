/*
 * Exercises camera lookup and projection against real scene objects. Each test builds its cameras
 * through one helper, which tags the owning object because the lookup goes by that tag. The lookup
 * test then disables, destroys and re-enables cameras in turn, while the projection test moves and
 * turns a single one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace evo {
namespace {

Camera& MakeCamera(Scene& scene, const char* name, const char* tag) {
    auto& camera = scene.CreateObject(name).AddComponent<Camera>();
    camera.Owner().SetTag(tag);
    return camera;
}

TEST(RenderCamera, MainIsTheFirstLiveCameraTaggedMainCamera) {
    Scene scene;
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera(scene, "Ui", "Untagged");
    Camera& first = MakeCamera(scene, "Game", "MainCamera");
    Camera& second = MakeCamera(scene, "Spare", "MainCamera");
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    scene.Destroy(second.Owner());
    // The tick comes between destroying the object and checking; the first camera is still
    // disabled, so neither tagged one qualifies.
    scene.Tick(1 / 60.f);
    EXPECT_EQ(Camera::Main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
}

TEST(RenderCamera, ViewportPointsFollowTheFieldOfViewAndHandedness) {
    Scene scene;
    Camera& camera = MakeCamera(scene, "Cam", "MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});

    const Vec3 ahead = camera.WorldToViewportPoint({0, 0, 0}, 1);
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);

    // Half of 60 degrees is 30, so at depth 10 the view's top edge is 10 * tan(30), about 5.77 up,
    // where viewport y is 1.
    const float topAt60 = 10 * std::tan(glm::radians(30.0f));
    EXPECT_NEAR(camera.WorldToViewportPoint({0, topAt60, 0}, 1).y, 1, 1e-4f);
    EXPECT_GT(camera.WorldToViewportPoint({1, 0, 0}, 1).x, 0.5f) << "+X is to the right";

    camera.SetFieldOfView(90);
    // At 90 degrees the half height equals the depth, 10, so the same point lands at 0.5 + 0.5 *
    // 0.577, about 0.79.
    EXPECT_NEAR(camera.WorldToViewportPoint({0, topAt60, 0}, 1).y, 0.5f + 0.5f * topAt60 / 10, 1e-4f);

    camera.GetTransform().SetEulerAngles({0, 90, 0});
    camera.GetTransform().SetPosition({0, 0, 0});
    const Vec3 east = camera.WorldToViewportPoint({10, 0, 0}, 1);
    EXPECT_NEAR(east.x, 0.5f, 1e-5f) << "a yaw of 90 looks along +X";
    EXPECT_NEAR(east.z, 10, 1e-4f);
}

}  // namespace
}  // namespace evo
