/*
 * Ties a collider to its scene's physics world: enabling registers it, disabling removes it, and
 * setters in between flag its proxy. The look-up of its body is cached only while registered.
 */
#include "engine/physics/collider.h"

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace evo {

void Collider::SetTrigger(bool trigger) {
    isTrigger_ = trigger;
    MarkChanged();
}

void Collider::SetCenter(const Vec3& center) {
    center_ = center;
    MarkChanged();
}

void Collider::MarkChanged() {
    // Unregistered, there is nothing to tell: joining the world reads the settings afresh.
    if (world_ != nullptr) world_->SettingsChanged(proxy_);
}

RigidBody* Collider::AttachedRigidBody() const {
    // Unregistered, nothing tells this collider of body changes: look every time.
    if (world_ == nullptr) return FindAttachedRigidBody();
    // The world raises its body version when a body joins or leaves, which makes an older cached
    // link, even a null one, stale.
    const BodyLinkStamp stamp{GetScene().StructureVersion(), world_->BodyVersion()};
    if (stamp != attachedStamp_) {
        attachedBody_ = FindAttachedRigidBody();
        attachedStamp_ = stamp;
    }
    return attachedBody_.Get();
}

RigidBody* Collider::FindAttachedRigidBody() const {
    for (const SceneObject* o = &Owner(); o != nullptr; o = o->Parent()) {
        // A body that is not live is passed over and the search goes on to the ancestors.
        if (auto* body = o->GetComponent<RigidBody>(); body != nullptr && body->IsLive()) return body;
    }
    return nullptr;
}

void Collider::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("isTrigger", isTrigger_);
    r.Field("center", center_);
    MarkChanged();
}

void Collider::OnEnable() { PhysicsWorld::Of(GetScene()).Add(*this); }

void Collider::OnDisable() {
    // Remove clears world_, so a repeated call does nothing.
    if (world_ != nullptr) world_->Remove(*this);
}

}  // namespace evo
