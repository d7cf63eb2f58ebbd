#pragma once
// The physics component types content can name.

namespace evo {

// Registers RigidBody, BoxCollider, SphereCollider and CapsuleCollider with the TypeRegistry.
void RegisterPhysicsTypes();

}  // namespace evo
