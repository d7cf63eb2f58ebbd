#pragma once
// Ray tests against world shapes.

#include "engine/physics/world_shape.h"

namespace evo {

// Where the ray origin + t * direction (unit length) first enters `shape`, for t
// in [0, maxDistance]: fills `t` and the surface `normal` there. A ray that
// starts inside the shape does not hit it (a body's own ground check must not
// see the body).
bool RaycastShape(const WorldShape& shape, const Vec3& origin, const Vec3& direction, float maxDistance, float& t,
                  Vec3& normal);

}  // namespace evo
