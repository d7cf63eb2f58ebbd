#include "app/game_app.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/bot/autoplay_bot.h"
#include "app/bot/bot_finger.h"
#include "app/desktop_run.h"
#include "app/engine_systems.h"
#include "app/left_to_the_exit.h"
#include "app/main_scene.h"
#include "app/scene_load_thread.h"
#include "app/simulated_ad_settings.h"
#include "app/type_setup.h"
#include "app/window_module.h"
#include "engine/content/resources.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/net/curl_web_client.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/system_entropy.h"
#include "engine/prefs/preference_commit_system.h"
#include "engine/prefs/sqlite_store.h"
#include "engine/render/render_system.h"
#include "engine/services/simulated_services.h"
#include "kit/core/kit_settings.h"

namespace evo {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) { g_stopRequested = 1; }

// A stop signal came, or the bot finished its last level.
bool RunOver(const AutoplayBot* bot) { return g_stopRequested || (bot != nullptr && bot->Done()); }

// A headless frame is one sixtieth of a second of game time.
constexpr float kHeadlessDelta = 1.0f / 60.0f;
// How long requests still running at exit (the session upload) may take.
constexpr std::chrono::seconds kExitRequestWait{3};

// The bot's finger becomes the scene's pointer source, and the bot joins the frame.
AutoplayBot& AddBot(Scene& scene, const Options& options) {
    auto finger = std::make_unique<BotFinger>();
    BotFinger& held = *finger;
    scene.FindSystem<InputSystem>()->SetSource(std::move(finger));
    return scene.AddSystem<AutoplayBot>(held, options.skill, options.levels, std::cout);
}

// Headless frames of kHeadlessDelta: as fast as the machine runs them, or one
// every sixtieth of a second with --realtime; until the frame limit, a stop
// signal or the bot's last level.
void RunHeadless(Scene& scene, const Options& options, const AutoplayBot* bot) {
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kHeadlessDelta));
    auto next = Clock::now();
    for (long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (RunOver(bot)) break;
        scene.Tick(kHeadlessDelta);
        if (options.realtime) {
            next += frameTime;
            std::this_thread::sleep_until(next);
        }
    }
}

// `bot` is read at each frame: it joins while the scene loads.
DesktopOptions DesktopRunOptions(const Options& options, AutoplayBot* const& bot) {
    DesktopOptions desktop;
    desktop.width = options.width;
    desktop.height = options.height;
    desktop.fpsCap = options.fpsCap;
    desktop.screenshot = options.screenshot;
    if (options.frames) desktop.frames = *options.frames;
    desktop.fontsDirectory = options.contentDir + "/Fonts";
    desktop.keepPointerSource = options.autoplay;
    desktop.shouldStop = [&bot] { return RunOver(bot); };
    desktop.leaveToExit = true;
    return desktop;
}

}  // namespace

int RunGame(const Options& options) {
    // A window needs the window module, opened only then; without it there is nothing to play.
    const WindowModule* window = nullptr;
    if (!options.headless) {
        std::string problem;
        window = OpenWindowModule(problem);
        if (window == nullptr) {
            std::fprintf(stderr, "evorun: %s\n", problem.c_str());
            return kDesktopFailed;
        }
    }
    const std::string dataDir = PrepareDataDirectory(options.dataDir);
    Log::OpenFile(dataDir + "/" + std::string(kLogFileName));

    SqliteStore store(dataDir);
    SetPreferences(&store);
    // The device id must differ between devices, so it never comes from --seed.
    Random idRandom(SystemEntropySeed());
    DesktopPlatform platform(dataDir, idRandom);
    SetPlatform(platform.Services());
    GameRandom().Seed(options.seed);

    KitSettings::Get().Configure(options.contentDir, ProcessEnvironment, options.settings);
    RegisterAllTypes();
    InstantiateMapsFromContent();

    CurlWebClient web(CurlWebClient::Options{});
    SimulatedServices services;
    ApplySimulatedAdSettings(services.ads, KitSettings::Get());
    int exitCode = 0;
    {
        auto owned = std::make_unique<Scene>();
        Scene& scene = *owned;
        const bool windowed = window != nullptr;
        std::signal(SIGINT, RequestStop);
        std::signal(SIGTERM, RequestStop);

        AutoplayBot* bot = nullptr;
        const auto build = [&] {
            AddEngineSystems(scene, options.contentDir, web, services.Set(), windowed ? window->makeAudio() : nullptr);
            // Headless, nothing draws: particles keep only what gameplay reads.
            scene.FindSystem<RenderSystem>()->SetDrawn(windowed);
            scene.AddSystem<PreferenceCommitSystem>(store);
            bot = options.autoplay ? &AddBot(scene, options) : nullptr;
            Resources::Of(scene).LoadScene(kMainScenePath);
            // The window takes longer to open than the scene to load: pictures and
            // models are decoded meanwhile, not by the first frame.
            if (windowed) Resources::Of(scene).ReadAllNow();
        };
        if (windowed) {
            SceneLoadThread loading(build);
            DesktopOptions desktop = DesktopRunOptions(options, bot);
            desktop.awaitScene = [&loading] { loading.Wait(); };
            exitCode = window->runDesktop(scene, desktop);
            // A window that never opened: the load ends here, and a content fault is told first.
            loading.Wait();
            if (exitCode != kDesktopOk) std::fprintf(stderr, "%s\n", std::string(window->exitText(exitCode)).c_str());
        } else {
            build();
            RunHeadless(scene, options, bot);
        }
        scene.QuitHooks();
        store.Flush();
        web.Settle(kExitRequestWait);
        if (scene.UncaughtErrorCount() > 0 && options.autoplay) exitCode = 3;
        if (bot != nullptr && bot->Stuck()) exitCode = 4;
        // The scene's objects hold nothing beyond the process (the sound device
        // goes at the quit hooks, the window is closed by then): once the hooks
        // have run and the store is flushed, fifteen thousand frees and
        // destruction hooks would only undo what the exit undoes anyway.
        LeaveToTheExit(std::move(owned));
    }
    ResetPlatform();
    SetPreferences(nullptr);
    return exitCode;
}

}  // namespace evo
