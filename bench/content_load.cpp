// Start-up cost of loading a game's worth of templates (40 maps, each a track of
// placed gate templates with overrides), and the cost of one instantiate.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/alloc_counter.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace evo {
namespace {

// The generated JSON names this component by its type, and its fields cover the kinds of value a
// load has to fill: plain numbers, a colour, a list of object references and a reference to a
// component.
class Spinner : public Script {
    EVO_TYPE(Spinner)

public:
    float speed = 0;
    int level = 0;
    Color tint;
    std::vector<Ref<SceneObject>> parts;
    Ref<Transform> pivot;
    // The names given here are the keys the JSON in ContentRoot uses, so a field renamed on one
    // side must be renamed on the other.
    void Reflect(Reflector& r) override {
        Script::Reflect(r);
        r.Field("speed", speed);
        r.Field("level", level);
        r.Field("tint", tint);
        r.Field("parts", parts);
        r.Field("pivot", pivot);
    }
};

constexpr int kMaps = 40;
constexpr int kGatesPerMap = 12;

// Writes the content tree once and returns its root.
const std::filesystem::path& ContentRoot() {
    // Runs on the first call only, so both benchmarks read the same files and the writing happens
    // once per process.
    static const std::filesystem::path root = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "evo_bench_content";
        // Clears what an earlier run left behind, so stray map files cannot change the count that
        // BM_LoadAllMaps checks.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Maps");
        std::filesystem::create_directories(dir / "Track");
        std::ofstream(dir / "Track/Gate.json") << R"({
  "name": "Gate", "tag": "Portal",
  "components": [{"type": "Spinner", "speed": 2, "parts": [{"object": "Left"}, {"object": "Right"}], "pivot": {"object": "Left"}}],
  "children": [
    {"name": "Left", "transform": {"position": [-1, 0, 0]}, "components": [{"type": "Spinner", "tint": "#FF0000"}]},
    {"name": "Right", "transform": {"position": [1, 0, 0]}, "components": [{"type": "Spinner", "tint": "#00FF00"}]},
    {"name": "Label", "children": [{"name": "Text"}, {"name": "Icon"}]}
  ]
})";
        for (int m = 0; m < kMaps; ++m) {
            std::string gates;
            for (int g = 0; g < kGatesPerMap; ++g) {
                if (!gates.empty()) gates += ",\n";
                // Gate number g stands at z = 10 * g and overrides its Spinner's level with g:
                // gate 3 is at z = 30 with level 3. A gate is 6 objects with 3 Spinners, so a map
                // comes to 2 + 12 * 6 = 74 objects and 1 + 12 * 3 = 37 Spinners.
                gates += R"({"template": "Track/Gate", "name": "Gate)" + std::to_string(g) +
                         R"(", "transform": {"position": [0, 0, )" + std::to_string(g * 10) +
                         R"(]}, "overrides": [{"component": "Spinner", "fields": {"level": )" + std::to_string(g) + "}}]}";
            }
            std::ofstream(dir / "Maps" / ("Map" + std::to_string(m) + ".json"))
                << R"({"name": "Map)" << m << R"(", "components": [{"type": "Spinner", "pivot": {"object": "Track"}}],
 "children": [{"name": "Track", "children": [)" << gates << "]}]}";
        }
        return dir;
    }();
    return root;
}

// Each benchmark calls this itself, before any load, because a filter may run just one of them.
void RegisterTypes() { TypeRegistry::Get().Register<Spinner>(); }

void BM_LoadAllMaps(benchmark::State& state) {
    RegisterTypes();
    const std::filesystem::path& root = ContentRoot();
    std::uint64_t allocations = 0;
    // A new Scene and Resources per pass make every pass load the maps afresh. Setting them up and
    // tearing them down counts in the time, but the allocation count spans LoadIterator alone.
    for (auto _ : state) {
        Scene scene;
        Resources& resources = scene.AddSystem<Resources>(scene, root);
        const std::uint64_t before = bench::AllocationCount();
        const auto maps = resources.LoadIterator<SceneObject>("Maps/Map");
        allocations += bench::AllocationCount() - before;
        if (maps.size() != kMaps) state.SkipWithError("maps missing");
        benchmark::DoNotOptimize(maps.data());
    }
    state.counters["allocs_per_iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadAllMaps)->Unit(benchmark::kMillisecond);

void BM_InstantiateMap(benchmark::State& state) {
    RegisterTypes();
    Scene scene;
    Resources& resources = scene.AddSystem<Resources>(scene, ContentRoot());
    SceneObject& map = *resources.LoadTemplate("Maps/Map0");
    SceneObject& game = scene.CreateObject("Game");
    std::uint64_t allocations = 0;
    // The template is loaded once, ahead of the loop. The time covers the copy, its destruction
    // and a tick, while the allocations are those of Instantiate only.
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        SceneObject& copy = Instantiate(map, &game);
        allocations += bench::AllocationCount() - before;
        scene.Destroy(copy);
        scene.Tick(1 / 60.f);
    }
    state.counters["allocs_per_iter"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InstantiateMap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace evo

BENCHMARK_MAIN();
