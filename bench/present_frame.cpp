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
// median and the 99th percentile, the CPU time of all threads per frame
// (cpu_ms: the driver's rasteriser threads too, steadier than the clock on a
// busy machine), draw calls and allocations: those the game's code asked for
// (allocs_per_frame), those the GL driver asked for on its own
// (driver_allocs_per_frame) and all of them (process_allocs_per_frame). Before timing, every
// shader variant the renderer has is drawn once, so no frame waits for the
// driver to compile one. Targets on the software renderer: median <= 6 ms,
// <= 100 draw calls, first frame <= 300 ms, no game allocation.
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
#include "engine/content/texture.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/render/primitive_meshes.h"
#include "engine/render/skinned_mesh_renderer.h"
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

// CPU seconds used by every thread of this process so far.
double ProcessCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + used.tv_nsec * 1e-9;
}

std::unique_ptr<GlfwWindow> OpenWindow(benchmark::State& state) {
    std::string error;
    auto window = GlfwWindow::Open({kWidth, kHeight, "bench", true, false, false}, error);
    if (!window) state.SkipWithError(("no window: " + error + " (run under xvfb-run)").c_str());
    if (const char* threads = std::getenv("LP_NUM_THREADS")) state.SetLabel(std::string("LP_NUM_THREADS=") + threads);
    return window;
}

// How a warmed mesh is blended: the driver builds a variant of a program for each.
struct WarmBlend {
    bool blends;
    bool depthWrite;
};
constexpr WarmBlend kWarmBlends[] = {{false, true}, {true, true}, {true, false}};

// A one-joint model of a box, so the skinned variants are drawn too.
std::unique_ptr<Model> SkinnedBox() {
    auto model = std::make_unique<Model>();
    const Mesh& box = PrimitiveMesh(PrimitiveType::Box);
    Mesh& part = model->AddPart("Box");
    part.SetGeometry(box.Vertices(), box.Normals(), box.Uvs(), box.Indices());
    part.SetSkin(std::vector<glm::u8vec4>(box.Vertices().size(), glm::u8vec4(0)),
                 std::vector<Vec4>(box.Vertices().size(), Vec4(1, 0, 0, 0)));
    Joint root;
    root.name = "Root";
    model->GetSkeleton().SetJoints({root});
    return model;
}

// Draws a box of every shading (lit, unlit, water, lava), plain and textured,
// rigid and skinned, opaque and blended with and without depth writes, so the
// driver has compiled every variant the renderer can ask for before a frame is timed.
void WarmEveryShader(Gles3Renderer& renderer) {
    const std::unique_ptr<Model> skinnedBox = SkinnedBox();
    test::PresentScene warm(kScreen);
    Texture picture(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    {
        Scene::BuildScope build(warm.scene);
        // Boxes in front of the main camera: the game's, when its scene is up.
        if (!Camera::Main()) {
            SceneObject& eye = warm.scene.CreateObject("Main Camera");
            eye.SetTag("MainCamera");
            eye.AddComponent<Camera>();
        }
        const Transform& view = Camera::Main()->GetTransform();
        const Vec3 middle = view.Position() + view.Forward() * 8.0f;
        warm.scene.CreateObject("Sun").AddComponent<Light>();
        int slot = 0;
        for (const char* shader : {"Standard", "Unlit/Color", "Water", "Lava"}) {
            for (bool textured : {false, true}) {
                for (bool skinned : {false, true}) {
                    for (const WarmBlend& blend : kWarmBlends) {
                        Material& material = warm.MakeMaterial({1, 1, 1, blend.blends ? 0.5f : 1}, shader);
                        if (textured) material.SetTexture(kMainTextureProperty, &picture);
                        if (blend.blends) {
                            material.SetOverrideTag("RenderType", "Transparent");
                            material.SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
                            material.SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
                        }
                        material.SetInt("_ZWrite", blend.depthWrite ? 1 : 0);
                        SceneObject& o = warm.scene.CreateObject(shader);
                        // A grid of six columns that the camera sees whole.
                        o.GetTransform().SetPosition(middle + view.Right() * (-1.5f + 0.6f * float(slot % 6)) +
                                                     view.Up() * (-2.4f + 0.6f * float(slot / 6)));
                        o.GetTransform().SetLocalScale({0.25f, 0.25f, 0.25f});
                        ++slot;
                        if (skinned) {
                            auto& mesh = o.AddComponent<SkinnedMeshRenderer>();
                            mesh.SetModel(skinnedBox.get());
                            mesh.SetSharedMaterial(&material);
                        } else {
                            auto& mesh = o.AddComponent<MeshRenderer>();
                            mesh.SetMesh(&PrimitiveMesh(PrimitiveType::Box));
                            mesh.SetSharedMaterial(&material);
                        }
                    }
                }
            }
        }
    }
    renderer.Draw(warm.scene, kScreen);
    glFinish();
}

// Times one frame per iteration: `step` advances the scene, which is then drawn and presented.
void TimeFrames(benchmark::State& state, GlfwWindow& window, Scene& scene, const std::function<void()>& step) {
    Gles3Renderer renderer(kFonts);
    WarmEveryShader(renderer);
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
    bench::SortAllocations(true);
    const auto allocations = bench::ProgramAllocationCount();
    const auto driverAllocations = bench::LibraryAllocationCount();
    const auto processAllocations = bench::AllocationCount();
    const double cpuStart = ProcessCpuSeconds();
    int drawCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        drawCalls = frame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (frames.size() < frames.capacity()) frames.push_back(seconds);
    }
    const double cpuSeconds = ProcessCpuSeconds() - cpuStart;
    const auto perFrame = [frameCount = std::max<double>(1, static_cast<double>(state.iterations()))](auto count) {
        return static_cast<double>(count) / frameCount;
    };
    const double gamePerFrame = perFrame(bench::ProgramAllocationCount() - allocations);
    const double driverPerFrame = perFrame(bench::LibraryAllocationCount() - driverAllocations);
    const double processPerFrame = perFrame(bench::AllocationCount() - processAllocations);
    bench::SortAllocations(false);
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)] * 1000;
    state.counters["draw_calls"] = drawCalls;
    state.counters["cpu_ms"] = perFrame(cpuSeconds * 1000);
    state.counters["allocs_per_frame"] = gamePerFrame;
    state.counters["driver_allocs_per_frame"] = driverPerFrame;
    state.counters["process_allocs_per_frame"] = processPerFrame;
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
