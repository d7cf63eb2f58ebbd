#pragma once
// Instantiate: a deep copy of a live object tree (a template or any scene
// object) under a parent. Every component is made through the TypeRegistry and
// gets every reflected field of its original; references that point inside the
// original tree are moved to the matching object or component of the copy, the
// others are kept. The copy is built inside a Scene::BuildScope, so its creation
// steps run at once, in execution order then document order, when it is active.

#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace evo {

// Copies `original` under `parent` (a root when nullptr) at a world pose; the
// copy keeps the original's local scale. Throws ContentError, copying nothing,
// when a component's type is not registered.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, const Vec3& position, const Quat& rotation);
// Copies `original` under `parent` keeping the original's local pose.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent);
// Copies the object of `original` and returns the copy's counterpart of it.
template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, SceneObject* parent, const Vec3& position, const Quat& rotation);

// The copy without a BuildScope of its own, keeping the local pose: for loaders
// that already hold one (creation steps then run when theirs ends).
SceneObject& CopyTreeInBuild(const SceneObject& original, SceneObject* parent);
// The component of `copy` (a copy of `original`'s object) that matches `original`.
Component& MatchingComponent(const Component& original, SceneObject& copy);

template <class T>
    requires std::is_base_of_v<Component, T>
T& Instantiate(const T& original, SceneObject* parent, const Vec3& position, const Quat& rotation) {
    SceneObject& copy = Instantiate(original.Owner(), parent, position, rotation);
    return static_cast<T&>(MatchingComponent(original, copy));
}

}  // namespace evo
