// One frame of a level-sized scene: 2,000 objects (20 track chunks of 100, three
// levels deep), 500 scripts doing a little work in their frame, fixed and
// after-frame steps, and 200 endless yoyo tweens bobbing, pulsing and swinging
// decor. Reports time per frame and heap allocations per frame (goal: under
// 20 us and none), also while short tweens keep starting and ending.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc_counter.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_engine.h"

namespace evo {
namespace {

constexpr int kChunks = 20;
constexpr int kGroupsPerChunk = 9;
constexpr int kLeavesPerGroup = 10;  // chunk + 9 groups + 90 leaves = 100 objects
constexpr int kScripts = 500;
constexpr int kTweens = 200;

// Spins a pickup, as the collectables do every frame.
class Spinner : public Script {
    EVO_TYPE(Spinner)

public:
    void OnFrame() override { GetTransform().Rotate({0, 90 * GetScene().Clock().DeltaTime(), 0}); }
};

// Counts physics steps and drifts, as the runner's fixed-step checks do.
class Drifter : public Script {
    EVO_TYPE(Drifter)

public:
    void OnFixedStep() override {
        ++steps_;
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() + Vec3(0, 0, 0.001f));
    }

private:
    int steps_ = 0;
};

// Reads the world pose after the updates, as billboards and the camera follow do.
class Watcher : public Script {
    EVO_TYPE(Watcher)

public:
    void OnAfterFrame() override { facing_ = GetTransform().Forward(); }

private:
    Vec3 facing_{0, 0, 1};
};

struct Level {
    Scene scene;
    TweenEngine& tweens = Tweens(scene);

    Level() {
        int scripts = 0, tweened = 0;
        for (int c = 0; c < kChunks; ++c) {
            SceneObject& chunk = scene.CreateObject("Chunk" + std::to_string(c));
            chunk.GetTransform().SetPosition({0, 0, float(c) * 50});
            for (int g = 0; g < kGroupsPerChunk; ++g) {
                SceneObject& group = scene.CreateObject("Group" + std::to_string(g), &chunk);
                group.GetTransform().SetLocalPosition({float(g % 3) * 3 - 3, 0, float(g) * 5});
                for (int l = 0; l < kLeavesPerGroup; ++l) {
                    SceneObject& leaf = scene.CreateObject("Leaf" + std::to_string(l), &group);
                    leaf.GetTransform().SetLocalPosition({float(l) * 0.5f, 1, 0});
                    AddWork(leaf, scripts, tweened);
                }
            }
        }
    }

    void AddWork(SceneObject& leaf, int& scripts, int& tweened) {
        if (scripts < kScripts) {
            switch (scripts % 3) {
                case 0: leaf.AddComponent<Spinner>(); break;
                case 1: leaf.AddComponent<Drifter>(); break;
                default: leaf.AddComponent<Watcher>(); break;
            }
            ++scripts;
        }
        if (tweened < kTweens && (scripts + tweened) % 2 == 0) {
            Transform& t = leaf.GetTransform();
            switch (tweened % 3) {
                case 0: tweens.LocalMoveY(t, 2, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo); break;
                case 1: tweens.Scale(t, 1.2f, 0.6f).SetLoops(-1, LoopType::Yoyo); break;
                default:
                    tweens.LocalRotate(t, Vec3(-30, 90, 0), 1.5f)
                        .SetEase(Ease::InOutCubic)
                        .SetLoops(-1, LoopType::Yoyo);
                    break;
            }
            ++tweened;
        }
    }
};

// Runs frames of `level` after a warm-up, calling `beforeFrame` ahead of each one.
template <class F>
void Measure(benchmark::State& state, Level& level, F&& beforeFrame) {
    // Let every list and pool grow to the scene's size.
    for (int i = 0; i < 600; ++i) {
        beforeFrame();
        level.scene.Tick(1 / 60.f);
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        beforeFrame();
        level.scene.Tick(1 / 60.f);
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = double(level.scene.ObjectCount());
    state.counters["tweens"] = double(level.tweens.ActiveCount());
}

void FrameLoop(benchmark::State& state) {
    Level level;
    Measure(state, level, [] {});
}
BENCHMARK(FrameLoop)->Unit(benchmark::kMicrosecond);

// The same frame while pickups keep starting short punches with completions, as
// the level badge does: started tweens reuse pooled slots.
void FrameLoopWithTweenChurn(benchmark::State& state) {
    Level level;
    Transform& badge = level.scene.CreateObject("Badge").GetTransform();
    int completions = 0;
    Measure(state, level, [&] {
        level.tweens.Kill(badge, true);
        level.tweens.PunchScale(badge, Vec3(0.25f), 0.15f, 1, 1).OnComplete([&completions] { ++completions; });
    });
    state.counters["completions"] = double(completions);
}
BENCHMARK(FrameLoopWithTweenChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace evo

BENCHMARK_MAIN();
