#pragma once
// Component: a part of a SceneObject (transform, collider, renderer, script...).
// The scene calls the lifecycle hooks below; a component is "live" while its
// object is active in the hierarchy and (for behaviours) it is enabled.

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/reflect.h"

namespace evo {

class Scene;
class SceneObject;
class Transform;

class Component : public Object {
    EVO_TYPE(Component)

public:
    // The object this component is attached to.
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    // Declares the editor values; derived classes call their base first.
    virtual void Reflect(Reflector& r);

    // Whether the enabled flag is set (always true for plain components).
    virtual bool Enabled() const { return true; }
    // Whether OnEnable has run without a matching OnDisable.
    bool IsLive() const { return live_; }
    // Whether the creation step has run.
    bool IsCreated() const { return created_; }
    // Whether Destroy was called on this component or its object.
    bool IsDestroyPending() const;
    // Priority of the creation and per-frame steps (from the type registry).
    int ExecutionOrder() const { return executionOrder_; }
    // Id of the type this component was made as (the same as GetTypeId(), without a virtual call).
    const TypeId& ComponentTypeId() const { return *typeId_; }

    // Lifecycle hooks, called by the scene only.
    // Creation step: once, when the object is first active in the hierarchy.
    virtual void OnCreate() {}
    // The component became live.
    virtual void OnEnable() {}
    // The component stopped being live.
    virtual void OnDisable() {}
    // The component is being freed (only if its creation step ran).
    virtual void OnDestroyed() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Behaviour;
    template <class T>
    friend T* MakeComponent();

    SceneObject* owner_ = nullptr;
    const TypeId* typeId_ = &kTypeId;
    int executionOrder_ = 0;
    std::uint16_t hooks_ = 0;
    bool created_ = false;
    bool live_ = false;
    bool destroyPending_ = false;
};

// A component with an enabled flag (scripts, colliders, renderers, widgets).
class Behaviour : public Component {
    EVO_TYPE(Behaviour)

public:
    bool Enabled() const override { return enabled_; }
    // Sets the flag; the scene runs OnEnable/OnDisable when liveness changes.
    void SetEnabled(bool enabled);
    void Reflect(Reflector& r) override;

private:
    bool enabled_ = true;
};

// `component` as a T when it is one, else nullptr (a component lookup's cast).
template <class T, class C>
auto ComponentCast(C* component) {
    return component != nullptr ? CastByTypeId<T>(component, component->ComponentTypeId()) : nullptr;
}

}  // namespace evo
