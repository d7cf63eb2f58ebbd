/*
 * Turns a local radius and centre into a world sphere, using the object's transform.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/core/transform.h"

namespace evo {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkChanged();
}

WorldShape SphereCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    // Mirrored axes count by size: scale (1, -3, 2) makes radius 0.5 into 1.5.
    const Vec3 scale = glm::abs(t.LossyScale());
    return WorldShape::Sphere(t.TransformPoint(Center()), radius_ * glm::max(scale.x, glm::max(scale.y, scale.z)));
}

void SphereCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius_);
}

}  // namespace evo
