// The preference store and platform polls at the end and start of a frame: a
// frame that wrote nothing must cost nothing, and one write costs one small transaction.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/alloc_counter.h"
#include "engine/core/scene.h"
#include "engine/platform/platform_system.h"
#include "engine/prefs/preference_commit_system.h"
#include "engine/prefs/sqlite_store.h"

namespace {

// A temporary directory that lives as long as the object. Each benchmark declares it before its
// store, so the store is destroyed first and its files are no longer in use when the directory
// goes.
struct ScratchDir {
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "evo-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string and
        // pattern then holds the real name.
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchDir() {
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// Call it after the timing loop: the growth since `before` is divided by the iterations run, so
// 300 allocations over 100 iterations report 3.
void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(evo::bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_FrameWithoutWrites(benchmark::State& state) {
    ScratchDir dir;
    evo::SqliteStore store(dir.path);
    for (int i = 0; i < 200; ++i) store.SetInt("key" + std::to_string(i), i);
    // Commits the 200 set-up keys here, so they are not left pending for the timed ticks.
    store.Commit();
    evo::Scene scene;
    scene.AddSystem<evo::PlatformSystem>();
    scene.AddSystem<evo::PreferenceCommitSystem>(store);
    // One untimed tick keeps first-tick work out of the count.
    scene.Tick(1 / 60.f);
    const auto before = evo::bench::AllocationCount();
    for (auto _ : state) scene.Tick(1 / 60.f);
    ReportAllocations(state, before);
}
BENCHMARK(BM_FrameWithoutWrites);

void BM_FrameWritingOneKey(benchmark::State& state) {
    ScratchDir dir;
    evo::SqliteStore store(dir.path);
    evo::Scene scene;
    scene.AddSystem<evo::PreferenceCommitSystem>(store);
    int gems = 0;
    const auto before = evo::bench::AllocationCount();
    for (auto _ : state) {
        // The increment gives each iteration a value different from the last.
        store.SetInt("PLAYERGEMS1", ++gems);
        scene.Tick(1 / 60.f);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_FrameWritingOneKey);

}  // namespace

BENCHMARK_MAIN();
