// The per-frame cost of the render, animation and sound models: particle
// systems emitting and ageing, animators switching states, sources playing,
// mirrored to the silent backend. Reports heap allocations per frame (the goal
// is none in steady state).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/alloc_counter.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"

namespace evo {
namespace {

// Moving switches between Idle and Run, and the Hit trigger interrupts with a state of length
// 0.25, which is 15 frames of 1/60 and so well within the 45 frames between two triggers.
constexpr const char* kController = R"({
  "parameters": [ { "name": "Moving", "type": "Bool" }, { "name": "Hit", "type": "Trigger" } ],
  "states": [ { "name": "Idle" }, { "name": "Run" }, { "name": "Hit", "length": 0.25, "loop": false } ],
  "transitions": [
    { "from": "Idle", "to": "Run", "conditions": [ { "parameter": "Moving", "mode": "If" } ] },
    { "from": "Run", "to": "Idle", "conditions": [ { "parameter": "Moving", "mode": "IfNot" } ] },
    { "from": "*", "to": "Hit", "conditions": [ { "parameter": "Hit", "mode": "If" } ] },
    { "from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1 } ]
})";

// Builds a clip in memory, so the benchmark needs no sound file. Each frame takes two bytes: 8000
// frames give a size of 16000, or 0x3E80, appended low byte first as 80 3E 00 00, then that many
// zero bytes as the silence.
std::vector<std::uint8_t> SilentWav(std::size_t frames) {
    std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                   1,   0,   1,   0,   0x40, 0x1f, 0, 0, 0x80, 0x3e, 0, 0, 2, 0, 16, 0,
                                   'd', 'a', 't', 'a'};
    const auto size = static_cast<std::uint32_t>(frames * 2);
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    b.resize(b.size() + size, 0);
    return b;
}

// Holds the scene and the assets its components share: all animators get the one controller and
// all sources the one clip by raw pointer, so both must stay alive for as long as frames run.
struct World {
    World(int systems, int animators, int sources) {
        render = &scene.AddSystem<RenderSystem>();
        anim = &scene.AddSystem<AnimatorSystem>();
        audio = &scene.AddSystem<AudioSystem>();
        controller = AnimatorController::FromJson("Bench/Body", kController);
        clip = AudioClip::FromWav("Bench/Loop", SilentWav(8000));
        for (int i = 0; i < systems; ++i) {
            auto& ps = scene.CreateObject("Fx").AddComponent<ParticleSystem>();
            ps.Main().startLifetime = 2;
            // Leaves room for the steady rate: 60 particles a second living 2 seconds keep about
            // 120 alive, before the bursts add theirs.
            ps.Main().maxParticles = 200;
            ps.Main().simulationSpace = ParticleSimulationSpace::World;
            ps.Emission().rateOverTime = 60;
            ps.Emission().bursts = {{0.5f, 10, 1, 0.01f, 1}};
            ps.ColorOverLifetime().enabled = true;
            ps.ColorOverLifetime().color = Gradient{{{Color::White(), 0}, {{1, 0, 0, 1}, 1}}, {{1, 0}, {0, 1}}};
        }
        for (int i = 0; i < animators; ++i) {
            auto& a = scene.CreateObject("Body").AddComponent<Animator>();
            a.SetController(controller.get());
            bodies.push_back(&a);
        }
        for (int i = 0; i < sources; ++i) {
            auto& s = scene.CreateObject("Sound").AddComponent<AudioSource>();
            s.SetClip(clip.get());
            // Looping keeps the sources playing however many frames the benchmark runs.
            s.SetLoop(true);
            s.SetSpatialBlend(1);
            s.Play();
        }
        scene.CreateObject("Ears").AddComponent<AudioListener>();
        // Warms up for 240 frames, 4 seconds or two particle lifetimes, so that lists and pools
        // reach their working size before BM_FrameModels starts to count allocations.
        for (int i = 0; i < 240; ++i) Frame();
    }

    // One frame of game code poking the models, then the frame itself.
    void Frame() {
        ++frame;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            // Each body flips every 30 frames, with neighbours in opposite phase: at frame 45, 45
            // / 30 is 1, so body 0 stands while body 1 moves.
            bodies[i]->SetBool("Moving", (frame / 30 + i) % 2 == 0);
            // The index staggers the hits, so they do not all land in one frame: body 1 is hit at
            // frame 44, body 0 at frame 45.
            if ((frame + i) % 45 == 0) bodies[i]->SetTrigger("Hit");
        }
        scene.Tick(1 / 60.f);
    }

    Scene scene;
    RenderSystem* render = nullptr;
    AnimatorSystem* anim = nullptr;
    AudioSystem* audio = nullptr;
    std::unique_ptr<AnimatorController> controller;
    std::unique_ptr<AudioClip> clip;
    std::vector<Animator*> bodies;
    std::uint64_t frame = 0;
};

void BM_FrameModels(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    // Read after World is built, which keeps set-up and warm-up out of the figure.
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) world.Frame();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                                                        static_cast<double>(state.iterations()));
    // Counts the particles alive after the last frame, not an average, to show how much load the
    // timing stands for.
    std::size_t particles = 0;
    for (const auto& ps : world.render->ParticleSystems()) particles += ps->ParticleCount();
    state.counters["particles"] = static_cast<double>(particles);
}
// The arguments are particle systems, animators and sources, in the order World's constructor
// takes them.
BENCHMARK(BM_FrameModels)->Args({8, 8, 4})->Args({32, 32, 16})->Args({64, 64, 32});

}  // namespace
}  // namespace evo

BENCHMARK_MAIN();
