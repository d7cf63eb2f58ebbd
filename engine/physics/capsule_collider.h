#pragma once
// CapsuleCollider: a cylinder with half-sphere ends, `height` long end to end
// along one local axis, `radius` thick.

#include "engine/physics/collider.h"

namespace evo {

// The local axis a capsule lies along.
enum class CapsuleDirection { X, Y, Z };

class CapsuleCollider final : public Collider {
    EVO_TYPE(CapsuleCollider)

public:
    // Radius before the object's scale (scaled by the larger of the two other axes).
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    // Length end to end, before the object's scale; never less than the diameter.
    float Height() const { return height_; }
    void SetHeight(float height);
    CapsuleDirection Direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

    WorldShape ComputeWorldShape() const override;
    void Reflect(Reflector& r) override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace evo

EVO_ENUM_NAMES(evo::CapsuleDirection, "X", "Y", "Z");
