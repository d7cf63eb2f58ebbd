/*
 * Registers the engine's systems on a scene in one pass, where the order of the calls matters:
 * input goes in before the UI, and animation before rendering. The back key is the one link wired
 * up between two systems here.
 */
#include "app/engine_systems.h"

#include <memory>

#include "engine/anim/animator_system.h"
#include "engine/audio/audio_system.h"
#include "engine/backend/back_button.h"
#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"
#include "engine/net/web_request_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/platform_system.h"
#include "engine/render/render_system.h"
#include "engine/services/services_system.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/ui_system.h"

namespace evo {

void AddEngineSystems(Scene& scene, const std::string& contentDir, WebClient& web, const ServiceSet& services,
                      std::unique_ptr<AudioBackend> audio) {
    scene.AddSystem<PlatformSystem>();
    scene.AddSystem<WebRequestSystem>(web);
    scene.AddSystem<ServicesSystem>(services);
    // Starts with a scripted source; RunDesktop swaps in the mouse unless told to keep it.
    scene.AddSystem<InputSystem>(std::make_unique<ScriptedPointerSource>());
    UiSystem& ui = scene.AddSystem<UiSystem>(scene);
    // The back key works the screen's own back button, whichever screen is on top.
    scene.AddSystem<BackButton>().OnPressed().AddListener([&ui] { ui.PressBack(); });
    scene.AddSystem<Resources>(scene, contentDir);
    // Called for their effect, with the results dropped: this fixes the place of physics and
    // tweens ahead of animation.
    PhysicsWorld::Of(scene);
    Tweens(scene);
    scene.AddSystem<AnimatorSystem>();
    scene.AddSystem<RenderSystem>();
    scene.AddSystem<AudioSystem>(std::move(audio));
}

}  // namespace evo
