#include "app/game_app.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/type_setup.h"
#include "core/map_instantiation.h"
#include "engine/anim/animator_system.h"
#include "engine/audio/audio_system.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"
#include "engine/net/curl_web_client.h"
#include "engine/net/web_request_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/platform_system.h"
#include "engine/platform/system_entropy.h"
#include "engine/prefs/preference_commit_system.h"
#include "engine/prefs/sqlite_store.h"
#include "engine/render/render_system.h"
#include "engine/services/services_system.h"
#include "engine/services/simulated_services.h"
#include "engine/ui/ui_system.h"

namespace evo {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) { g_stopRequested = 1; }

// The main scene every run loads.
constexpr const char* kMainScene = "Scenes/Main";
// A headless frame is one sixtieth of a second of game time.
constexpr float kHeadlessDelta = 1.0f / 60.0f;

void AddEngineSystems(Scene& scene, const Options& options, WebClient& web, SimulatedServices& services) {
    scene.AddSystem<PlatformSystem>();
    scene.AddSystem<WebRequestSystem>(web);
    scene.AddSystem<ServicesSystem>(services.Set());
    scene.AddSystem<InputSystem>(std::make_unique<ScriptedPointerSource>());
    scene.AddSystem<UiSystem>(scene);
    scene.AddSystem<Resources>(scene, options.contentDir);
    PhysicsWorld::Of(scene);
    scene.AddSystem<AnimatorSystem>();
    scene.AddSystem<RenderSystem>();
    scene.AddSystem<AudioSystem>();
}

}  // namespace

int RunGame(const Options& options) {
    const std::string dataDir = PrepareDataDirectory(options.dataDir);
    Log::OpenFile(dataDir + "/" + std::string(kLogFileName));

    SqliteStore store(dataDir);
    SetPreferences(&store);
    // The device id must differ between devices, so it never comes from --seed.
    Random idRandom(SystemEntropySeed());
    DesktopPlatform platform(dataDir, idRandom);
    SetPlatform(platform.Services());
    GameRandom().Seed(options.seed);

    RegisterAllTypes();
    SetMapInstantiator([](SceneObject& mapTemplate, SceneObject& parent) -> SceneObject& {
        return Instantiate(mapTemplate, &parent);
    });

    CurlWebClient web(CurlWebClient::Options{});
    SimulatedServices services;
    int exitCode = 0;
    {
        Scene scene;
        AddEngineSystems(scene, options, web, services);
        scene.AddSystem<PreferenceCommitSystem>(store);

        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);

        Resources::Of(scene).LoadScene(kMainScene);
        for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
            if (g_stopRequested) break;
            scene.Tick(kHeadlessDelta);
        }
        scene.Quit();
        store.Flush();
        if (scene.UncaughtErrorCount() > 0 && options.autoplay) exitCode = 3;
    }
    ResetPlatform();
    SetPreferences(nullptr);
    return exitCode;
}

}  // namespace evo
