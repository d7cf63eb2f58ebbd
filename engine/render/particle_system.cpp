/*
 * Runs particle effects on a pool whose first count_ entries are the live particles. Play starts
 * emission; Simulate then ages and moves the live particles, emits those due in the step and
 * advances the cycle clock. Two flags carry the state: emitting_ says new particles are still
 * made, and playing_ stays set after that until the last one has died. While drawn_ is off,
 * particles are still emitted and aged, but not moved or coloured.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/render_system.h"

namespace evo {
namespace {

// Keeps the wrap loop in Simulate finite: a duration of 0 would take nothing off the time at each
// pass.
constexpr float kMinDuration = 0.05f;
// Keeps EmitBursts from dividing by 0 and makes every cycle fall later than the one before.
constexpr float kMinRepeatInterval = 0.001f;
constexpr float kGravity = 9.81f;
constexpr float kDegrees = 3.14159265358979f / 180;

// Runs `fn` on the particle systems of `object` and, when asked, of everything below it.
template <class F>
void ForEachSystem(SceneObject& object, bool withChildren, F&& fn) {
    for (const auto& c : object.Components()) {
        if (auto* ps = ComponentCast<ParticleSystem>(c.get())) fn(*ps);
    }
    if (!withChildren) return;
    for (SceneObject* child : object.Children()) ForEachSystem(*child, true, fn);
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A unit vector within `degrees` of +Z, drawn uniformly over the angle and the turn.
Vec3 ConeDirection(float degrees, Random& random) {
    const float tilt = random.Range(0.0f, degrees) * kDegrees;
    const float turn = random.Range(0.0f, 360.0f) * kDegrees;
    return {std::sin(tilt) * std::sin(turn), std::sin(tilt) * std::cos(turn), std::cos(tilt)};
}

// A height drawn evenly, with the matching ring radius, spreads directions evenly over the sphere
// instead of crowding them at the poles. A height of 0.6 gives a ring radius of 0.8.
Vec3 SphereDirection(Random& random) {
    const float y = random.Range(-1.0f, 1.0f);
    const float turn = random.Range(0.0f, 360.0f) * kDegrees;
    const float r = std::sqrt(std::max(0.0f, 1 - y * y));
    return {r * std::sin(turn), y, r * std::cos(turn)};
}

}  // namespace

void ParticleMainModule::Reflect(Reflector& r) {
    r.Field("duration", duration);
    r.Field("looping", looping);
    r.Field("startLifetime", startLifetime);
    r.Field("startSpeed", startSpeed);
    r.Field("startSize", startSize);
    r.Field("startColor", startColor);
    r.Field("gravityModifier", gravityModifier);
    r.Field("simulationSpeed", simulationSpeed);
    r.Field("playOnAwake", playOnAwake);
    r.Field("maxParticles", maxParticles);
    r.Field("simulationSpace", simulationSpace);
}

void ParticleBurst::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("count", count);
    r.Field("cycleCount", cycleCount);
    r.Field("repeatInterval", repeatInterval);
    r.Field("probability", probability);
}

ParticleBurst ParticleEmissionModule::GetBurst(std::size_t index) const {
    if (index >= bursts.size()) {
        throw IndexError("particle burst " + std::to_string(index) + " of " + std::to_string(bursts.size()));
    }
    return bursts[index];
}

void ParticleEmissionModule::SetBurst(std::size_t index, const ParticleBurst& burst) {
    // Called for its range check alone; the returned copy is dropped.
    GetBurst(index);
    bursts[index] = burst;
}

void ParticleEmissionModule::Reflect(Reflector& r) {
    r.Field("enabled", enabled);
    r.Field("rateOverTime", rateOverTime);
    r.Field("bursts", bursts);
}

void ParticleShapeModule::Reflect(Reflector& r) {
    r.Field("enabled", enabled);
    r.Field("shapeType", shapeType);
    r.Field("angle", angle);
    r.Field("radius", radius);
}

void ParticleColorOverLifetimeModule::Reflect(Reflector& r) {
    r.Field("enabled", enabled);
    r.Field("color", color);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(Owner(), withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(Owner(), withChildren, [&](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(Owner(), withChildren, [](ParticleSystem& ps) { ps.ClearSelf(); });
}

void ParticleSystem::PlaySelf() {
    EnsurePool();
    // Playing a system that is already emitting leaves its cycle running; one that has stopped
    // starts again from time 0. Particles still alive are kept either way.
    if (!emitting_) {
        time_ = 0;
        rateCarry_ = 0;
    }
    emitting_ = true;
    playing_ = true;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) count_ = 0;
    // When particles remain, playing_ stays set so that Simulate can age them out and clear it
    // itself.
    if (count_ == 0) playing_ = false;
}

void ParticleSystem::ClearSelf() {
    count_ = 0;
    // An emitting system keeps playing with no particles, since more are to come.
    if (!emitting_) playing_ = false;
}

// Resizes the pool when maxParticles has changed, with a negative limit counting as 0. Shrinking
// drops the live particles past the new end, and any resize may move the pool, so hold no
// reference to a particle across this call.
void ParticleSystem::EnsurePool() {
    const auto capacity = static_cast<std::size_t>(std::max(main_.maxParticles, 0));
    if (particles_.size() == capacity) return;
    particles_.resize(capacity);
    count_ = std::min(count_, capacity);
}

void ParticleSystem::ReadyPools(SceneObject& root) {
    ForEachSystem(root, true, [](ParticleSystem& ps) { ps.EnsurePool(); });
}

// Works on a stopped system too: playing_ is set so the new particles age and die, while emitting_
// is left alone, so no regular emission starts.
void ParticleSystem::Emit(int count) {
    EnsurePool();
    for (int i = 0; i < count; ++i) EmitOne();
    if (count_ > 0) playing_ = true;
}

void ParticleSystem::EmitOne() {
    // A full pool drops the new particle; it does not replace an older one.
    if (count_ >= particles_.size()) return;
    Vec3 position(0, 0, 0);
    Vec3 direction = kForward;
    if (shape_.enabled) {
        Random& random = GameRandom();
        if (shape_.shapeType == ParticleShapeType::Cone) {
            direction = ConeDirection(std::clamp(shape_.angle, 0.0f, 90.0f), random);
            // Without its z, the direction is an offset across the cone's axis, as long as the
            // sine of its tilt, so the start point stays within the radius. A tilt of 30 degrees,
            // a radius of 2 and a random value of 0.25 give 0.5 * 2 * 0.5 = 0.5 from the centre.
            const Vec3 disc = ConeDirection(90, random);
            position = Vec3(disc.x, disc.y, 0) * (shape_.radius * std::sqrt(random.Value()));
        } else {
            direction = SphereDirection(random);
            // Position and velocity share one direction, so particles fly straight out from the
            // centre.
            position = direction * (shape_.radius * random.Value());
        }
    }
    // In world space the start is converted once, at birth, so the object can move on without
    // dragging its particles along.
    if (main_.simulationSpace == ParticleSimulationSpace::World && drawn_) {
        position = GetTransform().TransformPoint(position);
        direction = GetTransform().TransformDirection(direction);
    }
    Particle& p = particles_[count_++];
    p.position = position;
    p.velocity = direction * main_.startSpeed;
    p.age = 0;
    p.lifetime = main_.startLifetime;
    p.size = main_.startSize;
    p.startColor = main_.startColor;
    // Must follow the assignments above, because ColorAt reads the start colour, age and lifetime,
    // and the slot may hold values of a dead particle.
    if (drawn_) p.color = ColorAt(p);
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    if (!colorOverLifetime_.enabled) return p.startColor;
    // A lifetime of 0 takes the gradient's end. An age of 0.5 in a lifetime of 2 reads it at 0.25.
    const float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    return Multiply(p.startColor, colorOverLifetime_.color.Evaluate(t));
}

// Fires the burst cycles that fall in from <= time < to. The end is left out so that a burst on
// the border between two steps fires in the later one, not in both.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : emission_.bursts) {
        const float interval = std::max(burst.repeatInterval, kMinRepeatInterval);
        // Jumps to the first cycle not before the window. For a burst at 0 repeating every 0.5 and
        // a window of 1.2 to 1.6, ceil(2.4) is 3: cycle 3 fires at 1.5, and cycle 4 at 2.0 ends
        // the loop. A burst still ahead gives a negative number, raised to 0 below.
        const float skipped = std::ceil((from - burst.time) / interval);
        // A cycle count of 0 or less repeats without limit, so the break at the window's end is
        // what stops the loop.
        for (int k = std::max(0, static_cast<int>(skipped)); burst.cycleCount <= 0 || k < burst.cycleCount; ++k) {
            const float at = burst.time + static_cast<float>(k) * interval;
            if (at >= to) break;
            if (at < from) continue;
            // The chance is drawn once per cycle: the whole burst appears or none of it.
            if (burst.probability < 1 && GameRandom().Value() >= burst.probability) continue;
            for (int i = 0; i < burst.count; ++i) EmitOne();
        }
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    const float step = deltaTime * main_.simulationSpeed;
    if (!playing_ || step <= 0) return;
    EnsurePool();

    // Undrawn, a particle only ages: where it is and its colour are for drawing.
    Vec3 gravity(0, -kGravity * main_.gravityModifier, 0);
    if (drawn_ && main_.simulationSpace == ParticleSimulationSpace::Local) {
        // Local particles move in the object's own axes, so world gravity is turned into them;
        // otherwise a tilted object's particles would fall sideways.
        gravity = glm::inverse(GetTransform().Rotation()) * gravity;
    }
    for (std::size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.age += step;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and i stays put so that it is aged in this
            // pass too. With 5 alive and slot 1 dying, slot 4 moves to slot 1 and 4 remain. Pool
            // order is therefore not age order.
            p = particles_[--count_];
            continue;
        }
        if (drawn_) {
            p.velocity += gravity * step;
            p.position += p.velocity * step;
            p.color = ColorAt(p);
        }
        ++i;
    }

    // Emission comes after ageing, so a new particle starts at age 0 and is not aged in the step
    // that made it.
    if (emitting_) {
        const float duration = std::max(main_.duration, kMinDuration);
        const bool emits = emission_.enabled;
        float from = time_;
        float to = main_.looping ? time_ + step : std::min(time_ + step, duration);
        if (emits) {
            // Carries the fraction of a particle over to the next step. At a rate of 10, a step of
            // 0.25 makes 2.5 due: 2 are emitted and 0.5 is kept, so the next such step emits 3.
            rateCarry_ += (to - from) * std::max(emission_.rateOverTime, 0.0f);
            const int due = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(due);
            for (int i = 0; i < due; ++i) EmitOne();
        }
        // A looping cycle wraps, possibly more than once in a long step.
        for (; main_.looping && to >= duration; from = 0, to -= duration) {
            // With a duration of 2, a time of 1.5 and a step of 3, the end is 4.5: this covers 1.5
            // to 2, then 0 to 2, and leaves 0 to 0.5 for the call below.
            if (emits) EmitBursts(from, duration);
        }
        if (emits) EmitBursts(from, to);
        time_ = to;
        if (!main_.looping && to >= duration) emitting_ = false;
    }
    // Tested after emission, so a system whose particles have all died but which still emits goes
    // on playing.
    if (!emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("main", main_);
    r.Field("emission", emission_);
    r.Field("shape", shape_);
    r.Field("colorOverLifetime", colorOverLifetime_);
}

void ParticleSystem::OnEnable() {
    // A scene may have no render system; the effect then still plays without being registered.
    if (auto* system = GetScene().FindSystem<RenderSystem>()) system->AddParticleSystem(*this);
    if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    if (auto* system = GetScene().FindSystem<RenderSystem>()) system->RemoveParticleSystem(*this);
    // Clearing as well as stopping means that enabling the object again does not bring back old
    // particles.
    StopSelf(ParticleStopBehavior::StopEmittingAndClear);
}

}  // namespace evo
