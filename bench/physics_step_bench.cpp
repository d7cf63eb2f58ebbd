// One physics step of map-sized scenes, with what the game moves every step:
// runners (dynamic bodies moved by physics-aware moves and turns, bumping into
// obstacles and through triggers), pickups spinning and floating in place
// (triggers without a body, turned and moved by their transforms), and
// kinematic movers sliding to and fro (saws that are triggers, walls that are
// solid). A tile is 100 x 100 units holding 270 colliders besides the runners:
// a ground, 200 obstacles, 30 spinning and 20 floating pickups, 19 movers.
//
// Arguments: colliders besides the runners, in tiles side by side along the
// track (the last one cut short), and runners (spread over the
// first tile). Reports time and heap allocations per step.
// Goals: 270 colliders and 30 runners (300 colliders) <= 30 us and no
// allocation; 3,870 and 30 (3,900 colliders) <= 10 times that; a step growing
// linearly with the runners (270 colliders with 30 to 240 runners).
//
//   build/bench/physics_step_bench                                the table
//   build/bench/physics_step_bench --benchmark_filter=/3870/       one row

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace evo {
namespace {

constexpr float kTileLength = 100;
constexpr int kObstaclesPerTile = 200;
constexpr int kSpinnersPerTile = 30;
constexpr int kFloatersPerTile = 20;
constexpr int kMoversPerTile = 19;

struct Map {
    Scene scene;
    PhysicsWorld& world = scene.AddSystem<PhysicsWorld>();
    std::vector<RigidBody*> runners;
    std::vector<Transform*> spinners;
    std::vector<Transform*> floaters;
    std::vector<RigidBody*> movers;
    int step = 0;

    Map(int colliders, int runnerCount) {
        for (int t = 0; colliders > 0; ++t) AddTile(float(t) * kTileLength, colliders);
        const int perRow = int(std::ceil(std::sqrt(float(runnerCount))));
        const float spacing = 84.0f / float(perRow);
        for (int i = 0; i < runnerCount; ++i) {
            SceneObject& o = scene.CreateObject("Runner" + std::to_string(i));
            o.GetTransform().SetPosition({float(i % perRow) * spacing - 40, 1.05f, float(i / perRow) * spacing - 40});
            o.GetTransform().SetEulerAngles({0, float(i) * 37, 0});
            auto& body = o.AddComponent<RigidBody>();
            body.SetFreezeRotation({true, false, true});
            o.AddComponent<CapsuleCollider>();
            runners.push_back(&body);
        }
    }

    // Adds a tile's colliders at `z0` while `budget` lasts, taking them from it.
    void AddTile(float z0, int& budget) {
        auto& ground = scene.CreateObject("Ground").AddComponent<BoxCollider>();
        ground.GetTransform().SetPosition({0, -0.5f, z0});
        ground.SetSize({kTileLength, 1, kTileLength});
        --budget;
        for (int i = 0; i < kObstaclesPerTile && budget > 0; ++i, --budget) {
            SceneObject& o = scene.CreateObject("Obstacle" + std::to_string(i));
            o.GetTransform().SetPosition({float(i % 16) * 6 - 45, 0.5f, z0 + float(i / 16) * 7 - 45});
            o.AddComponent<BoxCollider>();
        }
        auto pickup = [&](const std::string& name, int i, float offset) -> Transform& {
            SceneObject& o = scene.CreateObject(name);
            o.GetTransform().SetPosition({float(i % 6) * 15 - 42 + offset, 1, z0 + float(i / 6) * 15 - 42 + offset});
            auto& box = o.AddComponent<BoxCollider>();
            box.SetTrigger(true);
            box.SetSize({1.5f, 1.5f, 0.4f});
            return o.GetTransform();
        };
        for (int i = 0; i < kSpinnersPerTile && budget > 0; ++i, --budget) spinners.push_back(&pickup("Spinner", i, 0));
        for (int i = 0; i < kFloatersPerTile && budget > 0; ++i, --budget) floaters.push_back(&pickup("Floater", i, 7));
        for (int i = 0; i < kMoversPerTile && budget > 0; ++i, --budget) {
            SceneObject& o = scene.CreateObject("Mover" + std::to_string(i));
            o.GetTransform().SetPosition({float(i % 4) * 20 - 30, 0.5f, z0 + float(i / 4) * 20 - 40});
            auto& body = o.AddComponent<RigidBody>();
            body.SetKinematic(true);
            auto& box = o.AddComponent<BoxCollider>();
            box.SetSize({3, 1, 0.5f});
            box.SetTrigger(i % 2 == 0);
            movers.push_back(&body);
        }
    }

    // What the scripts and tweens do every fixed step.
    void Drive() {
        ++step;
        for (RigidBody* body : runners) {
            const Quat rotation = body->Rotation();
            body->MovePosition(body->Position() + rotation * kForward * 0.12f);
            body->MoveRotation(rotation * AngleAxis(1.5f, kUp));
        }
        for (Transform* t : spinners) t->SetRotation(AngleAxis(3, kUp) * t->Rotation());
        const float bob = 0.01f * std::sin(float(step) * 0.1f);
        for (Transform* t : floaters) t->SetPosition(t->Position() + Vec3{0, bob, 0});
        const float slide = 0.05f * std::sin(float(step) * 0.05f);
        for (RigidBody* body : movers) body->MovePosition(body->Position() + Vec3{slide, 0, 0});
    }
};

void PhysicsStep(benchmark::State& state) {
    Map map(int(state.range(0)), int(state.range(1)));
    // Let buffers grow to the scene's size and the runners settle on the ground.
    for (int i = 0; i < 500; ++i) {
        map.Drive();
        map.world.OnFixedStep(map.scene, 0.02f);
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        map.Drive();
        map.world.OnFixedStep(map.scene, 0.02f);
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocations_per_step"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["colliders"] = double(map.world.ColliderCount());
    state.counters["bodies"] = double(map.world.BodyCount());
}
BENCHMARK(PhysicsStep)
    ->ArgNames({"colliders", "runners"})
    ->Args({270, 30})
    ->Args({1170, 30})
    ->Args({3870, 30})
    ->Args({270, 60})
    ->Args({270, 120})
    ->Args({270, 240})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace evo

BENCHMARK_MAIN();
