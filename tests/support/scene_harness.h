#pragma once
// SceneHarness: a game scene for tests, driven through the real frame loop.
// It points the preferences at a memory store, serves content from a folder,
// feeds the gesture system from a scripted pointer, and steps frames with a
// fixed delta. Objects are found by path and any state can be read from them.
//
//   SceneHarness h(EVO_TEST_DIR "/fixtures");
//   h.Load("Scenes/Run");
//   h.Press({600, 1300});
//   h.DragTo({700, 1300}, 10);
//   h.Step(12);
//   EXPECT_EQ(h.Get<Character>("Runner").characterLevel, 1);

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"
#include "engine/prefs/memory_store.h"
#include "engine/ui/ui_system.h"
#include "tests/core/scoped_preferences.h"

namespace evo::test {

class SceneHarness {
public:
    // The fixed frame delta of Step.
    static constexpr float kFrame = 1 / 60.f;

    // A scene served from `contentRoot`, every engine and game type registered.
    explicit SceneHarness(const std::filesystem::path& contentRoot);
    SceneHarness(const SceneHarness&) = delete;
    SceneHarness& operator=(const SceneHarness&) = delete;

    // Builds the scene file at `path` (creation steps run at its end).
    void Load(std::string_view path);
    // A copy of the template at `path` under `parent` (a root when nullptr).
    SceneObject& Spawn(std::string_view path, SceneObject* parent = nullptr);

    // Runs `frames` frames of kFrame.
    void Step(int frames = 1);
    // Runs whole frames until `seconds` of frame time have passed.
    void StepSeconds(float seconds);
    // Runs frames until the pointer script has been played.
    void PlayPointer();

    // Pointer script: a finger down, a straight drag over `frames` frames, a lift.
    void Press(Vec2 at) { pointer_.Press(at); }
    void DragTo(Vec2 to, int frames) { pointer_.DragTo(to, frames); }
    void Release() { pointer_.Release(); }
    ScriptedPointerSource& Pointer() { return pointer_; }

    // The object at `path` from a root ("Game/Trash"); throws when there is none.
    SceneObject& Object(std::string_view path) const;
    // The first T on the object at `path`; throws when there is none.
    template <class T>
    T& Get(std::string_view path) const {
        T* component = Object(path).GetComponent<T>();
        if (component == nullptr) Missing(path, T::kTypeName);
        return *component;
    }
    // Errors scripts threw so far (each is logged once).
    int Errors() const { return scene.UncaughtErrorCount(); }

    // Declared first: the store outlives the scene that writes to it.
    MemoryStore store;

private:
    ScopedPreferences usingStore_{store};

public:
    Scene scene;
    InputSystem& input;
    UiSystem& ui;
    Resources& resources;

private:
    [[noreturn]] static void Missing(std::string_view path, std::string_view type);

    ScriptedPointerSource& pointer_;
};

}  // namespace evo::test
