/*
 * Exercises the engine's own type identities and the lookups built on them: casts, component
 * searches on an object and its children, document order, and finding scene systems. A small
 * script hierarchy supplies exact, derived and unrelated types, so each lookup can be asked for a
 * base and must answer with the right derived instance. The objects live in a fresh scene in each
 * test, and where several candidates match, the order in which they were added or stand in the
 * tree decides.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/document_order.h"
#include "engine/core/scene.h"

namespace evo {
namespace {

// A small family of scripts: Walker and Runner derive from Mover, Sprinter from Runner.
class Mover : public Script {
    EVO_TYPE(Mover)
};
class Walker : public Mover {
    EVO_TYPE(Walker)
};
class Runner : public Mover {
    EVO_TYPE(Runner)
};
class Sprinter final : public Runner {
    EVO_TYPE(Sprinter)
};
class Marker final : public Component {
    // Derives straight from Component, which makes it the negative case for questions about Script
    // and Behaviour.
    EVO_TYPE(Marker)
};

TEST(TypeId, ChainsFollowTheClassHierarchy) {
    EXPECT_TRUE(Sprinter::kTypeId.IsA(Runner::kTypeId));
    EXPECT_TRUE(Sprinter::kTypeId.IsA(Mover::kTypeId));
    EXPECT_TRUE(Sprinter::kTypeId.IsA(Script::kTypeId));
    EXPECT_TRUE(Sprinter::kTypeId.IsA(Component::kTypeId));
    EXPECT_TRUE(Sprinter::kTypeId.IsA(Object::kTypeId));
    EXPECT_TRUE(Sprinter::kTypeId.IsA(Sprinter::kTypeId));
    // Walker and Runner share the base Mover, yet neither counts as the other, and the next line
    // shows that the relation runs only from derived to base.
    EXPECT_FALSE(Sprinter::kTypeId.IsA(Walker::kTypeId));
    EXPECT_FALSE(Runner::kTypeId.IsA(Sprinter::kTypeId));
    EXPECT_FALSE(Marker::kTypeId.IsA(Behaviour::kTypeId));
    // Compared by address: each type has one identity object, and its base link points at the
    // parent's.
    EXPECT_EQ(Sprinter::kTypeId.base, &Runner::kTypeId);
    EXPECT_EQ(Sprinter::kTypeId.name, "Sprinter");
}

TEST(ObjectCast, AnswersLikeADynamicCast) {
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    // Held as the root type Object, so that the casts below have to find the real type at run
    // time.
    Object* sprinter = &o.AddComponent<Sprinter>();
    Object* marker = &o.AddComponent<Marker>();
    EXPECT_EQ(ObjectCast<Runner>(sprinter), dynamic_cast<Runner*>(sprinter));
    EXPECT_EQ(ObjectCast<Walker>(sprinter), nullptr);
    EXPECT_EQ(ObjectCast<Script>(marker), nullptr);
    EXPECT_EQ(ObjectCast<Component>(marker), marker);
    EXPECT_EQ(ObjectCast<SceneObject>(static_cast<Object*>(&o)), &o);
    // A scene object is an Object but no Component, so the cast gives null instead of a wrong
    // pointer.
    EXPECT_EQ(ObjectCast<Component>(static_cast<Object*>(&o)), nullptr);
    EXPECT_EQ(ObjectCast<Component>(static_cast<Object*>(nullptr)), nullptr);
}

TEST(GetComponent, FindsTheFirstComponentOfTheTypeOrDerivedFromIt) {
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    Walker& walker = o.AddComponent<Walker>();
    Sprinter& sprinter = o.AddComponent<Sprinter>();
    // Both components are Movers and the one added first wins. Asking for Runner passes over the
    // walker and reaches the sprinter.
    EXPECT_EQ(o.GetComponent<Mover>(), &walker);
    EXPECT_EQ(o.GetComponent<Runner>(), &sprinter);
    EXPECT_EQ(o.GetComponent<Sprinter>(), &sprinter);
    EXPECT_EQ(o.GetComponent<Script>(), &walker);
    EXPECT_EQ(o.GetComponent<Transform>(), &o.GetTransform());
    EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
    // A component waiting to be destroyed is no longer found.
    scene.Destroy(walker);
    // No tick has run since the Destroy, so the walker is passed over while it still waits to be
    // freed.
    EXPECT_EQ(o.GetComponent<Mover>(), &sprinter);
}

TEST(GetComponent, InChildrenSkipsInactiveObjectsUnlessAsked) {
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& hidden = scene.CreateObject("Hidden", &root);
    SceneObject& shown = scene.CreateObject("Shown", &root);
    Runner& hiddenRunner = hidden.AddComponent<Runner>();
    Sprinter& shownSprinter = shown.AddComponent<Sprinter>();
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Runner>(), &shownSprinter);
    // Passing true lets inactive objects in, and the hidden one comes first because it was made
    // first under the root.
    EXPECT_EQ(root.GetComponentInChildren<Runner>(true), &hiddenRunner);
    std::vector<Mover*> active;
    root.GetComponentsInChildren<Mover>(active);
    EXPECT_EQ(active, (std::vector<Mover*>{&shownSprinter}));
    std::vector<Mover*> all;
    root.GetComponentsInChildren<Mover>(all, true);
    EXPECT_EQ(all, (std::vector<Mover*>{&hiddenRunner, &shownSprinter}));
    root.SetActive(false);
    // The root's own inactive state hides the whole subtree, including the child that is still
    // switched on itself.
    EXPECT_EQ(root.GetComponentInChildren<Runner>(), nullptr);
}

TEST(GetComponent, TypeRegistryMadeComponentsCarryTheirOwnType) {
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    // Only a Component pointer is kept and its ownership moves into the object, so the type checks
    // below rest on what the component itself reports, not on a template argument at the call.
    auto made = std::unique_ptr<Component>(MakeComponent<Sprinter>());
    Component& attached = o.Attach(std::move(made));
    EXPECT_EQ(&attached.ComponentTypeId(), &Sprinter::kTypeId);
    EXPECT_EQ(&attached.GetTypeId(), &Sprinter::kTypeId);
    EXPECT_EQ(o.GetComponent<Runner>(), &attached);
}

TEST(DocumentOrder, ParentsBeforeChildrenAndSiblingsInOrder) {
    Scene scene;
    SceneObject& a = scene.CreateObject("A");
    SceneObject& a1 = scene.CreateObject("A1", &a);
    SceneObject& a1x = scene.CreateObject("A1x", &a1);
    SceneObject& a2 = scene.CreateObject("A2", &a);
    SceneObject& b = scene.CreateObject("B");
    const std::vector<SceneObject*> order{&a, &a1, &a1x, &a2, &b};
    // Tries all 25 pairs, both ways round and each object against itself; i < j makes the latter
    // false, so the order is strict.
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::size_t j = 0; j < order.size(); ++j) {
            EXPECT_EQ(PrecedesInDocument(*order[i], *order[j]), i < j) << order[i]->Name() << " vs " << order[j]->Name();
        }
    }
    // Moves A2 ahead of A1, and with that ahead of A1x, which sits one level deeper under A1.
    a2.SetSiblingIndex(0);
    EXPECT_TRUE(PrecedesInDocument(a2, a1x));
    // B now comes first among the top-level objects, so nothing under A precedes it.
    b.SetSiblingIndex(0);
    EXPECT_TRUE(PrecedesInDocument(a1x, b) == false);
}

}  // namespace
}  // namespace evo

namespace evo {
namespace {

// Not a SceneSystem itself; it stands for an interface that a system may also implement and be
// found by.
struct Listener {
    virtual ~Listener() = default;
};
struct Physics : SceneSystem {};
struct Sound : SceneSystem, Listener {};

TEST(FindSystem, AnswersTheFirstOfATypeAndLearnsOfSystemsAddedLater) {
    Scene scene;
    // Both lookups miss before any system exists. The same questions are asked again after each
    // addition, so a remembered miss or answer must not outlive a newly added system.
    EXPECT_EQ(scene.FindSystem<Physics>(), nullptr);
    EXPECT_EQ(scene.FindSystem<Listener>(), nullptr);
    Physics& physics = scene.AddSystem<Physics>();
    EXPECT_EQ(scene.FindSystem<Physics>(), &physics);
    EXPECT_EQ(scene.FindSystem<Listener>(), nullptr);
    Sound& sound = scene.AddSystem<Sound>();
    // Listener is the second base of Sound, so its part may lie at another address; the cast makes
    // the same adjustment the lookup has to make.
    EXPECT_EQ(scene.FindSystem<Listener>(), static_cast<Listener*>(&sound));
    EXPECT_EQ(scene.FindSystem<Sound>(), &sound);
    scene.AddSystem<Physics>();
    EXPECT_EQ(scene.FindSystem<Physics>(), &physics) << "the first one added";
    EXPECT_EQ(scene.FindSystem<SceneSystem>(), &physics);
}

}  // namespace
}  // namespace evo
