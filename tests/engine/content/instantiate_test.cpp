/*
 * Builds small live object trees and fixture templates, copies them with Instantiate, and checks
 * what the copy shares with its source and what it owns. One group of tests compares fields and
 * references between original and copy; others cover the world pose, the moment creation steps
 * run, the component overload, copying a tree under itself, and a refused copy. Each test gets a
 * fresh scene from the fixture, and the hooks of the test components report through the shared
 * Journal, so checks on it depend on the order of creation, ticking and clearing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "tests/engine/content/test_components.h"

namespace evo::content_test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class InstantiateTest : public ::testing::Test {
protected:
    // A live tree built in code: Root (probe with every field) > Child (probe, marker).
    SceneObject& MakeOriginal() {
        // Root and Child refer to each other through buddy, so a copy has to create both objects
        // before it can redirect either reference.
        Scene& scene = content.scene;
        SceneObject& root = scene.CreateObject("Root");
        SceneObject& child = scene.CreateObject("Child", &root);
        Probe& probe = root.AddComponent<Probe>();
        Probe& inner = child.AddComponent<Probe>();
        child.AddComponent<Marker>().id = 5;
        child.SetTag("Wall");
        child.GetTransform().SetLocalPosition({1, 2, 3});
        inner.label = "inner";
        inner.buddy = probe;
        probe.label = "outer";
        probe.flag = true;
        probe.count = 4;
        probe.speed = 2.5f;
        probe.size = {1, 2};
        probe.offset = {3, 4, 5};
        probe.weights = {1, 2, 3, 4};
        probe.turn = EulerToQuat({0, 30, 0});
        probe.tint = {0.5f, 0.25f, 1, 1};
        probe.shade = Shade::Blue;
        probe.values = {3, 1, 2};
        probe.shades = {Shade::Green};
        probe.switches = {true, false, true};
        probe.bursts = {{0.5f, 2}, {1, 3}};
        probe.main = {2, 9};
        probe.target = child;
        probe.buddy = inner;
        probe.spot = child.GetTransform();
        probe.text = content.resources.Load<TextAsset>("Texts/Hello");
        // Mixes two references inside the tree with one to an object outside it, so a copy has to
        // tell them apart element by element.
        probe.items = {Ref<SceneObject>(root), Ref<SceneObject>(child), Ref<SceneObject>(outside)};
        probe.SetEnabled(false);
        return root;
    }

    // Must be declared before outside, whose initializer creates an object in this scene.
    ContentScene content;
    SceneObject& outside = content.scene.CreateObject("Outside");
};

TEST_F(InstantiateTest, CopiesEveryFieldAndMovesInsideReferencesToTheCopy) {
    SceneObject& original = MakeOriginal();
    SceneObject& parent = content.scene.CreateObject("Parent");
    SceneObject& copy = Instantiate(original, &parent);

    // The dump writes inside references as paths below the dumped root, so equal
    // dumps mean equal fields and every inside reference moved to the copy.
    EXPECT_EQ(content.resources.Dump(copy), content.resources.Dump(original));
    Probe& probe = *copy.GetComponent<Probe>();
    SceneObject& child = *copy.Find("Child");
    EXPECT_EQ(probe.target, &child);
    EXPECT_EQ(probe.buddy, child.GetComponent<Probe>());
    EXPECT_EQ(probe.spot, &child.GetTransform());
    EXPECT_EQ(child.GetComponent<Probe>()->buddy, &probe);
    // The first two entries now name the copied Root and Child, while the third still names the
    // shared outside object.
    EXPECT_THAT(probe.items, ::testing::ElementsAre(Ref<SceneObject>(copy), Ref<SceneObject>(child), Ref<SceneObject>(outside)));
    EXPECT_EQ(probe.text, original.GetComponent<Probe>()->text) << "an asset is shared, not copied";
    EXPECT_FALSE(probe.Enabled());
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(InstantiateTest, PlacesTheCopyAtAWorldPoseKeepingItsLocalScale) {
    SceneObject& gate = *content.resources.LoadTemplate("Track/Gate");
    SceneObject& parent = content.scene.CreateObject("Parent");
    // The parent is moved and turned so that world and local values differ. Taken as local, the
    // requested position (1, 2, 3) would be shifted by the parent's 10 units along x.
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    const Quat rotation = EulerToQuat({0, 45, 0});
    SceneObject& copy = Instantiate(gate, &parent, {1, 2, 3}, rotation);
    const Vec3 position = copy.GetTransform().Position();
    EXPECT_NEAR(position.x, 1, 1e-4f);
    EXPECT_NEAR(position.y, 2, 1e-4f);
    EXPECT_NEAR(position.z, 3, 1e-4f);
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1 rather than the four components.
    EXPECT_NEAR(glm::abs(glm::dot(copy.GetTransform().Rotation(), rotation)), 1, 1e-4f);
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vec3(2, 2, 2));
}

TEST_F(InstantiateTest, CreationStepsRunAtOnceForAnActiveCopyAndOnActivationOtherwise) {
    SceneObject& gate = *content.resources.LoadTemplate("Track/Gate");
    SceneObject& shown = content.scene.CreateObject("Shown");
    Instantiate(gate, &shown);
    EXPECT_THAT(Journal(), Contains("gate.create"));
    EXPECT_THAT(Journal(), Contains("fx.create"));
    // Creation has run inside Instantiate, but the first-frame step waits for the Tick below.
    EXPECT_THAT(Journal(), Not(Contains("gate.first")));
    content.scene.Tick(1 / 60.f);
    EXPECT_THAT(Journal(), Contains("gate.first"));

    // Drops the entries of the shown copy, so whatever appears from here on comes from the hidden
    // one.
    Journal().clear();
    SceneObject& hidden = content.scene.CreateObject("Hidden");
    // The parent has to be inactive before the copy is made; under an active parent the creation
    // steps would run inside Instantiate.
    hidden.SetActive(false);
    Instantiate(gate, &hidden);
    content.scene.Tick(1 / 60.f);
    EXPECT_THAT(Journal(), ::testing::IsEmpty());
    // Activation alone triggers the waiting creation steps; no Tick is needed between this line
    // and the check.
    hidden.SetActive(true);
    EXPECT_THAT(Journal(), Contains("gate.create"));
    EXPECT_FALSE(gate.GetComponent<Probe>()->IsCreated()) << "the template stays untouched";
}

TEST_F(InstantiateTest, TypedCopyReturnsTheCounterpartComponent) {
    SceneObject& original = MakeOriginal();
    Marker& marker = *original.Find("Child")->GetComponent<Marker>();
    // Passing a component copies the object that owns it. With a null parent the copied Child
    // stands alone: it keeps its name, tag and marker id 5, but has no Root above it.
    Marker& copy = Instantiate(marker, nullptr, {0, 0, 0}, Quat{1, 0, 0, 0});
    EXPECT_NE(&copy, &marker);
    EXPECT_EQ(copy.id, 5);
    EXPECT_EQ(copy.Owner().Name(), "Child");
    EXPECT_EQ(copy.Owner().Parent(), nullptr);
    EXPECT_EQ(copy.Owner().Tag(), "Wall");
}

TEST_F(InstantiateTest, CopyUnderTheOriginalItselfCopiesTheTreeAsItWas) {
    SceneObject& original = MakeOriginal();
    // The new copy becomes a child of the tree being copied. The copy must hold just the one child
    // that existed beforehand, or it would contain itself; the original ends with two, Child and
    // the copy.
    SceneObject& copy = Instantiate(original, &original);
    EXPECT_EQ(copy.Parent(), &original);
    EXPECT_EQ(copy.ChildCount(), 1u);
    EXPECT_EQ(original.ChildCount(), 2u);
}

TEST_F(InstantiateTest, RefusesAnUnregisteredComponentTypeAndCopiesNothing) {
    SceneObject& original = MakeOriginal();
    // Sits on the child rather than the root, so the error has to give the path Root/Child, and
    // the fault lies below the first object to be copied.
    original.Find("Child")->AddComponent<Unregistered>();
    SceneObject& parent = content.scene.CreateObject("Parent");
    try {
        Instantiate(original, &parent);
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Unregistered"));
        EXPECT_THAT(e.what(), HasSubstr("Root/Child"));
    }
    // The failed call must leave no half-built copy attached to the parent.
    EXPECT_EQ(parent.ChildCount(), 0u);
}

}  // namespace
}  // namespace evo::content_test
