#pragma once
// Scene object helpers.

#include <string>

#include "engine/core/scene_object.h"

namespace evo::QzSceneObjectExtensions {

// A new empty object named `n`, made a child of `that`.
SceneObject& AddChildObject(SceneObject& that, std::string n);

}  // namespace evo::QzSceneObjectExtensions
