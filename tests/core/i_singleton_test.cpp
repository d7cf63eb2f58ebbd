/*
 * Checks how a component type with a single registered instance treats a second copy and the loss
 * of the first. The fixture has already created one Store when a test body starts; the tests add
 * or destroy further ones and then call Tick, because removals take effect only at the end of a
 * frame.
 */
#include <gtest/gtest.h>

#include "core/i_singleton.h"
#include "engine/core/scene.h"

namespace evo {
namespace {

class Store : public ISingleton<Store> {
    EVO_TYPE(Store)
};

class ISingletonTest : public ::testing::Test {
protected:
    void Tick() { scene.Tick(1 / 60.f); }
    Scene scene;
    // Members initialise in declaration order: the scene, then the object, then its component.
    SceneObject& firstObject = scene.CreateObject("First");
    Store& first = firstObject.AddComponent<Store>();
};

TEST_F(ISingletonTest, TheFirstInstanceRegisters) { EXPECT_EQ(Store::Instance(), &first); }

TEST_F(ISingletonTest, ADuplicateLosesItsComponentButKeepsItsObject) {
    SceneObject& secondObject = scene.CreateObject("Second");
    // A Ref compares equal to null once its component is gone, where a plain reference would
    // dangle after Tick.
    Ref<Store> second = &secondObject.AddComponent<Store>();
    EXPECT_EQ(Store::Instance(), &first);
    Tick();
    EXPECT_EQ(second, nullptr) << "the duplicate component is removed at the end of the frame";
    EXPECT_EQ(secondObject.GetComponent<Store>(), nullptr);
    EXPECT_EQ(scene.Find("Second"), &secondObject);
    EXPECT_EQ(Store::Instance(), &first);
}

TEST_F(ISingletonTest, DestroyingTheInstanceClearsIt) {
    scene.Destroy(firstObject);
    Tick();
    EXPECT_EQ(Store::Instance(), nullptr);
    Store& next = scene.CreateObject("Next").AddComponent<Store>();
    EXPECT_EQ(Store::Instance(), &next) << "a new one may register once the first is gone";
}

TEST_F(ISingletonTest, DestroyingARejectedDuplicateLeavesTheInstance) {
    SceneObject& secondObject = scene.CreateObject("Second");
    secondObject.AddComponent<Store>();
    scene.Destroy(secondObject);
    Tick();
    EXPECT_EQ(Store::Instance(), &first);
}

}  // namespace
}  // namespace evo
