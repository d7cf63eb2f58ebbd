#pragma once
// RigidBody: makes its object (and the colliders on it and below it) move under
// physics. A dynamic body falls with gravity, takes forces and is stopped by the
// colliders around it; a kinematic one moves only where it is told (MovePosition,
// MoveRotation, its transform) and pushes dynamic bodies out of its way.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/force_mode.h"

namespace evo {

class PhysicsWorld;

// World axes along or about which the simulation may not move or turn a body.
struct AxisFreeze {
    bool x = false;
    bool y = false;
    bool z = false;

    // `v` with its frozen components set to zero.
    Vec3 Apply(const Vec3& v) const { return {x ? 0 : v.x, y ? 0 : v.y, z ? 0 : v.z}; }
    void Reflect(Reflector& r);
};

class RigidBody final : public Component {
    EVO_TYPE(RigidBody)

public:
    // Colliders a body is given room for when it is made: a body first switched on
    // mid-level (a fragment) then joins the world without growing its list.
    static constexpr std::size_t kCollidersReady = 8;
    RigidBody() { proxies_.reserve(kCollidersReady); }

    // Kilograms; values below a tiny minimum count as that minimum.
    float Mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // Kinematic bodies ignore gravity and forces; becoming kinematic stops the body dead.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);

    // Metres per second, world space (always zero while kinematic).
    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(const Vec3& velocity);
    // Radians per second about the world axes (always zero while kinematic).
    Vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vec3& angularVelocity);
    // Share of the speed lost per second (0: none).
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }

    // Constraints on what gravity, forces and contacts may do; explicit moves still apply.
    const AxisFreeze& FreezePosition() const { return freezePosition_; }
    void SetFreezePosition(const AxisFreeze& freeze) { freezePosition_ = freeze; }
    const AxisFreeze& FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(const AxisFreeze& freeze) { freezeRotation_ = freeze; }

    // World position; the target of a pending MovePosition, so moves asked between steps add up.
    Vec3 Position() const;
    // World rotation; the target of a pending MoveRotation, so turns asked between steps add up.
    Quat Rotation() const;
    // Moves the body to `target` inside the next step: a dynamic body is stopped or
    // slid by what is in the way, a kinematic one goes there and pushes.
    void MovePosition(const Vec3& target);
    // Turns the body to `target` inside the next step.
    void MoveRotation(const Quat& target);

    // Adds a push, taken in the next step (ignored while kinematic).
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // Adds a push away from `center` (seen `upwardsModifier` below it, so it also
    // lifts), full at the centre and fading linearly to nothing at `radius`
    // (radius 0: full strength everywhere).
    void AddExplosionForce(float force, const Vec3& center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // A body at rest for a while sleeps: it costs nothing until something moves it.
    bool IsSleeping() const { return sleeping_; }
    void Sleep();
    void WakeUp();

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Drops pending moves and forces.
    void ClearPending();
    // 1 / mass, with the mass kept above a tiny minimum.
    float InverseMass() const;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    AxisFreeze freezePosition_;
    AxisFreeze freezeRotation_;

    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
    Vec3 pendingAcceleration_{0, 0, 0};
    Vec3 pendingVelocityChange_{0, 0, 0};
    Vec3 moveTarget_{0, 0, 0};
    Quat rotationTarget_{1, 0, 0, 0};
    bool hasMoveTarget_ = false;
    bool hasRotationTarget_ = false;
    bool sleeping_ = false;
    int calmSteps_ = 0;

    // Kept by the world while registered.
    PhysicsWorld* world_ = nullptr;
    std::vector<std::uint32_t> proxies_;
    Vec3 stepPosition_{0, 0, 0};
    bool kinematicSeen_ = false;
    bool supported_ = false;
    bool movedThisStep_ = false;
};

}  // namespace evo
