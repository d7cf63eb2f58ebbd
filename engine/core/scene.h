#pragma once
// Scene: owns every SceneObject and runs the frame.
//
// The frame (Tick), in order:
//   1. Input       systems poll devices, feed gestures and deliver UI pointer events.
//   2. Fixed steps while the accumulator of game time holds a step (the clock caps
//                  a long frame): scripts' OnFixedStep, then systems' physics step,
//                  which delivers trigger-enter callbacks.
//   3. Update      first-frame steps of scripts that need them, then OnFrame.
//   4. Timers      callbacks due in game time, then in real time.
//   5. Tweens      systems advance tweens.
//   6. After       scripts' OnAfterFrame (camera follow, billboards); may read but
//                  should not start physics work. Then systems' after-update.
//   7. Render      a backend draws the render and UI models (nothing headless).
//   8. End         deferred destructions are freed; systems commit (the store).
//
// Every script callback runs inside a guard: an exception is logged once with the
// script and object, and the frame goes on. Lists that change while walked are
// walked over a snapshot; a script made during a phase is not ticked in it.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_system.h"
#include "engine/time/frame_clock.h"
#include "engine/time/timer_queue.h"

namespace evo {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new empty object under `parent` (a root when nullptr).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Marks an object (with its children) for destruction at the end of the frame.
    void Destroy(SceneObject& object);
    // Marks one component for removal at the end of the frame (not the transform).
    void Destroy(Component& component);
    // Destroys every root not marked KeepOnLoad (loading another scene).
    void UnloadContent();
    // The scripts of `object` and below run their first-frame step again once
    // they are live, like those of a new copy (a finished copy being reused).
    void RestartScripts(SceneObject& object);

    // Objects created between BeginBuild and EndBuild get no hooks until EndBuild,
    // which runs their creation steps in execution order, then document order.
    // Nested builds hand their objects to the outermost one.
    void BeginBuild();
    void EndBuild();
    // RAII form of BeginBuild/EndBuild.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene) : scene_(scene) { scene_.BeginBuild(); }
        ~BuildScope() { scene_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    // Finds an object by its path from a root ("Game/Trash").
    SceneObject* Find(std::string_view path) const;
    std::size_t ObjectCount() const { return objects_.size(); }
    // Changes whenever an object moves to another parent or a component is
    // destroyed: what a cached look-up up the hierarchy depends on.
    std::uint64_t StructureVersion() const { return structureVersion_; }

    FrameClock& Clock() { return clock_; }
    const FrameClock& Clock() const { return clock_; }
    TimerQueue& Timers() { return timers_; }

    // Runs one frame that took `realDelta` seconds.
    void Tick(float realDelta);
    // Tells every live script and system that the application paused or resumed.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Quit hooks of all scripts, then systems, then destruction of everything.
    void Quit();
    // The quit hooks alone, for a process that ends next: its objects are left
    // for the exit to take back, the way destroying the scene later would.
    void QuitHooks();
    bool IsQuitting() const { return quitting_; }

    // Adds a system; the scene owns it. Systems run in the order added.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems_.push_back(std::move(system));
        foundSystems_.clear();
        return ref;
    }
    // The first system of type T, or nullptr. Scripts ask every frame, so the
    // answer is kept per type until a system is added (a cast per system each time is dear).
    template <class T>
    T* FindSystem() const {
        const void* key = &SystemKey<T>::kKey;
        for (const FoundSystem& found : foundSystems_) {
            if (found.key == key) return static_cast<T*>(found.system);
        }
        T* system = nullptr;
        for (const auto& s : systems_) {
            if ((system = dynamic_cast<T*>(s.get()))) break;
        }
        foundSystems_.push_back({key, system});
        return system;
    }

    // Runs `call` for `component`'s hook `hook`, reporting an exception instead of
    // letting it escape. Returns false if it threw.
    template <class F>
    bool Guard(const Object& component, const char* hook, F&& call) {
        try {
            call();
            return true;
        } catch (const DeadReferenceError& e) {
            ReportError(&component, hook, WithField(component, e));
            return false;
        } catch (const std::exception& e) {
            ReportError(&component, hook, e.what());
            return false;
        }
    }
    // The error's text, and the field of `component` that held the dead reference when one did.
    static std::string WithField(const Object& component, const DeadReferenceError& error);
    // Logs one uncaught error (once per distinct message) and counts it.
    void ReportError(const Object* where, const char* hook, std::string_view what);
    // Uncaught errors so far (the autoplay bot fails the run on any).
    int UncaughtErrorCount() const { return uncaughtErrors_; }

    // Delivers a trigger contact to the live scripts of `object`.
    void SendTriggerEnter(SceneObject& object, Collider& other);

    // Called by SceneObject and Behaviour when activation or enabled flags change.
    void RefreshLiveness(SceneObject& root);
    void RefreshComponent(Component& component);

private:
    friend class SceneObject;
    friend class Script;

    // A distinct address per system type, the key of foundSystems_.
    template <class T>
    struct SystemKey {
        static constexpr char kKey = 0;
    };
    struct FoundSystem {
        const void* key;
        void* system;  // the T* that FindSystem<T> answered
    };

    struct PhaseEntry {
        ObjectHandle script;
        int order;
        std::uint64_t sequence;
    };
    struct PhaseList {
        std::vector<PhaseEntry> entries;
        std::vector<PhaseEntry> pending;
        // Brings in scripts registered since the last walk, in (order, sequence) place.
        void Merge();
    };
    enum Phase { kPhaseFixed, kPhaseFrame, kPhaseAfter, kPhaseCount };

    void Register(Script& script);
    void RunPhase(Phase phase);
    void RunStarts();
    void FlushDestroyed();
    void Free(SceneObject& object);
    void FreeComponent(Component& component);
    void DisableForFree(SceneObject& object);
    void DestroyHooksForFree(SceneObject& object);
    // The components whose creation and liveness steps one settling runs, and their handles.
    struct CreationList {
        std::vector<Component*> components;
        std::vector<ObjectHandle> handles;
    };
    // Counts one level of settling in; a creation step may settle objects in turn.
    class CreationNesting;
    // The empty list of the current nesting level, kept from earlier frames.
    CreationList& CurrentCreationList();
    void RunCreationSteps(CreationList& list);
    void CollectComponents(SceneObject& object, std::vector<Component*>& out) const;
    void Detach(SceneObject& object);
    void Attach(SceneObject& object, SceneObject* parent, std::size_t index);
    void ComputeActive(SceneObject& object);
    void ForEachLiveScript(const std::function<void(Script&)>& fn);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    mutable std::vector<FoundSystem> foundSystems_;
    FrameClock clock_;
    TimerQueue timers_;
    PhaseList phases_[kPhaseCount];
    std::vector<ObjectHandle> startQueue_;
    std::vector<ObjectHandle> startSnapshot_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<ObjectHandle> destroyComponentQueue_;
    // Storage lent to FlushDestroyed and Free while they run and handed back at
    // their end, so destroying objects allocates nothing once warm (a call made
    // from a hook inside them just finds these empty).
    std::vector<ObjectHandle> flushingObjects_;
    std::vector<ObjectHandle> flushingComponents_;
    std::vector<SceneObject*> freedSubtree_;
    std::vector<std::vector<SceneObject*>> builds_;
    std::vector<Component*> scratch_;
    // One list per nesting level, so activating objects in a frame allocates
    // nothing once warm; a deque, so a deeper level never moves a shallower one.
    std::deque<CreationList> creationLists_;
    std::size_t creationDepth_ = 0;
    std::unordered_set<std::string> reported_;
    TimerQueue::Runner timerRunner_;
    std::uint64_t sequence_ = 0;
    std::uint64_t structureVersion_ = 0;
    int uncaughtErrors_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
};

}  // namespace evo
