/*
 * Sets up a scene with input, UI, resources, physics, animation and tweens, and steps it by hand.
 * Pointer calls only queue actions, which take effect as frames run. Object, Spawn and Missing
 * turn a failed lookup into an exception naming the path, so a test stops there rather than using
 * a null pointer.
 */
#include "tests/support/scene_harness.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "app/type_setup.h"
#include "engine/anim/animator_system.h"
#include "engine/content/instantiate.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/ui_system.h"

namespace evo::test {

namespace {

// The input system takes ownership; the reference stays good because moving a unique_ptr does not
// move the object it points to.
ScriptedPointerSource& InstallPointer(InputSystem& input) {
    auto source = std::make_unique<ScriptedPointerSource>();
    ScriptedPointerSource& ref = *source;
    input.SetSource(std::move(source));
    return ref;
}

}  // namespace

SceneHarness::SceneHarness(const std::filesystem::path& contentRoot)
    : input(scene.AddSystem<InputSystem>()),
      ui(scene.AddSystem<UiSystem>(scene)),
      resources(scene.AddSystem<Resources>(scene, contentRoot)),
      pointer_(InstallPointer(input)) {
    ::evo::RegisterAllTypes();
    // The systems of the game's own start-up, less the ones that draw, play or talk to the network.
    PhysicsWorld::Of(scene);
    scene.AddSystem<AnimatorSystem>();
    Tweens(scene);
}

void SceneHarness::Load(std::string_view path) { resources.LoadScene(path); }

SceneObject& SceneHarness::Spawn(std::string_view path, SceneObject* parent) {
    SceneObject* original = resources.LoadTemplate(path);
    if (original == nullptr) throw std::runtime_error("no template at \"" + std::string(path) + "\"");
    return Instantiate(*original, parent);
}

void SceneHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
}

// Rounds up to whole frames: 0.11 s is 6.6 frames and runs 7. The small subtraction keeps float
// error from adding a frame when the quotient lands just above a whole number, such as 60 for one
// second.
void SceneHarness::StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f))); }

void SceneHarness::PlayPointer() {
    while (pointer_.PendingFrames() > 0) Step();
}

SceneObject& SceneHarness::Object(std::string_view path) const {
    SceneObject* object = scene.Find(path);
    if (object == nullptr) throw std::runtime_error("no object at \"" + std::string(path) + "\"");
    return *object;
}

void SceneHarness::Missing(std::string_view path, std::string_view type) {
    throw std::runtime_error("no " + std::string(type) + " on \"" + std::string(path) + "\"");
}

}  // namespace evo::test
