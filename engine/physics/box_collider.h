#pragma once
// BoxCollider: a box of `size` around the collider's centre, turned and scaled
// with its object.

#include "engine/physics/collider.h"

namespace evo {

class BoxCollider final : public Collider {
    EVO_TYPE(BoxCollider)

public:
    // Full size along the local axes, before the object's scale.
    Vec3 Size() const { return size_; }
    void SetSize(const Vec3& size);

    WorldShape ComputeWorldShape() const override;
    void Reflect(Reflector& r) override;

private:
    Vec3 size_{1, 1, 1};
};

}  // namespace evo
