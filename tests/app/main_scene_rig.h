#pragma once
// MainSceneRig: the main scene as evorun builds it, on the shipped content, for
// the tests and benchmarks that draw it: a memory store, simulated services, no
// network, a scripted pointer, and the frame clock stepped at a fixed delta on
// a screen of the given size. Construction runs start-up to the home screen.

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"
#include "engine/net/fake_web_client.h"
#include "engine/platform/log.h"
#include "engine/platform/test_platform.h"
#include "engine/prefs/memory_store.h"
#include "engine/services/simulated_services.h"
#include "tests/core/scoped_preferences.h"

namespace evo {
class Game;
}

namespace evo::test {

class MainSceneRig {
public:
    static constexpr float kFrame = 1 / 60.f;

    explicit MainSceneRig(Vec2 screen);
    ~MainSceneRig();
    MainSceneRig(const MainSceneRig&) = delete;
    MainSceneRig& operator=(const MainSceneRig&) = delete;

    void Tick(int frames = 1);
    // Runs frames until the pointer script has been played.
    void PlayPointer();
    // A press and a release at the centre of the button at `path`, then a few frames to settle.
    void Click(const std::string& path);
    // From home: play, a short sideways drag and one back, then `frames` frames of running.
    void PlayAndSteer(int frames);

    // The first T on the object at `path`; throws when there is none.
    template <class T>
    T& Get(const std::string& path) const {
        T* component = Object(path).GetComponent<T>();
        if (component == nullptr) throw std::runtime_error("no " + std::string(T::kTypeName) + " on '" + path + "'");
        return *component;
    }
    SceneObject& Object(const std::string& path) const;
    Game& TheGame() const;
    Scene& GetScene() const { return *scene_; }
    const LogCapture& Log() const { return log_; }

private:
    // Declared first: the store outlives the scene that writes to it.
    MemoryStore store_;
    ScopedPreferences usingStore_{store_};
    LogCapture log_;
    TestPlatform platform_;
    FakeWebClient web_;
    SimulatedServices services_;
    std::unique_ptr<Scene> scene_;
    InputSystem* input_ = nullptr;
    ScriptedPointerSource* pointer_ = nullptr;
};

}  // namespace evo::test
