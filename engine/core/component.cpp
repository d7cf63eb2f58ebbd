/*
 * Answers a component's questions through its owner and tells the scene when a behaviour's enabled
 * flag changes.
 */
#include "engine/core/component.h"

#include "engine/core/scene.h"

namespace evo {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

Scene& Component::GetScene() const { return owner_->GetScene(); }

void Component::Reflect(Reflector&) {}

bool Component::IsDestroyPending() const { return destroyPending_ || owner_->IsDestroyPending(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // GetScene() goes through owner_, so the null test must come first.
    if (owner_ && !Owner().IsUnderConstruction()) GetScene().RefreshComponent(*this);
}

void Behaviour::Reflect(Reflector& r) { r.Field("enabled", enabled_); }

}  // namespace evo
