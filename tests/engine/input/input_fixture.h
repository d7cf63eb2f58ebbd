#pragma once
// A scene with an input system fed by a scripted source; Step() runs frames.

#include <memory>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"

namespace evo::test {

struct InputFixture {
    static constexpr float kFrame = 1 / 60.f;

    Scene scene;
    InputSystem& input;
    ScriptedPointerSource& script;

    InputFixture() : input(scene.AddSystem<InputSystem>()), script(MakeSource(input)) {}

    // Runs `frames` frames of 1/60 s.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
    }
    // Runs frames until the script is played out.
    void PlayScript() {
        while (script.PendingFrames() > 0) Step();
    }

private:
    static ScriptedPointerSource& MakeSource(InputSystem& input) {
        auto source = std::make_unique<ScriptedPointerSource>();
        ScriptedPointerSource& ref = *source;
        input.SetSource(std::move(source));
        return ref;
    }
};

}  // namespace evo::test
