// The browser build of the game: the composition root of the page. It reuses
// the desktop's engine systems, types and content, with the page's backends:
// localStorage for the preferences, fetch for web requests, the browser's
// audio, canvas, touches, visibility and vibration. main returns once the frames are
// started; everything here lives as long as the page.

#include <emscripten.h>

#include <memory>

#include "app/engine_systems.h"
#include "app/simulated_ad_settings.h"
#include "app/type_setup.h"
#include "core/game.h"
#include "core/qz_behaviour.h"
#include "engine/audio/openal/openal_audio_backend.h"
#include "engine/backend/gles3/gles3_renderer.h"
#include "engine/backend/web/web_haptics.h"
#include "engine/backend/web/web_main_loop.h"
#include "engine/backend/web/web_platform.h"
#include "engine/content/resources.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/net/fetch_web_client.h"
#include "engine/platform/log.h"
#include "engine/prefs/browser_storage_area.h"
#include "engine/prefs/local_storage_store.h"
#include "engine/prefs/preference_commit_system.h"
#include "engine/services/simulated_services.h"
#include "kit/core/kit_settings.h"
#include "progression/data_manager.h"

namespace evo {
namespace {

// Where --preload-file puts the content in the page's file system.
constexpr const char* kContentDir = "/content";
constexpr const char* kMainScene = "Scenes/Main";
// Enough for a sharp picture on phones, cheap enough for software-rendered checks.
constexpr float kMaxPixelRatio = 2;

// The page's settings: none come from a process environment.
const char* NoEnvironment(const char*) { return nullptr; }

// Seeds that differ per visit, from the browser's crypto source.
std::uint64_t PageEntropySeed() {
    const auto high = static_cast<std::uint32_t>(EM_ASM_INT({ return crypto.getRandomValues(new Uint32Array(1))[0]; }));
    const auto low = static_cast<std::uint32_t>(EM_ASM_INT({ return crypto.getRandomValues(new Uint32Array(1))[0]; }));
    return (std::uint64_t{high} << 32) | low;
}

// Tells the page the first Home frame is on screen (its loading screen goes,
// tests and the load-time benchmark wait for it), with the stored progress.
void ReportHomeShown() {
    const DataManager& data = *QZBehaviour::DATAMANAGER;
    const int level = data.GetLevel(), gems = data.GetPlayerGems();
    Log::Info("home screen shown: level " + std::to_string(level) + ", gems " + std::to_string(gems));
    EM_ASM({ if (Module.onHomeShown) Module.onHomeShown($0, $1); }, level, gems);
}

struct WebGame {
    BrowserStorageArea storage;
    LocalStorageStore store{storage};
    Random idRandom{PageEntropySeed()};
    WebPlatform platform{storage, idRandom};
    FetchWebClient web;
    SimulatedServices services;
    // The phone's vibrator in place of the simulated one.
    WebHaptics haptics;
    Scene scene;
    bool homeShown = false;
};

void Start() {
    // The page has no log file: its console is the log, so it keeps the traces too.
    Log::SetVerbose(true);
    static auto game = std::make_unique<WebGame>();
    SetPreferences(&game->store);
    SetPlatform(game->platform.Services());
    GameRandom().Seed(PageEntropySeed());

    KitSettings::Get().Configure(kContentDir, NoEnvironment, {});
    ApplySimulatedAdSettings(game->services.ads, KitSettings::Get());
    RegisterAllTypes();
    InstantiateMapsFromContent();

    Scene& scene = game->scene;
    ServiceSet services = game->services.Set();
    services.haptics = &game->haptics;
    AddEngineSystems(scene, kContentDir, game->web, services, OpenAlAudioBackend::Create());
    scene.AddSystem<PreferenceCommitSystem>(game->store);
    Resources::Of(scene).LoadScene(kMainScene);

    WebRunOptions options;
    options.maxPixelRatio = kMaxPixelRatio;
    options.fontsDirectory = std::string(kContentDir) + "/Fonts";
    options.onFrame = [web = game.get()](long, const FrameStats&) {
        if (web->homeShown || !QZBehaviour::GAME || QZBehaviour::GAME->state() != States::Home) return;
        web->homeShown = true;
        ReportHomeShown();
    };
    if (!StartWebMainLoop(scene, std::move(options))) EM_ASM({ if (Module.onStartFailed) Module.onStartFailed(); });
}

}  // namespace
}  // namespace evo

int main() {
    try {
        evo::Start();
    } catch (const std::exception& e) {
        evo::Log::Error(std::string("evorun: ") + e.what());
        EM_ASM({ if (Module.onStartFailed) Module.onStartFailed(); });
        return 1;
    }
    return 0;
}
