#pragma once
// MainSceneRig: the real main scene on the shipped content, built as evorun
// builds it (every type, the map copier, the engine systems, the simulated
// services shaped by the settings), on a memory store unless the test brings
// its own, with a scripted pointer on the input system. Frames step with a
// fixed delta.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"
#include "engine/net/fake_web_client.h"
#include "engine/platform/environment.h"
#include "engine/platform/log.h"
#include "engine/platform/test_platform.h"
#include "engine/prefs/memory_store.h"
#include "engine/services/simulated_services.h"
#include "tests/core/scoped_preferences.h"

namespace evo::test {

// How a test starts the game beyond the shipped content/Settings, as evorun is
// started: EVORUN_* variables and --set pairs.
struct RigSettings {
    // EVORUN_* lookups; none set when empty.
    Environment environment;
    std::vector<std::pair<std::string, std::string>> overrides;
    // Whether the app reports a development build; the build's own when unset.
    std::optional<bool> developmentBuild;
};

class MainSceneRig {
public:
    static constexpr float kFrame = 1 / 60.f;

    // Builds the main scene on `store` (a memory store of the rig's own when none),
    // on a screen of `screen` pixels (the input system's own size when zero),
    // with the shipped settings under `settings`, playing its sound through
    // `audio` (silent when none).
    explicit MainSceneRig(PreferenceStore* store = nullptr, Vec2 screen = {}, RigSettings settings = {},
                          std::unique_ptr<AudioBackend> audio = nullptr);
    ~MainSceneRig();
    MainSceneRig(const MainSceneRig&) = delete;
    MainSceneRig& operator=(const MainSceneRig&) = delete;

    void Tick(int frames = 1);
    // Steps frames until `done` holds; false after `limit` frames.
    bool TickUntil(const std::function<bool()>& done, int limit);
    // Runs frames until the pointer script has been played.
    void PlayPointer();
    // A press and a release at the centre of the button at `path`, then a few frames to settle.
    void Click(const std::string& path);
    // From home: play, a short sideways drag and one back, then `frames` frames of running.
    void PlayAndSteer(int frames);
    // A finger dragged sideways by `dx` pixels from the middle of the screen.
    void Drag(float dx);
    // Turns the runner toward the lane at `x`, runs until it gets there (at most
    // `limit` frames) and turns it straight again; false when it never got there.
    bool SteerTo(float x, int limit);
    // Where the runner is.
    Vec3 RunnerAt() const;
    // The object at `path` from a root; throws when there is none.
    SceneObject& Object(const std::string& path) const;
    // The first T on the object at `path`; throws when there is none.
    template <class T>
    T& Get(const std::string& path) const {
        T* component = Object(path).GetComponent<T>();
        if (component == nullptr) throw std::runtime_error("no " + std::string(T::kTypeName) + " on '" + path + "'");
        return *component;
    }
    Game& TheGame() const;
    // Map copies built under the game object.
    int MapCopies() const;

    LogCapture log;
    MemoryStore ownStore;

private:
    std::optional<ScopedPreferences> usingStore_;

public:
    TestPlatform platform;
    FakeWebClient web;
    SimulatedServices services;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    InputSystem* input = nullptr;
    ScriptedPointerSource* pointer = nullptr;
};

}  // namespace evo::test
