#pragma once
// ParticleSystem: emits and moves particles on the CPU, exactly, so tests can
// read them and the renderer can draw them. The pool is sized to maxParticles
// when the system first plays; stepping allocates nothing. The render system
// steps every live system once a frame by the frame's game time times
// simulationSpeed. Drawn by a ParticleSystemRenderer on the same object.

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/gradient.h"

namespace evo {

// Where particles live: Local moves them with the object, World leaves them behind.
enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Cone, Sphere };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainModule {
    // Seconds of one emission cycle (at least 0.05).
    float duration = 2;
    bool looping = true;
    float startLifetime = 2;
    float startSpeed = 2;
    float startSize = 1;
    Color startColor = Color::White();
    // Multiplies world gravity (9.81 down).
    float gravityModifier = 0;
    // Multiplies the time the system is stepped by.
    float simulationSpeed = 1;
    // Plays when the object becomes active.
    bool playOnAwake = true;
    int maxParticles = 256;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    void Reflect(Reflector& r);
};

// `count` particles at `time` seconds into each cycle, repeated `cycleCount`
// times (0: for the whole cycle) every `repeatInterval` seconds, each repeat
// happening with `probability`.
struct ParticleBurst {
    float time = 0;
    int count = 0;
    int cycleCount = 1;
    float repeatInterval = 0.1f;
    float probability = 1;
    void Reflect(Reflector& r);
};

struct ParticleEmissionModule {
    bool enabled = true;
    // Particles per second of simulated time.
    float rateOverTime = 8;
    std::vector<ParticleBurst> bursts;

    std::size_t BurstCount() const { return bursts.size(); }
    // Resizes the burst list; new bursts are empty records.
    void SetBurstCount(std::size_t count) { bursts.resize(count); }
    // Burst `index`; throws IndexError past the end.
    ParticleBurst GetBurst(std::size_t index) const;
    void SetBurst(std::size_t index, const ParticleBurst& burst);
    void Reflect(Reflector& r);
};

// Where particles start and which way they fly: within `angle` degrees of the
// object's forward axis from a disc of `radius` (cone), or outwards from a ball.
// Disabled: from the object's origin along its forward axis.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float angle = 30;
    float radius = 0.5f;
    void Reflect(Reflector& r);
};

// Multiplies each particle's start colour by the gradient at its age / lifetime.
struct ParticleColorOverLifetimeModule {
    bool enabled = false;
    Gradient color;
    void Reflect(Reflector& r);
};

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 0;
    float size = 0;
    Color startColor;
    Color color;
};

class ParticleSystem : public Component {
    EVO_TYPE(ParticleSystem)

public:
    ParticleMainModule& Main() { return main_; }
    ParticleEmissionModule& Emission() { return emission_; }
    ParticleShapeModule& Shape() { return shape_; }
    ParticleColorOverLifetimeModule& ColorOverLifetime() { return colorOverLifetime_; }

    // Starts emitting from the start of a cycle (keeps going if already emitting).
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless cleared.
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emitting, or particles still alive.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Seconds into the current emission cycle.
    float Time() const { return time_; }
    // Emits `count` particles now (up to the pool's room).
    void Emit(int count);
    // Sizes the particle pool to maxParticles now, so that a copy readied in
    // advance does not grow it on its first play.
    void EnsurePool();
    // EnsurePool on every particle system of `root` and below, active or not: run when
    // a map or a character is built, so systems switched on mid-level grow nothing.
    static void ReadyPools(SceneObject& root);

    // The live particles, positions in the simulation space.
    std::span<const Particle> Particles() const { return {particles_.data(), count_}; }
    std::size_t ParticleCount() const { return count_; }

    // Advances by `deltaTime` seconds of game time (scaled by simulationSpeed).
    void Simulate(float deltaTime);
    // Whether particles move and take their colours (on by default). Off, when
    // nothing draws them, a system keeps only what gameplay reads: emission,
    // ages, counts and playing, drawing the same random numbers as when on.
    bool IsDrawn() const { return drawn_; }
    void SetDrawn(bool drawn) { drawn_ = drawn; }

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void ClearSelf();
    void EmitOne();
    // Emits the bursts due in [from, to) of the cycle.
    void EmitBursts(float from, float to);
    Color ColorAt(const Particle& p) const;

    ParticleMainModule main_;
    ParticleEmissionModule emission_;
    ParticleShapeModule shape_;
    ParticleColorOverLifetimeModule colorOverLifetime_;
    std::vector<Particle> particles_;
    std::size_t count_ = 0;
    float time_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool drawn_ = true;
};

}  // namespace evo

EVO_ENUM_NAMES(evo::ParticleSimulationSpace, "Local", "World");
EVO_ENUM_NAMES(evo::ParticleShapeType, "Cone", "Sphere");
