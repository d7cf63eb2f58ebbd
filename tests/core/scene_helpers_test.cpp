/*
 * Checks the transform resets and the child creation helper on real scene objects. The reset tests
 * share a fixture that puts a child under a moved, turned and scaled parent, so a reset in local
 * space and one in world space end in different places. Each reset must also hand back the very
 * transform it was given.
 */
#include <gtest/gtest.h>

#include "core/qz_scene_object_extensions.h"
#include "core/qz_transform_extensions.h"
#include "engine/core/scene.h"

namespace evo {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A unit quaternion with w at 1 or -1 has no vector part, and both signs mean no rotation, hence
// the absolute value.
void ExpectIdentity(const Quat& q) { EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-4f); }

class TransformResets : public ::testing::Test {
protected:
    void SetUp() override {
        Transform& p = parent.GetTransform();
        p.SetPosition({3, 4, 5});
        p.SetEulerAngles({0, 90, 0});
        p.SetLocalScale({2, 2, 2});
        Transform& c = child.GetTransform();
        c.SetLocalPosition({1, 1, 1});
        c.SetLocalEulerAngles({10, 20, 30});
        c.SetLocalScale({3, 1, 2});
    }
    // Declared first because the two references below are initialised from it, in declaration
    // order.
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent);
};

TEST_F(TransformResets, LocalResetSitsOnTheParent) {
    Transform& t = QZTransformExtensions::ResetLocalTransform(child.GetTransform());
    EXPECT_EQ(&t, &child.GetTransform());
    ExpectNear(t.LocalPosition(), {0, 0, 0});
    ExpectIdentity(t.LocalRotation());
    ExpectNear(t.LocalScale(), {1, 1, 1});
    ExpectNear(t.Position(), {3, 4, 5});
}

TEST_F(TransformResets, WorldResetSitsOnTheOriginWhateverTheParent) {
    Transform& t = QZTransformExtensions::ResetWorldTransform(child.GetTransform());
    EXPECT_EQ(&t, &child.GetTransform());
    ExpectNear(t.Position(), {0, 0, 0});
    ExpectIdentity(t.Rotation());
    // Only the local scale goes to one; the parent's scale of 2 still applies.
    ExpectNear(t.LocalScale(), {1, 1, 1});
}

TEST(AddChildObject, MakesAnEmptyNamedLastChild) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("Game");
    scene.CreateObject("First", &parent);
    SceneObject& added = QzSceneObjectExtensions::AddChildObject(parent, "Trash");
    EXPECT_EQ(added.Name(), "Trash");
    EXPECT_EQ(added.Parent(), &parent);
    EXPECT_EQ(parent.Child(parent.ChildCount() - 1), &added);
    EXPECT_EQ(added.Components().size(), 1u) << "only its transform";
    EXPECT_EQ(scene.Find("Game/Trash"), &added);
}

}  // namespace
}  // namespace evo
