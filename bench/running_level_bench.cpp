// Frames of a running level with the magnet on: the runner rig (every hero body,
// the bubble, the camera, the level flow and the toolkit) in Playing, with
// pickups in the magnet's reach. Reports time and heap allocations per frame
// (goal: none in steady state).
//
// Frame: the runner holds still on the track while 20 pickups (ten level
// pickups, ten gems) stand within the magnet's radius, so every frame runs the
// magnet's sphere query over them and marks them; their own scripts are off,
// so none is pulled in and collected (a collection is an event, not steady
// state). Run: the runner runs along an empty track with the magnet on.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/alloc_counter.h"
#include "runner/player.h"
#include "tests/runner/runner_rig.h"
#include "track/collectable.h"
#include "track/gem.h"

namespace evo {
namespace {

constexpr int kPickups = 20;
constexpr int kWarmUpFrames = 120;

std::unique_ptr<test::RunnerRig> MagnetLevel(bool running) {
    auto rig = std::make_unique<test::RunnerRig>(HeroType::HeroFlash);
    if (!running) {
        Scene::BuildScope build(rig->h.scene);
        for (int i = 0; i < kPickups; ++i) {
            const float angle = static_cast<float>(i) * 6.2831853f / kPickups;
            const bool gem = i % 2 == 1;
            BoxCollider& box = rig->AddBox("Pickup" + std::to_string(i), {3 * std::cos(angle), 0.5f, 3 * std::sin(angle)},
                                           {0.5f, 0.5f, 0.5f}, gem ? "Gem" : "Collectable", true);
            Behaviour& script = gem ? static_cast<Behaviour&>(box.Owner().AddComponent<Gem>())
                                    : static_cast<Behaviour&>(box.Owner().AddComponent<Collectable>());
            script.SetEnabled(false);
        }
    }
    rig->Play();
    rig->player->magnetActive = true;
    if (!running) rig->runner->isMoving = false;
    rig->h.Step(kWarmUpFrames);
    return rig;
}

void Measure(benchmark::State& state, bool running) {
    std::unique_ptr<test::RunnerRig> rig = MagnetLevel(running);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) rig->h.Step();
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocations_per_frame"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["errors"] = double(rig->h.Errors());
}

void MagnetFrame(benchmark::State& state) { Measure(state, false); }
void MagnetRun(benchmark::State& state) { Measure(state, true); }

BENCHMARK(MagnetFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(MagnetRun)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
}  // namespace evo

BENCHMARK_MAIN();
