// One physics step of a map-sized scene: 300 colliders (a ground, static
// obstacles, trigger pickups) and 30 dynamic runners moved by physics-aware
// moves and turns, bumping into obstacles and through triggers. Reports time per
// step and heap allocations per step (goal: 50 us and none).

#include <benchmark/benchmark.h>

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

constexpr int kObstacles = 240;
constexpr int kTriggers = 29;
constexpr int kRunners = 30;

struct Map {
    Scene scene;
    PhysicsWorld& world = scene.AddSystem<PhysicsWorld>();
    std::vector<RigidBody*> runners;

    Map() {
        auto& ground = scene.CreateObject("Ground").AddComponent<BoxCollider>();
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.SetSize({200, 1, 200});
        for (int i = 0; i < kObstacles; ++i) {
            SceneObject& o = scene.CreateObject("Obstacle" + std::to_string(i));
            o.GetTransform().SetPosition({float(i % 16) * 6 - 45, 0.5f, float(i / 16) * 6 - 45});
            o.AddComponent<BoxCollider>();
        }
        for (int i = 0; i < kTriggers; ++i) {
            SceneObject& o = scene.CreateObject("Pickup" + std::to_string(i));
            o.GetTransform().SetPosition({float(i % 6) * 15 - 42, 1, float(i / 6) * 15 - 42});
            auto& s = o.AddComponent<SphereCollider>();
            s.SetTrigger(true);
            s.SetRadius(1.5f);
        }
        for (int i = 0; i < kRunners; ++i) {
            SceneObject& o = scene.CreateObject("Runner" + std::to_string(i));
            o.GetTransform().SetPosition({float(i % 6) * 14 - 40, 1.05f, float(i / 6) * 14 - 40});
            o.GetTransform().SetEulerAngles({0, float(i) * 37, 0});
            auto& body = o.AddComponent<RigidBody>();
            body.SetFreezeRotation({true, false, true});
            o.AddComponent<CapsuleCollider>();
            runners.push_back(&body);
        }
    }

    // What the runner scripts do every fixed step: forward, and a slow turn.
    void Drive() {
        for (RigidBody* body : runners) {
            const Quat rotation = body->Rotation();
            body->MovePosition(body->Position() + rotation * kForward * 0.12f);
            body->MoveRotation(rotation * AngleAxis(1.5f, kUp));
        }
    }
};

void PhysicsStep(benchmark::State& state) {
    Map map;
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
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace evo

BENCHMARK_MAIN();
