#include "track/rotating.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/scene_harness.h"

namespace evo::test {
namespace {

// How far apart two rotations are, in degrees.
float AngleBetween(const Quat& a, const Quat& b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

class RotatingTest : public ::testing::Test {
protected:
    // A swing of `duration` seconds on an object created pitched by 30 degrees.
    Rotating& Place(float duration) {
        Scene::BuildScope build(h.scene);
        SceneObject& object = h.scene.CreateObject("Swing");
        object.GetTransform().SetEulerAngles({30, 0, 0});
        start = object.GetTransform().LocalRotation();
        Rotating& swing = object.AddComponent<Rotating>();
        swing.duration = duration;
        return swing;
    }

    SceneHarness h{EVO_SOURCE_DIR "/content"};
    Quat start{1, 0, 0, 0};
};

TEST_F(RotatingTest, SwingsToAndFroBetweenItsPosesInGameTime) {
    Rotating& swing = Place(1);
    EXPECT_FLOAT_EQ(swing.maxAngle, -30);
    const Quat end = EulerToQuat({-30, 90, 0});
    const Transform& t = swing.GetTransform();

    h.StepSeconds(1);
    EXPECT_LT(AngleBetween(t.LocalRotation(), end), 1.0f);
    // Halfway back (InOutCubic is at half its course at half time).
    h.StepSeconds(0.5f);
    EXPECT_LT(AngleBetween(t.LocalRotation(), glm::slerp(start, end, 0.5f)), 1.0f);
    h.StepSeconds(0.5f);
    EXPECT_LT(AngleBetween(t.LocalRotation(), start), 1.0f);

    // At half time scale a second of frames is only half a swing.
    h.scene.Clock().SetTimeScale(0.5f);
    h.StepSeconds(1);
    EXPECT_LT(AngleBetween(t.LocalRotation(), glm::slerp(start, end, 0.5f)), 1.0f);
    EXPECT_EQ(h.Errors(), 0);
}

}  // namespace
}  // namespace evo::test
