#pragma once
// Transform: the pose of a SceneObject, local to its parent. World values are
// computed from the parent chain and cached until something above changes.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace evo {

class Transform final : public Component {
    EVO_TYPE(Transform)

public:
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);
    // Local Euler degrees in [0, 360), applied Z, X, Y.
    Vec3 LocalEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    Vec3 Position() const;
    void SetPosition(const Vec3& p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    // World scale, ignoring any skew from rotated non-uniform parents.
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    // Local-to-world matrix.
    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }

    // Moves by `delta` in world space.
    void Translate(const Vec3& delta) { SetPosition(Position() + delta); }
    // Turns by Euler degrees about the local axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(localRotation_ * EulerToQuat(degrees)); }
    // Turns so that +Z points at `target`.
    void LookAt(const Vec3& target, const Vec3& up = kUp);
    // Orbits `point` by `degrees` about the world `axis`, turning with it.
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    // Back to the parent's origin, unrotated, scale one.
    void ResetLocal();

    void Reflect(Reflector& r) override;

    // Marks this transform and everything below it as moved (the scene calls it on re-parenting).
    void InvalidateWorld();
    // Bumped on every change of this transform's world pose (renderers and physics poll it).
    std::uint32_t Version() const { return version_; }

private:
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1.0f};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable bool worldDirty_ = true;
    std::uint32_t version_ = 0;
};

}  // namespace evo
