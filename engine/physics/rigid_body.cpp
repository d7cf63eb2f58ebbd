/*
 * Gathers what callers ask of a body between physics steps and keeps its sleep state in line with
 * the world's. Forces add up in two pending sums and moves wait as targets, so nothing here writes
 * the transform. Changes to motion go through WakeUp, which also restarts the count of calm steps.
 * The world's count of sleepers is adjusted only on a real change of the sleeping flag while
 * world_ is set.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"

namespace evo {

namespace {
constexpr float kMinimumMass = 1e-4f;
}  // namespace

void AxisFreeze::Reflect(Reflector& r) {
    r.Field("x", x);
    r.Field("y", y);
    r.Field("z", z);
}

void RigidBody::SetUseGravity(bool use) {
    useGravity_ = use;
    WakeUp();
}

void RigidBody::SetKinematic(bool kinematic) {
    // Setting the same value again neither wakes the body nor drops its pending forces.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (kinematic) {
        // Pending move targets survive the switch; only speeds and gathered forces go.
        velocity_ = {0, 0, 0};
        angularVelocity_ = {0, 0, 0};
        pendingAcceleration_ = {0, 0, 0};
        pendingVelocityChange_ = {0, 0, 0};
    }
    WakeUp();
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (isKinematic_) return;
    velocity_ = velocity;
    WakeUp();
}

void RigidBody::SetAngularVelocity(const Vec3& angularVelocity) {
    if (isKinematic_) return;
    angularVelocity_ = angularVelocity;
    WakeUp();
}

// Reads back a target not yet taken, so two moves of +1 made from Position() end at +2.
Vec3 RigidBody::Position() const { return hasMoveTarget_ ? moveTarget_ : GetTransform().Position(); }

Quat RigidBody::Rotation() const { return hasRotationTarget_ ? rotationTarget_ : GetTransform().Rotation(); }

void RigidBody::MovePosition(const Vec3& target) {
    moveTarget_ = target;
    hasMoveTarget_ = true;
    WakeUp();
}

void RigidBody::MoveRotation(const Quat& target) {
    rotationTarget_ = glm::normalize(target);
    hasRotationTarget_ = true;
    WakeUp();
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        // With mass 2, a force of 10 adds 5 to the acceleration; as an Impulse it adds 5 to the
        // velocity change instead.
        case ForceMode::Force: pendingAcceleration_ += force * InverseMass(); break;
        case ForceMode::Acceleration: pendingAcceleration_ += force; break;
        case ForceMode::Impulse: pendingVelocityChange_ += force * InverseMass(); break;
        case ForceMode::VelocityChange: pendingVelocityChange_ += force; break;
    }
    WakeUp();
}

void RigidBody::AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vec3 position = GetTransform().Position();
    // Range and fading use the real centre; only the direction uses the lowered one.
    const float distance = glm::length(position - center);
    if (radius > 0 && distance >= radius) return;
    // At distance 4 of radius 10 the push keeps 0.6 of its strength.
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    // Seen from below the real centre, the push leans upwards.
    const Vec3 away = position - (center - kUp * upwardsModifier);
    const float length = glm::length(away);
    // A body sitting on the lowered centre has no direction away from it, so it goes straight up.
    const Vec3 direction = length > 1e-6f ? away / length : kUp;
    AddForce(direction * (force * falloff), mode);
}

void RigidBody::Sleep() {
    // Counted before the flag is set, so a second Sleep does not count the body twice.
    if (!sleeping_ && world_ != nullptr) ++world_->sleepers_;
    sleeping_ = true;
    velocity_ = {0, 0, 0};
    angularVelocity_ = {0, 0, 0};
}

void RigidBody::WakeUp() {
    if (sleeping_ && world_ != nullptr) --world_->sleepers_;
    sleeping_ = false;
    calmSteps_ = 0;
}

void RigidBody::ClearPending() {
    pendingAcceleration_ = {0, 0, 0};
    pendingVelocityChange_ = {0, 0, 0};
    hasMoveTarget_ = false;
    hasRotationTarget_ = false;
}

// A mass of 0 gives about 10000 rather than a division by zero.
float RigidBody::InverseMass() const { return 1.0f / std::max(mass_, kMinimumMass); }

void RigidBody::Reflect(Reflector& r) {
    Component::Reflect(r);
    r.Field("mass", mass_);
    r.Field("drag", drag_);
    r.Field("angularDrag", angularDrag_);
    r.Field("useGravity", useGravity_);
    r.Field("isKinematic", isKinematic_);
    r.Field("freezePosition", freezePosition_);
    r.Field("freezeRotation", freezeRotation_);
}

void RigidBody::OnEnable() { PhysicsWorld::Of(GetScene()).Add(*this); }

void RigidBody::OnDisable() {
    // Requests left from before the disable must not act once the body is enabled again.
    ClearPending();
    if (world_ != nullptr) world_->Remove(*this);
}

}  // namespace evo
