// Particle systems stepped by the frame: exact counts, ages, colours and positions.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"

namespace evo {
namespace {

// 1/16 s is exact in binary, so rates and burst times add up without drift.
constexpr float kFrame = 1 / 16.f;

// Each test gets its own scene, and MakeSystem strips a component down to silence so that a test
// turns on just the one feature it measures. No test calls Play first: a system starts by itself
// when its object is active, which PlayOnAwakeFollowsActivationAndDeactivationClears relies on
// too.
class RenderParticleSystem : public ::testing::Test {
protected:
    // A system that emits nothing by itself, from its origin straight along +Z.
    ParticleSystem& MakeSystem(const char* name = "Fx", SceneObject* parent = nullptr) {
        auto& ps = scene.CreateObject(name, parent).AddComponent<ParticleSystem>();
        // Long enough that nothing dies of age in runs of a few seconds, so a count equals the
        // number emitted unless a test shortens the lifetime.
        ps.Main().startLifetime = 100;
        ps.Main().startSpeed = 0;
        ps.Emission().rateOverTime = 0;
        ps.Shape().enabled = false;
        return ps;
    }
    void Run(float seconds) {
        // The small tolerance stops rounding in a decimal argument from adding a frame. Run(1)
        // gives 16 ticks, Run(0.5f) gives 8 and Run(kFrame) exactly one.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) scene.Tick(kFrame);
    }

    Scene scene;
    // Initialised from scene, so it has to stay declared after it.
    RenderSystem& system = scene.AddSystem<RenderSystem>();
};

TEST_F(RenderParticleSystem, RateOverTimeEmitsThatManyPerSecondOfGameTime) {
    auto& ps = MakeSystem();
    // Ten per second is 0.625 of a particle per frame, so the fraction left over has to carry into
    // the next frame: 16 frames make 10 and 8 more make 5.
    ps.Emission().rateOverTime = 10;
    Run(1);
    EXPECT_EQ(ps.ParticleCount(), 10u);
    Run(0.5f);
    EXPECT_EQ(ps.ParticleCount(), 15u);
}

struct BurstCase {
    const char* name;
    ParticleBurst burst;
    float duration;
    bool looping;
    float seconds;
    std::size_t expected;
};

// Joins the fixture to the parameter interface so the table below can use MakeSystem and Run.
class RenderParticleBursts : public RenderParticleSystem, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(RenderParticleBursts, EmitAtTheirTimesInEachCycle) {
    const BurstCase& c = GetParam();
    auto& ps = MakeSystem();
    ps.Main().duration = c.duration;
    ps.Main().looping = c.looping;
    // The list has to be sized before the slot is written, because SetBurst throws IndexError for
    // an index beyond it.
    ps.Emission().SetBurstCount(1);
    ps.Emission().SetBurst(0, c.burst);
    Run(c.seconds);
    EXPECT_EQ(ps.ParticleCount(), c.expected);
}

// Judging by the rows, a burst reads as time, count, cycles, interval, probability. A burst fires
// in the frame that starts at its time: after 8 frames the clock stands at 0.5 and nothing has
// come out, and the ninth frame emits. Three cycles 0.25 apart fire at 0, 0.25 and 0.5 for 3 x 3 =
// 9; a one-second loop run for three seconds fires at 0.25, 1.25 and 2.25 for 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderParticleBursts,
    ::testing::Values(BurstCase{"AtStartOnFirstFrame", {0, 5, 1, 0.01f, 1}, 5, true, kFrame, 5},
                      BurstCase{"NotBeforeItsTime", {0.5f, 5, 1, 0.01f, 1}, 5, true, 0.5f, 0},
                      BurstCase{"AtItsTime", {0.5f, 5, 1, 0.01f, 1}, 5, true, 0.5f + kFrame, 5},
                      BurstCase{"RepeatsItsCycles", {0, 3, 3, 0.25f, 1}, 5, true, 1, 9},
                      BurstCase{"AgainEveryLoop", {0.25f, 4, 1, 0.01f, 1}, 1, true, 3, 12},
                      BurstCase{"OnceWithoutLooping", {0.25f, 4, 1, 0.01f, 1}, 1, false, 3, 4},
                      BurstCase{"NeverAtProbabilityZero", {0, 4, 1, 0.01f, 0}, 1, true, 2, 0},
                      BurstCase{"EmptyRecordEmitsNothing", {}, 1, true, 1, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(RenderParticleSystem, PoolCapsTheLiveParticles) {
    auto& ps = MakeSystem();
    ps.Main().maxParticles = 3;
    // Ten are requested at once against room for three, so the cap has to cut a single burst
    // short, not just block the next one.
    ps.Emission().bursts = {{0, 10, 1, 0.01f, 1}};
    Run(kFrame);
    EXPECT_EQ(ps.ParticleCount(), 3u);
}

TEST_F(RenderParticleSystem, SimulationSpeedScalesEmissionAndAgeing) {
    auto& ps = MakeSystem();
    ps.Main().simulationSpeed = 0.5f;
    ps.Emission().rateOverTime = 10;
    Run(1);
    // Has to be an ASSERT: with no particles the loop below would leave oldest at 0 and pass
    // without testing anything.
    ASSERT_EQ(ps.ParticleCount(), 5u);
    float oldest = 0;
    for (const Particle& p : ps.Particles()) oldest = std::max(oldest, p.age);
    EXPECT_LE(oldest, 0.5f);

    // Speed zero must hold both emission and ageing, while the game clock itself goes on for
    // another second.
    ps.Main().simulationSpeed = 0;
    Run(1);
    EXPECT_EQ(ps.ParticleCount(), 5u);
    for (const Particle& p : ps.Particles()) EXPECT_LE(p.age, 0.5f);
}

TEST_F(RenderParticleSystem, FrozenGameTimeFreezesParticles) {
    auto& ps = MakeSystem();
    ps.Emission().rateOverTime = 10;
    Run(0.5f);
    scene.Clock().SetTimeScale(0);
    Run(1);
    EXPECT_EQ(ps.ParticleCount(), 5u);
    // Exact comparison works because eight steps of 1/16 add up to 0.5 without rounding.
    EXPECT_EQ(ps.Time(), 0.5f);
}

TEST_F(RenderParticleSystem, ParticlesDieAtTheirLifetimeAndAOneShotSystemThenStops) {
    auto& ps = MakeSystem();
    ps.Main().duration = 0.5f;
    ps.Main().looping = false;
    ps.Main().startLifetime = 1;
    ps.Emission().bursts = {{0, 4, 1, 0.01f, 1}};
    Run(0.5f);
    // The eighth frame brings the clock to the 0.5 duration, which ends emission. IsPlaying is the
    // wider state and also covers particles that are still alive.
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying()) << "its particles are still alive";
    // Born at the end of the first frame, they live one second from there.
    Run(0.5f);
    // Sixteen frames have run and the birth frame adds no age, so the particles are 15/16 old. The
    // seventeenth frame takes them to 1, their lifetime, and with the last one gone the system
    // stops playing.
    EXPECT_EQ(ps.ParticleCount(), 4u);
    Run(kFrame);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(RenderParticleSystem, StopLetsParticlesLiveOnAndClearRemovesThem) {
    auto& ps = MakeSystem();
    // One particle per frame, so the count of 8 after Stop shows that the second half second added
    // none.
    ps.Emission().rateOverTime = 16;
    Run(0.5f);
    ps.Stop();
    Run(0.5f);
    EXPECT_EQ(ps.ParticleCount(), 8u);
    EXPECT_TRUE(ps.IsPlaying());
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(RenderParticleSystem, PlayAfterStopStartsANewCycleAndPlayWhilePlayingCarriesOn) {
    auto& ps = MakeSystem();
    ps.Main().duration = 1;
    ps.Emission().bursts = {{0, 2, 1, 0.01f, 1}};
    Run(0.5f);
    // Play on a running system must not rewind it, so the clock stays at 0.5.
    ps.Play();
    EXPECT_EQ(ps.Time(), 0.5f);
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // After a full stop the clock restarts at 0, so the burst at time 0 fires again. The clear
    // removed the first two particles, so the final count is 2 and not 4.
    ps.Play();
    EXPECT_EQ(ps.Time(), 0);
    Run(kFrame);
    EXPECT_EQ(ps.ParticleCount(), 2u);
}

TEST_F(RenderParticleSystem, PlayAndStopReachChildSystemsUnlessAskedNot) {
    auto& parent = MakeSystem("Parent");
    auto& child = MakeSystem("Child", &parent.Owner());
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child.IsPlaying());
    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());
    // The parent was already started by Play(false), yet this call still has to pass on to the
    // child.
    parent.Play();
    EXPECT_TRUE(child.IsEmitting());
    parent.Stop(false);
    EXPECT_TRUE(child.IsEmitting());
}

TEST_F(RenderParticleSystem, PlayOnAwakeFollowsActivationAndDeactivationClears) {
    auto& ps = MakeSystem();
    ps.Emission().rateOverTime = 16;
    Run(0.5f);
    ps.Owner().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
    // Ticks while the object is inactive, to show that nothing depends on reactivating it at once.
    Run(0.5f);
    ps.Owner().SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());

    // The flag is read again on each activation, so changing it after the first start still takes
    // effect.
    ps.Main().playOnAwake = false;
    ps.Owner().SetActive(false);
    ps.Owner().SetActive(true);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(RenderParticleSystem, ColourIsStartColourTimesTheGradientAtAgeOverLifetime) {
    auto& ps = MakeSystem();
    ps.Main().startLifetime = 2;
    ps.Main().startColor = {1, 0.5f, 1, 1};
    ps.ColorOverLifetime().enabled = true;
    // Colour keys come first, then alpha keys. At age 0.5 of 2 the gradient is read at 0.25,
    // giving (0.75, 1, 0.75) with alpha 0.75; multiplied by the start colour (1, 0.5, 1, 1) that
    // is (0.75, 0.5, 0.75, 0.75).
    ps.ColorOverLifetime().color = Gradient{{{Color::White(), 0}, {{0, 1, 0, 1}, 1}}, {{1, 0}, {0, 1}}};
    ps.Emit(1);
    Run(0.5f);
    ASSERT_EQ(ps.ParticleCount(), 1u);
    const Color c = ps.Particles()[0].color;
    EXPECT_FLOAT_EQ(c.r, 0.75f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0.75f);
    EXPECT_FLOAT_EQ(c.a, 0.75f);
}

TEST_F(RenderParticleSystem, StartColourChangesOnlyNewParticles) {
    auto& ps = MakeSystem();
    ps.Emit(1);
    // Start colour is taken at emission, so the first particle keeps white. The indices below also
    // rely on particles being listed in the order they were emitted.
    ps.Main().startColor = {1, 0, 0, 0.5f};
    ps.Emit(1);
    Run(kFrame);
    ASSERT_EQ(ps.ParticleCount(), 2u);
    EXPECT_EQ(ps.Particles()[0].color, Color::White());
    EXPECT_EQ(ps.Particles()[1].color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(RenderParticleSystem, WorldSpaceParticlesLeaveFromTheObjectAlongItsForward) {
    auto& ps = MakeSystem();
    ps.Main().simulationSpace = ParticleSimulationSpace::World;
    ps.Main().startSpeed = 2;
    ps.GetTransform().SetPosition({5, 0, 0});
    ps.GetTransform().SetEulerAngles({0, 90, 0});
    ps.Emit(1);
    Run(0.5f);
    // Moved halfway through the flight. The particle left x = 5 at speed 2 and flies for one
    // second in all, so it ends at 7 wherever the object goes.
    ps.GetTransform().SetPosition({-5, 0, 0});
    Run(0.5f);
    ASSERT_EQ(ps.ParticleCount(), 1u);
    const Vec3 p = ps.Particles()[0].position;
    EXPECT_NEAR(p.x, 7, 1e-4f) << "a yaw of 90 turns forward to +X; moving the object leaves it behind";
    EXPECT_NEAR(p.y, 0, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
}

TEST_F(RenderParticleSystem, GravityPullsDownInLocalSpaceToo) {
    auto& ps = MakeSystem();
    // Start speed is 0 in MakeSystem, so any movement seen here comes from gravity alone.
    ps.Main().gravityModifier = 1;
    ps.GetTransform().SetEulerAngles({0, 0, 180});
    ps.Emit(1);
    Run(1);
    EXPECT_GT(ps.Particles()[0].position.y, 0) << "upside down, world down is local up";
}

TEST_F(RenderParticleSystem, BurstIndexOutsideTheListIsAnIndexError) {
    // A new system has an empty burst list, so even index 0 is out of range.
    auto& ps = MakeSystem();
    EXPECT_THROW(ps.Emission().SetBurst(0, {}), IndexError);
    EXPECT_THROW(ps.Emission().GetBurst(2), IndexError);
}

}  // namespace
}  // namespace evo
