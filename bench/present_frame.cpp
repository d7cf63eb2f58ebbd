// Presentation frame cost at the game's window size (540 x 1170), in a visible
// window presented by swapping buffers, as a player's frame is:
//
//   BM_FirstPresentedFrame  process start to the first presented frame of the
//                           main scene (window, renderer, content, first draw);
//   BM_RunFrame             the main scene in the middle of a run (play clicked,
//                           a drag there and back, a second of running), one
//                           frame per iteration, five seconds of the run;
//   BM_MapFrame             a stress map of a few hundred mesh renderers,
//                           particles, a beam, posed bodies, badges and the UI.
//
// Each frame counts the tick, the draw, the swap and a finish, and reports the
// median and the 99th percentile, draw calls and allocations. Targets on the
// software renderer: median <= 8 ms, <= 100 draw calls, first frame <= 300 ms.
// The driver runs as a player's would (llvmpipe picks its own thread count;
// LP_NUM_THREADS, when set, is reported).

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

#include "bench/alloc_counter.h"
#include "core/game.h"
#include "engine/backend/gles3/gles3_renderer.h"
#include "engine/backend/glfw/glfw_window.h"
#include "tests/support/main_scene_rig.h"
#include "tests/engine/backend/fixture_scene.h"

namespace evo {
namespace {

constexpr int kWidth = 540, kHeight = 1170;
constexpr Vec2 kScreen{kWidth, kHeight};
constexpr int kMapRenderers = 400;
constexpr int kWarmUpFrames = 30;
// Into the run before timing starts, and frames timed (well before the arena).
constexpr int kRunLeadFrames = 60;
// Start-up plus the first Home entry and the map copy's own set-up.
constexpr int kStartFrames = 10;
constexpr int kRunTimedFrames = 300;
constexpr const char* kFonts = EVO_SOURCE_DIR "/content/Fonts";

// Seconds since this process started (the kernel counts in clock ticks).
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 - started;
}

std::unique_ptr<GlfwWindow> OpenWindow(benchmark::State& state) {
    std::string error;
    auto window = GlfwWindow::Open({kWidth, kHeight, "bench", true, false, false}, error);
    if (!window) state.SkipWithError(("no window: " + error + " (run under xvfb-run)").c_str());
    if (const char* threads = std::getenv("LP_NUM_THREADS")) state.SetLabel(std::string("LP_NUM_THREADS=") + threads);
    return window;
}

// Times one frame per iteration: `step` advances the scene, which is then drawn and presented.
void TimeFrames(benchmark::State& state, GlfwWindow& window, Scene& scene, const std::function<void()>& step) {
    Gles3Renderer renderer(kFonts);
    const auto frame = [&] {
        step();
        const int calls = renderer.Draw(scene, kScreen).drawCalls;
        window.SwapBuffers();
        glFinish();
        return calls;
    };
    // Warm up: pools, caches, GPU buffers and the driver's compiled shaders reach their steady size.
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    std::vector<double> frames;
    frames.reserve(100000);
    const auto allocations = bench::AllocationCount();
    int drawCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        drawCalls = frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (frames.size() < frames.capacity()) frames.push_back(seconds);
    }
    const double perFrame = static_cast<double>(bench::AllocationCount() - allocations) / std::max<double>(1, state.iterations());
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1000;
    state.counters["draw_calls"] = drawCalls;
    state.counters["allocs_per_frame"] = perFrame;
    state.counters["mesh_instances"] = static_cast<double>(renderer.Stats().meshInstances);
    state.counters["quads"] = static_cast<double>(renderer.Stats().quads);
}

void BM_FirstPresentedFrame(benchmark::State& state) {
    for (auto _ : state) {
        // Where the time goes: the steps' ends, from process start.
        const double started = SecondsSinceProcessStart();
        auto window = OpenWindow(state);
        if (!window) return;
        const double windowOpen = SecondsSinceProcessStart();
        Gles3Renderer renderer(kFonts);
        glFinish();
        const double rendererMade = SecondsSinceProcessStart();
        test::MainSceneRig game(nullptr, kScreen);
        game.Tick(kStartFrames);
        const double sceneBuilt = SecondsSinceProcessStart();
        renderer.Draw(*game.scene, kScreen);
        window->SwapBuffers();
        glFinish();
        const double presented = SecondsSinceProcessStart();
        state.counters["first_frame_ms"] = presented * 1000;
        state.counters["before_main_ms"] = started * 1000;
        state.counters["window_ms"] = (windowOpen - started) * 1000;
        state.counters["renderer_ms"] = (rendererMade - windowOpen) * 1000;
        state.counters["scene_ms"] = (sceneBuilt - rendererMade) * 1000;
        state.counters["draw_ms"] = (presented - sceneBuilt) * 1000;
    }
}
// Registered first, so it measures the process's first frame.
BENCHMARK(BM_FirstPresentedFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RunFrame(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    test::MainSceneRig game(nullptr, kScreen);
    game.Tick(kStartFrames);
    game.PlayAndSteer(kRunLeadFrames);
    TimeFrames(state, *window, *game.scene, [&] { game.Tick(); });
    if (game.TheGame().state() != States::Playing) state.SkipWithError("the run ended while it was timed");
}
BENCHMARK(BM_RunFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRunTimedFrames);

void BM_MapFrame(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    test::PresentScene scene(kScreen);
    scene.BuildMap(kMapRenderers);
    TimeFrames(state, *window, scene.scene, [&] { scene.Step(); });
}
BENCHMARK(BM_MapFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace evo

BENCHMARK_MAIN();
