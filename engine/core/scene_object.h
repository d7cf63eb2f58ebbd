#pragma once
// SceneObject: a named node of the scene with a transform, components and
// ordered children. The Scene owns every SceneObject; components are owned by
// their object.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/script.h"
#include "engine/core/transform.h"

namespace evo {

class SceneObject final : public Object {
    EVO_TYPE(SceneObject)

public:
    Scene& GetScene() const { return *scene_; }
    Transform& GetTransform() const { return *transform_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Activates or deactivates; hooks of the components below run at once.
    void SetActive(bool active);

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    SceneObject* Child(std::size_t index) const;
    std::size_t ChildCount() const { return children_.size(); }
    // Makes room for `count` children, so that objects moved under this one later
    // (reused effect copies gathering at an anchor) do not grow the list then.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Moves under `parent` (nullptr: a root), keeping the world pose or the local one.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    // Whether `ancestor` is this object or above it.
    bool IsChildOf(const SceneObject& ancestor) const;
    // Finds a descendant by a "/"-separated path of child names ("Body/Head").
    SceneObject* Find(std::string_view path) const;
    // Names from the root down, "/"-separated (for logs and errors).
    std::string Path() const;

    // Attaches a new T; its creation step runs now if this object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(MakeComponent<T>())));
    }
    // Attaches a component made by the type registry.
    Component& Attach(std::unique_ptr<Component> component);
    // The first component of type T on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) return t;
        }
        return nullptr;
    }
    // The first T on this object or below (active descendants only unless asked).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (SceneObject* child : children_) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Appends every T on this object and below, in document order.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) out.push_back(t);
        }
        for (SceneObject* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Whether Destroy was called on this object or an ancestor.
    bool IsDestroyPending() const;
    // Survives Scene::UnloadContent (the services kit's root).
    bool KeepOnLoad() const { return keepOnLoad_; }
    void SetKeepOnLoad(bool keep) { keepOnLoad_ = keep; }
    // Whether this object is still being built by a loader (no hooks run yet).
    bool IsUnderConstruction() const { return constructing_; }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name);

    Scene* scene_;
    Transform* transform_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    std::size_t poolIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool keepOnLoad_ = false;
    bool constructing_ = false;
};

}  // namespace evo
