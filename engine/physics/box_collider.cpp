/*
 * Derives a box's world shape from its object's transform and reports size changes.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/transform.h"

namespace evo {

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    MarkChanged();
}

WorldShape BoxCollider::ComputeWorldShape() const {
    const Transform& t = GetTransform();
    // Half extents: size 2 under scale -3 gives 3, as abs drops the mirroring.
    return WorldShape::Box(t.TransformPoint(Center()), t.Rotation(), size_ * 0.5f * glm::abs(t.LossyScale()));
}

void BoxCollider::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("size", size_);
}

}  // namespace evo
