/*
 * Pins down the engine's rotation and hierarchy conventions: angles in degrees, Euler order, world
 * poses under a parent, and turning toward or around a point. Transforms are set through scene
 * objects, and the results are compared with ExpectNear, since rotation arithmetic is not exact.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace evo {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, PositiveYawTurnsForwardTowardRight) {
    Scene scene;
    Transform& t = scene.CreateObject("T").GetTransform();
    t.SetEulerAngles({0, 90, 0});
    // Unrotated, forward is +Z and right is +X; a quarter turn takes them to +X and -Z.
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Right(), {0, 0, -1});
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {0, 370, 0}, {80, 200, 350}};
    for (const Vec3& c : cases) {
        const Vec3 back = QuatToEuler(EulerToQuat(c));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Angles may read back in another form, such as -10 as 350, so the rotations are compared.
        // q and -q are the same rotation, hence the absolute value.
        const Quat a = EulerToQuat(c), b = EulerToQuat(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << c.x << "," << c.y << "," << c.z;
    }
}

TEST(Transform, EulerOrderIsZThenXThenY) {
    // Z first rolls +X to +Y; X then pitches +Y to +Z; Y then yaws +Z to +X.
    const Quat q = EulerToQuat({90, 90, 90});
    // The opposite order, Y then X then Z, would end at -X.
    ExpectNear(q * Vec3(1, 0, 0), {1, 0, 0});
}

TEST(Transform, WorldPoseFollowsParentAndReparentingKeepsItOrNot) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("P");
    SceneObject& child = scene.CreateObject("C", &parent);
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({0, 0, 1});
    // Local (0, 0, 1) is scaled to (0, 0, 2), yawed to (2, 0, 0), then moved by 10 to x = 12.
    ExpectNear(child.GetTransform().Position(), {12, 0, 0});

    SceneObject& other = scene.CreateObject("O");
    other.GetTransform().SetPosition({0, 5, 0});
    child.SetParent(&other, true);
    ExpectNear(child.GetTransform().Position(), {12, 0, 0});
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});

    child.SetParent(&parent, false);
    // With false the local values stay, so the world position is recomputed from the new parent.
    ExpectNear(child.GetTransform().Position(), parent.GetTransform().TransformPoint(child.GetTransform().LocalPosition()));
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST(Transform, LookAtAndRotateAround) {
    Scene scene;
    Transform& t = scene.CreateObject("T").GetTransform();
    t.SetPosition({0, 0, 0});
    t.LookAt({5, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});

    t.SetPosition({1, 0, 0});
    t.SetRotation(Quat(1, 0, 0, 0));
    t.RotateAround({0, 0, 0}, kUp, 90);
    ExpectNear(t.Position(), {0, 0, -1});
    ExpectNear(t.Forward(), {1, 0, 0});
}

}  // namespace
}  // namespace evo
