/*
 * Records the order of a script's hooks and checks it against the scene's promises: creation,
 * enabling, first frame, frames, disabling, quitting and destruction. Recorder writes each hook
 * into one global list, and the tests drive a scene by building, ticking, toggling, destroying or
 * quitting, then read the list back. The fixture clears that list and registers the execution
 * orders before each test. Two more scripts change the scene from inside their own frame hook, to
 * show when such changes take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

// Shared by the recorders of all scenes. Hooks can also run while a scene is torn down at the end
// of a test, so the fixture clears it at the start of the next.
std::vector<std::string> g_calls;

class Recorder : public Script {
    EVO_TYPE(Recorder)

public:
    std::string label = "r";
    bool throwInFrame = false;
    void OnCreate() override { g_calls.push_back(label + ".create"); }
    void OnEnable() override { g_calls.push_back(label + ".enable"); }
    void OnDisable() override { g_calls.push_back(label + ".disable"); }
    void OnFirstFrame() override { g_calls.push_back(label + ".first"); }
    void OnFrame() override {
        // Written before the throw, so a failing frame still leaves its entry.
        g_calls.push_back(label + ".frame");
        if (throwInFrame) throw std::runtime_error("boom");
    }
    void OnDestroyed() override { g_calls.push_back(label + ".destroyed"); }
    void OnQuit() override { g_calls.push_back(label + ".quit"); }
};

// Adds no behaviour; it exists to have a type of its own that can be registered with an earlier
// execution order.
class Early : public Recorder {
    EVO_TYPE(Early)
};

class SelfDestroyer : public Script {
    EVO_TYPE(SelfDestroyer)

public:
    int frames = 0;
    void OnFrame() override {
        ++frames;
        // The script goes on running after this call, as the object is only marked here and freed
        // when the frame ends.
        GetScene().Destroy(Owner());
    }
};

class Spawner : public Script {
    EVO_TYPE(Spawner)

public:
    void OnFrame() override {
        // Spawns once only; otherwise each later frame would add another recorder.
        if (spawned) return;
        spawned = true;
        auto& r = GetScene().CreateObject("Spawned").AddComponent<Recorder>();
        // The label is set after AddComponent has already run the creation step, so that step is
        // recorded as "r.create" and only later hooks as "spawned".
        r.label = "spawned";
    }
    bool spawned = false;
};

class SceneLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // Lower numbers run first, so Early at -100 comes ahead of Recorder at 0.
        TypeRegistry::Get().Register<Early>(-100);
        TypeRegistry::Get().Register<Recorder>(0);
    }
    // Gives the place of the first matching entry, or -1 when the hook never ran.
    int IndexOf(const std::string& call) {
        for (std::size_t i = 0; i < g_calls.size(); ++i) {
            if (g_calls[i] == call) return static_cast<int>(i);
        }
        return -1;
    }
};

TEST_F(SceneLifecycle, BuildRunsCreationStepsByExecutionOrderThenDocumentOrder) {
    Scene scene;
    {
        // The inner block ends the build scope: hooks are held back while it is open and run when
        // it closes, which is why the list is still empty at the end of the block.
        Scene::BuildScope build(scene);
        scene.CreateObject("A").AddComponent<Recorder>().label = "a";
        scene.CreateObject("B").AddComponent<Early>().label = "b";
        scene.CreateObject("C").AddComponent<Recorder>().label = "c";
        EXPECT_TRUE(g_calls.empty());
    }
    // Three creations and three enablings.
    ASSERT_GE(g_calls.size(), 6u);
    // B was made second, but its type has the earlier execution order. A and C share an order and
    // fall back to their place in the document.
    EXPECT_EQ(g_calls[0], "b.create");
    EXPECT_LT(IndexOf("a.create"), IndexOf("c.create"));
    EXPECT_EQ(IndexOf("a.first"), -1);
    scene.Tick(0.016f);
    // Every creation step before any first-frame step; first frame before per-frame.
    EXPECT_GT(IndexOf("a.first"), IndexOf("c.create"));
    EXPECT_LT(IndexOf("a.first"), IndexOf("a.frame"));
}

TEST_F(SceneLifecycle, InactiveObjectIsCreatedAtFirstActivation) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("P");
    // Switched off before the child exists, so the recorder is added under an inactive parent and
    // its creation step has to wait.
    parent.SetActive(false);
    auto& r = scene.CreateObject("C", &parent).AddComponent<Recorder>();
    EXPECT_FALSE(r.IsCreated());
    scene.Tick(0.016f);
    EXPECT_TRUE(g_calls.empty());
    parent.SetActive(true);
    // Both hooks run inside SetActive itself, with no tick needed.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.create", "r.enable"}));
    parent.SetActive(false);
    EXPECT_EQ(g_calls.back(), "r.disable");
    // The child is inactive only because of its parent; its own switch was never touched.
    EXPECT_FALSE(r.Owner().ActiveInHierarchy());
    EXPECT_TRUE(r.Owner().ActiveSelf());
}

TEST_F(SceneLifecycle, DisabledScriptGetsNoFrameAndStartsWhenEnabled) {
    Scene scene;
    auto& r = scene.CreateObject("A").AddComponent<Recorder>();
    r.SetEnabled(false);
    scene.Tick(0.016f);
    // The first-frame step is put off, not lost: it runs in the first tick after the script is
    // enabled.
    EXPECT_EQ(IndexOf("r.first"), -1);
    r.SetEnabled(true);
    scene.Tick(0.016f);
    EXPECT_NE(IndexOf("r.first"), -1);
    EXPECT_NE(IndexOf("r.frame"), -1);
}

TEST_F(SceneLifecycle, ObjectMadeDuringAPhaseIsNotTickedInIt) {
    Scene scene;
    scene.CreateObject("S").AddComponent<Spawner>();
    scene.Tick(0.016f);
    EXPECT_NE(IndexOf("r.create"), -1);
    // The recorder was created during this tick's frame phase, yet its own frame hook waits for
    // the next tick.
    EXPECT_EQ(IndexOf("spawned.frame"), -1);
    scene.Tick(0.016f);
    EXPECT_NE(IndexOf("spawned.frame"), -1);
}

TEST_F(SceneLifecycle, DestroyedInsideItsOwnCallbackIsFreedAtFrameEnd) {
    Scene scene;
    auto& s = scene.CreateObject("S").AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(s);
    scene.Tick(0.016f);
    EXPECT_TRUE(ref == nullptr);
    // A further tick shows that nothing still calls the freed script.
    scene.Tick(0.016f);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneLifecycle, ExceptionIsLoggedOnceWithScriptAndObjectAndTheFrameGoesOn) {
    Scene scene;
    auto& bad = scene.CreateObject("Bad").AddComponent<Recorder>();
    bad.label = "bad";
    bad.throwInFrame = true;
    scene.CreateObject("Good").AddComponent<Recorder>().label = "good";
    LogCapture log;
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    // The same failure happens in both ticks. The log shows it once, while the error count takes
    // in each throw and reaches 2.
    EXPECT_EQ(log.Count("Recorder on 'Bad' failed in OnFrame: boom"), 1);
    EXPECT_EQ(scene.UncaughtErrorCount(), 2);
    int goodFrames = 0;
    for (auto& c : g_calls) goodFrames += c == "good.frame";
    // The good script still gets both of its frames, so an exception ends only the hook that threw
    // it.
    EXPECT_EQ(goodFrames, 2);
}

TEST_F(SceneLifecycle, QuitRunsEveryQuitHookBeforeAnyDestruction) {
    Scene scene;
    scene.CreateObject("A").AddComponent<Recorder>().label = "a";
    scene.CreateObject("B").AddComponent<Recorder>().label = "b";
    scene.Tick(0.016f);
    scene.Quit();
    // The last object's quit hook comes before the first object's destruction, so a quit hook can
    // still reach the other objects.
    EXPECT_LT(IndexOf("b.quit"), IndexOf("a.destroyed"));
    EXPECT_TRUE(scene.IsQuitting());
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneLifecycle, QuitHooksAloneLeaveEveryObjectAndAQuitLaterStillDestroys) {
    Scene scene;
    scene.CreateObject("A").AddComponent<Recorder>().label = "a";
    scene.Tick(0.016f);
    // Drops the creation and frame entries, so the exact comparisons below see only what quitting
    // adds.
    g_calls.clear();
    scene.QuitHooks();
    // The second call adds no entry, as the hooks run once per scene.
    scene.QuitHooks();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.quit"}));
    EXPECT_TRUE(scene.IsQuitting());
    EXPECT_EQ(scene.ObjectCount(), 1u);
    scene.Quit();
    // Quit does not repeat the quit hook; it goes on to disable and then destroy the script.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.quit", "a.disable", "a.destroyed"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneLifecycle, DestroyingAComponentKeepsItsObject) {
    Scene scene;
    SceneObject& o = scene.CreateObject("O");
    auto& r = o.AddComponent<Recorder>();
    scene.Destroy(r);
    // The lookup stops finding the component at once, although its destroyed hook is only checked
    // after the tick.
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    scene.Tick(0.016f);
    EXPECT_EQ(IndexOf("r.destroyed") >= 0, true);
    EXPECT_EQ(scene.ObjectCount(), 1u);
    // The one component left is the object's transform.
    EXPECT_EQ(o.Components().size(), 1u);
}

TEST_F(SceneLifecycle, FindsComponentsWithAndWithoutInactiveOnes) {
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& off = scene.CreateObject("Off", &root);
    scene.CreateObject("Leaf", &off).AddComponent<Recorder>();
    root.AddComponent<Recorder>();
    // Leaf keeps its own switch on but becomes inactive through its parent, so only the search
    // that includes inactive objects finds its recorder.
    off.SetActive(false);
    std::vector<Recorder*> active, all;
    root.GetComponentsInChildren(active);
    root.GetComponentsInChildren(all, true);
    EXPECT_EQ(active.size(), 1u);
    EXPECT_EQ(all.size(), 2u);
    // A search from an object starts below it, so the path leaves out "Root"; a search from the
    // scene begins with the top-level name. Both reach inactive objects.
    EXPECT_EQ(root.Find("Off/Leaf")->Path(), "Root/Off/Leaf");
    EXPECT_EQ(scene.Find("Root/Off")->Name(), "Off");
}

}  // namespace
}  // namespace evo

namespace evo {
namespace {

TEST_F(SceneLifecycle, NestedBuildsSettleAtTheOutermostEnd) {
    Scene scene;
    scene.BeginBuild();
    SceneObject& outer = scene.CreateObject("Outer");
    outer.AddComponent<Recorder>().label = "outer";
    scene.BeginBuild();
    scene.CreateObject("Inner", &outer).AddComponent<Early>().label = "inner";
    // Closes only the inner build. The outer one is still open, so no hook may run yet.
    scene.EndBuild();
    EXPECT_TRUE(g_calls.empty());
    scene.EndBuild();
    // One settling for both: execution order first, across the two builds.
    ASSERT_GE(g_calls.size(), 2u);
    // Inner lies deeper in the tree and was made later, but its type's earlier order puts it
    // first. Settling each build separately could not guarantee that across the two.
    EXPECT_EQ(g_calls[0], "inner.create");
    EXPECT_NE(IndexOf("outer.create"), -1);
}

}  // namespace
}  // namespace evo
