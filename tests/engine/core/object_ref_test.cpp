/*
 * Checks what a reference says once its object is destroyed, and how an event behaves when its
 * listeners change during a raise. Destruction is asked for first and carried out by the next
 * tick, so the reference tests look at the scene on both sides of a tick.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace evo {
namespace {

TEST(Ref, DestroyedObjectEqualsNoneAfterTheFrameAndThrowsOnUse) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = scene.CreateObject("Child", &parent);
    Ref<SceneObject> parentRef(parent);
    Ref<SceneObject> childRef(child);

    scene.Destroy(parent);
    // Deferred: still there until the frame ends.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(parent.IsDestroyPending());
    // Destroying the parent marks its children in the same call.
    EXPECT_TRUE(child.IsDestroyPending());
    scene.Tick(0.016f);
    EXPECT_TRUE(parentRef == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_THROW(parentRef->Name(), DeadReferenceError);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Ref, SlotReuseDoesNotRevive) {
    Scene scene;
    Ref<SceneObject> old(scene.CreateObject("A"));
    scene.Destroy(*old);
    scene.Tick(0.016f);
    SceneObject& fresh = scene.CreateObject("B");
    EXPECT_TRUE(old == nullptr);
    // Even if B takes over the storage A left, the old reference must neither come alive nor match
    // the new one.
    EXPECT_FALSE(old == Ref<SceneObject>(fresh));
}

TEST(Ref, DestroyingTwiceFreesOnce) {
    Scene scene;
    SceneObject& a = scene.CreateObject("A");
    scene.Destroy(a);
    scene.Destroy(a);
    scene.Tick(0.016f);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

}  // namespace
}  // namespace evo

#include "engine/core/event.h"

namespace evo {
namespace {

TEST(Event, ListenersAddedOrRemovedWhileRaisingAndAThrowingListener) {
    Event<int> event;
    std::vector<int> seen;
    // Declared ahead of the first listener, which captures it by reference and reads it only
    // during the raise, when it holds the real id.
    ListenerId second = 0;
    event.AddListener([&](int v) {
        seen.push_back(v);
        event.RemoveListener(second);               // skipped at once
        event.AddListener([&](int w) { seen.push_back(100 + w); });  // next raise
    });
    second = event.AddListener([&](int v) { seen.push_back(-v); });
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    event.Invoke(2);
    // The first listener adds 2, then the one it added during the first raise adds 102. The one
    // added during this raise stays silent.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));

    Event<> throwing;
    throwing.AddListener([] { throw std::runtime_error("x"); });
    const ListenerId gone = throwing.AddListener([] {});
    EXPECT_THROW(throwing.Invoke(), std::runtime_error);
    // The raise ended with the exception, so removal compacts at once again.
    throwing.RemoveListener(gone);
    EXPECT_EQ(throwing.ListenerCount(), 1u);
}

}  // namespace
}  // namespace evo
