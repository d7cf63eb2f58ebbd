#pragma once
// RaycastHit: what PhysicsWorld::Raycast found.

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace evo {

class Collider;

struct RaycastHit {
    // Where the ray entered the collider, in world space.
    Vec3 point{0, 0, 0};
    // The collider's surface normal there.
    Vec3 normal{0, 0, 0};
    // From the ray's origin to `point`.
    float distance = 0;
    // The collider hit.
    Ref<Collider> collider;
};

}  // namespace evo
