#pragma once
// Collider: the base of the volumes physics works with. A live collider (enabled,
// on an object active in the hierarchy) blocks bodies, raises trigger contacts and
// answers queries; a disabled one takes no part at all. A collider moves with the
// RigidBody on its own object or on its nearest ancestor that has one; without
// one it is static.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/bounds.h"
#include "engine/physics/world_shape.h"

namespace evo {

class PhysicsWorld;
class RigidBody;

class Collider : public Behaviour {
    EVO_TYPE(Collider)

public:
    // A trigger reports contacts but blocks nothing.
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Offset of the volume from the object's origin, in local space.
    Vec3 Center() const { return center_; }
    void SetCenter(const Vec3& center);

    // The volume in world space now, from the object's transform (scale included).
    virtual WorldShape ComputeWorldShape() const = 0;
    // The world-space box around the volume now.
    Bounds WorldBounds() const { return ComputeWorldShape().WorldBounds(); }
    // The live body this collider moves with, or nullptr for a static collider.
    // Kept from the last look-up until bodies or the hierarchy change.
    RigidBody* AttachedRigidBody() const;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Derived setters call this so the world picks up the new volume.
    void MarkChanged();

private:
    friend class PhysicsWorld;

    // What the cached body was found under: the scene's structure and the world's bodies.
    struct BodyLinkStamp {
        std::uint64_t structure = 0;
        std::uint64_t bodies = 0;
        friend bool operator==(const BodyLinkStamp&, const BodyLinkStamp&) = default;
    };
    // The walk up the hierarchy that the cache saves.
    RigidBody* FindAttachedRigidBody() const;

    Vec3 center_{0, 0, 0};
    bool isTrigger_ = false;
    // Set while registered; the world outlives every registration (colliders leave in OnDisable).
    PhysicsWorld* world_ = nullptr;
    std::uint32_t proxy_ = 0;
    mutable Ref<RigidBody> attachedBody_;
    mutable BodyLinkStamp attachedStamp_;
};

}  // namespace evo
