// Particle systems of a scene nothing draws keep the bookkeeping gameplay reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"

namespace evo {
namespace {

constexpr float kUndrawnFrame = 1 / 16.f;

// What gameplay can see of a run: counts, playing and the random numbers left.
struct Observed {
    std::vector<std::size_t> counts;
    std::vector<bool> playing;
    std::uint64_t nextRandom = 0;
    bool operator==(const Observed&) const = default;
};

// Two systems (a looping cone and a sphere burst in world space) for four seconds.
Observed RunSystems(bool drawn) {
    GameRandom().Seed(99);
    Scene scene;
    RenderSystem& render = scene.AddSystem<RenderSystem>();
    auto& cone = scene.CreateObject("Cone").AddComponent<ParticleSystem>();
    cone.Main().startLifetime = 0.7f;
    cone.Emission().rateOverTime = 30;
    auto& burst = scene.CreateObject("Burst").AddComponent<ParticleSystem>();
    burst.Main().looping = false;
    burst.Main().duration = 1;
    burst.Main().startLifetime = 1.5f;
    burst.Main().simulationSpace = ParticleSimulationSpace::World;
    burst.Shape().shapeType = ParticleShapeType::Sphere;
    burst.Emission().rateOverTime = 0;
    burst.Emission().SetBurstCount(1);
    burst.Emission().SetBurst(0, {0.25f, 12, 3, 0.2f, 0.5f});
    render.SetDrawn(drawn);
    Observed seen;
    for (int frame = 0; frame < 64; ++frame) {
        if (frame == 20) cone.Emit(5);
        scene.Tick(kUndrawnFrame);
        for (const ParticleSystem* ps : {&cone, &burst}) {
            seen.counts.push_back(ps->ParticleCount());
            seen.playing.push_back(ps->IsPlaying());
        }
    }
    seen.nextRandom = GameRandom().NextU64();
    return seen;
}

TEST(UndrawnParticles, EmitAgeAndExpireExactlyAsDrawnOnes) {
    const Observed drawn = RunSystems(true);
    const Observed undrawn = RunSystems(false);
    EXPECT_EQ(drawn, undrawn);
    // The run is not trivially empty: both systems emitted and the burst ended.
    EXPECT_GT(drawn.counts[2 * 30], 0u);
    EXPECT_GT(drawn.counts[2 * 30 + 1], 0u);
    EXPECT_FALSE(drawn.playing.back());
}

TEST(UndrawnParticles, ASystemJoiningAnUndrawnSceneIsUndrawnAndDrawingComesBack) {
    Scene scene;
    RenderSystem& render = scene.AddSystem<RenderSystem>();
    render.SetDrawn(false);
    auto& ps = scene.CreateObject("Fx").AddComponent<ParticleSystem>();
    ps.Main().startSpeed = 4;
    ps.Shape().enabled = false;
    EXPECT_FALSE(ps.IsDrawn());
    ps.Emit(1);
    scene.Tick(kUndrawnFrame);
    EXPECT_EQ(ps.Particles()[0].position, Vec3(0, 0, 0));
    render.SetDrawn(true);
    EXPECT_TRUE(ps.IsDrawn());
    scene.Tick(kUndrawnFrame);
    EXPECT_GT(ps.Particles()[0].position.z, 0.0f);
}

}  // namespace
}  // namespace evo
