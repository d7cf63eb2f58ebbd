/*
 * Fills the type registry with the concrete physics components; the abstract Collider base is left
 * out, and a new collider class needs its own line here.
 */
#include "engine/physics/physics_types.h"

#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"

namespace evo {

void RegisterPhysicsTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<RigidBody>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
}

}  // namespace evo
