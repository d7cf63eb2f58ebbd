// Presentation frame cost at the game's window size (540 x 1170) on a scene the
// size of a map: a few hundred mesh renderers, particles, a beam, posed bodies,
// world-space badges and the UI. Reports per frame the median and the 99th
// percentile of frame time (tick, draw, present, finish), draw calls and
// allocations; and, once, the time from process start to the first presented
// frame. Targets on the software renderer: median <= 8 ms, <= 100 draw calls,
// first frame <= 300 ms.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

#include "bench/alloc_counter.h"
#include "engine/backend/gles3/gles3_renderer.h"
#include "engine/backend/glfw/glfw_window.h"
#include "tests/engine/backend/fixture_scene.h"

namespace evo {
namespace {

constexpr int kWidth = 540, kHeight = 1170;
constexpr int kMapRenderers = 400;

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
    return window;
}

void BM_FirstPresentedFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto window = OpenWindow(state);
        if (!window) return;
        test::PresentScene scene({kWidth, kHeight});
        scene.BuildMap(kMapRenderers);
        Gles3Renderer renderer(EVO_SOURCE_DIR "/content/Fonts");
        scene.Step();
        renderer.Draw(scene.scene, {kWidth, kHeight});
        window->SwapBuffers();
        glFinish();
        state.counters["first_frame_ms"] = SecondsSinceProcessStart() * 1000;
    }
}
// Registered first, so it measures the process's first frame.
BENCHMARK(BM_FirstPresentedFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MapFrame(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    test::PresentScene scene({kWidth, kHeight});
    scene.BuildMap(kMapRenderers);
    Gles3Renderer renderer(EVO_SOURCE_DIR "/content/Fonts");
    // Warm up: pools, caches and GPU buffers reach their steady size.
    for (int i = 0; i < 30; ++i) {
        scene.Step();
        renderer.Draw(scene.scene, {kWidth, kHeight});
        window->SwapBuffers();
    }
    glFinish();
    std::vector<double> frames;
    frames.reserve(100000);
    const auto allocations = bench::AllocationCount();
    int drawCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.Step();
        drawCalls = renderer.Draw(scene.scene, {kWidth, kHeight}).drawCalls;
        window->SwapBuffers();
        glFinish();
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
BENCHMARK(BM_MapFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace evo

BENCHMARK_MAIN();
