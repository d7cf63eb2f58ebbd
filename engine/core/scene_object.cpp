/*
 * Edits and walks the scene's object tree. An object without a parent sits in the scene's roots_,
 * so sibling code first picks which list applies. SetActive, SetParent and Attach change their
 * state first and then have the scene refresh liveness or the new component; while constructing_
 * is set they skip that refresh.
 */
#include "engine/core/scene_object.h"

#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"

namespace evo {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene) { SetName(std::move(name)); }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!constructing_) scene_->RefreshLiveness(*this);
}

SceneObject* SceneObject::Child(std::size_t index) const {
    if (index >= children_.size()) {
        throw IndexError("child " + std::to_string(index) + " of '" + Path() + "' (it has " +
                         std::to_string(children_.size()) + ")");
    }
    return children_[index];
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] == this) return i;
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    std::erase(siblings, this);
    // The clamp uses the list after removal: among four siblings, index 9 becomes 3, the last
    // place.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // IsChildOf also counts the object itself, so this rejects self-parenting too. A cycle would
    // make the walks up parent_ endless.
    if (parent && parent->IsChildOf(*this)) {
        throw std::invalid_argument("cannot put '" + Path() + "' under its own descendant '" + parent->Path() + "'");
    }
    Transform& t = GetTransform();
    // Read the world pose before Detach, while the old parent chain still defines it.
    const Vec3 position = t.Position();
    const Quat rotation = t.Rotation();
    const Vec3 scale = t.LossyScale();
    scene_->Detach(*this);
    scene_->Attach(*this, parent, parent ? parent->children_.size() : scene_->roots_.size());
    ++scene_->structureVersion_;
    if (keepWorldPose) {
        if (parent) {
            const Transform& p = parent->GetTransform();
            const Vec3 parentScale = p.LossyScale();
            t.SetLocalPosition(p.InverseTransformPoint(position));
            t.SetLocalRotation(glm::inverse(p.Rotation()) * rotation);
            // World scale is the parent's times the local one, so world 6 under a parent of 2
            // needs local 3. On an axis where the parent is zero, the world value is kept to avoid
            // dividing by zero.
            t.SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                             parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                             parentScale.z != 0 ? scale.z / parentScale.z : scale.z});
        } else {
            t.SetLocalPosition(position);
            t.SetLocalRotation(rotation);
            t.SetLocalScale(scale);
        }
    }
    // Without keepWorldPose no setter has run, and the cached world matrix would still belong to
    // the old parent.
    t.InvalidateWorld();
    if (!constructing_) scene_->RefreshLiveness(*this);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

// Each pass consumes one name: "Body/Head" finds Body, then Head below it. The first child wins
// among equal names, a missing name ends the loop with nullptr, and an empty path also gives
// nullptr.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* child : current->children_) {
            if (child->Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + Name() : Name(); }

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // Set before RefreshComponent, so the scene sees the final order; an unregistered type gets 0.
    c.executionOrder_ = TypeRegistry::Get().ExecutionOrderOf(c.TypeName());
    components_.push_back(std::move(component));
    if (!constructing_) scene_->RefreshComponent(c);
    return c;
}

bool SceneObject::IsDestroyPending() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (o->destroyPending_) return true;
    }
    return false;
}

}  // namespace evo
