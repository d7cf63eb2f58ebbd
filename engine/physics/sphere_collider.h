#pragma once
// SphereCollider: a ball of `radius` around the collider's centre; the largest
// axis of the object's scale scales the radius.

#include "engine/physics/collider.h"

namespace evo {

class SphereCollider final : public Collider {
    EVO_TYPE(SphereCollider)

public:
    // Radius before the object's scale.
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    WorldShape ComputeWorldShape() const override;
    void Reflect(Reflector& r) override;

private:
    float radius_ = 0.5f;
};

}  // namespace evo
