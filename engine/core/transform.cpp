/*
 * Stores each pose relative to its parent and derives world values on demand. Setters write the
 * local fields and mark the whole subtree dirty; the next world read rebuilds the matrix and
 * rotation together, pulling in dirty ancestors first. World-space setters convert their target
 * into the parent's space and then use the local setters.
 */
#include "engine/core/transform.h"


#include "engine/core/scene_object.h"

namespace evo {

void Transform::InvalidateWorld() {
    ++version_;
    worldDirty_ = true;
    // Descends even into children that are already dirty, because their version must rise on each
    // change for those who poll it.
    for (SceneObject* child : Owner().Children()) child->GetTransform().InvalidateWorld();
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    InvalidateWorld();
}

void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    InvalidateWorld();
}

void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    InvalidateWorld();
}

const Mat4& Transform::LocalToWorld() const {
    if (worldDirty_) {
        // Translation * rotation * scale, written out: no 4x4 products.
        const glm::mat3 rotation = glm::mat3_cast(localRotation_);
        // glm matrices are column-major: each of the first three rows of arguments is one rotated
        // axis times its scale, and the last is the translation.
        Mat4 local(rotation[0][0] * localScale_.x, rotation[0][1] * localScale_.x, rotation[0][2] * localScale_.x, 0,
                   rotation[1][0] * localScale_.y, rotation[1][1] * localScale_.y, rotation[1][2] * localScale_.y, 0,
                   rotation[2][0] * localScale_.z, rotation[2][1] * localScale_.z, rotation[2][2] * localScale_.z, 0,
                   localPosition_.x, localPosition_.y, localPosition_.z, 1);
        SceneObject* parent = Owner().Parent();
        if (parent) {
            const Transform& p = parent->GetTransform();
            // This call must come before the parent's worldRotation_ is read below, since it is
            // what refreshes that field.
            world_ = p.LocalToWorld() * local;
            worldRotation_ = glm::normalize(p.worldRotation_ * localRotation_);
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const Vec3& p) {
    SceneObject* parent = Owner().Parent();
    // Under an unrotated, unscaled parent at x = 10, a world x of 12 is stored as local 2.
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(p) : p);
}

Quat Transform::Rotation() const {
    // Cached beside the world matrix; both are rebuilt together when dirty.
    LocalToWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quat& q) {
    SceneObject* parent = Owner().Parent();
    SetLocalRotation(parent ? glm::inverse(parent->GetTransform().Rotation()) * q : q);
}

// Multiplied up the parent chain on each call, not cached: local 3 under a parent of 2 gives 6.
Vec3 Transform::LossyScale() const {
    SceneObject* parent = Owner().Parent();
    return parent ? parent->GetTransform().LossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(LocalToWorld()) * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 direction = target - Position();
    // A target at nearly the same position gives no direction, so the rotation stays as it is.
    if (glm::length(direction) < 1e-6f) return;
    SetRotation(LookRotation(direction, up));
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = AngleAxis(degrees, glm::normalize(axis));
    // Turns the offset from the point: half a turn about Y around the origin takes (1, 0, 0) to
    // (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::ResetLocal() {
    localPosition_ = {0, 0, 0};
    localRotation_ = {1, 0, 0, 0};
    localScale_ = {1, 1, 1};
    InvalidateWorld();
}

void Transform::Reflect(Reflector& r) {
    r.Field("position", localPosition_);
    r.Field("rotation", localRotation_);
    // Reflect writes the fields directly, bypassing the setters, so it has to normalize and
    // invalidate itself.
    localRotation_ = glm::normalize(localRotation_);
    r.Field("scale", localScale_);
    InvalidateWorld();
}

}  // namespace evo
