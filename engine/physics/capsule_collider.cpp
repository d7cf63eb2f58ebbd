/*
 * Turns radius, height and direction into a world-space core segment plus a radius; each setter
 * marks the collider changed.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace evo {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    MarkChanged();
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    const Vec3 scale = glm::abs(t.LossyScale());
    const int axis = std::clamp(static_cast<int>(direction_), 0, 2);
    // For Y (axis 1) the other two are Z and X.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::abs(radius_) * across;
    // The core excludes both end caps. With radius 0.5, height 2 along Y and scale (1, 3, 2), the
    // radius is 1 and the half core 3 - 1 = 2. A height below the diameter gives 0, a sphere.
    const float halfCore = std::max(std::abs(height_) * 0.5f * scale[axis] - radius, 0.0f);
    Vec3 local{0, 0, 0};
    local[axis] = 1;
    const Vec3 along = t.Rotation() * local * halfCore;
    const Vec3 center = t.TransformPoint(Center());
    return WorldShape::Capsule(center - along, center + along, radius);
}

void CapsuleCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius_);
    r.Field("height", height_);
    r.Field("direction", direction_);
}

}  // namespace evo
