/*
 * Creates the child through the parent's own scene, so both belong to the same one.
 */
#include "core/qz_scene_object_extensions.h"

#include "engine/core/scene.h"

namespace evo::QzSceneObjectExtensions {

SceneObject& AddChildObject(SceneObject& that, std::string n) { return that.GetScene().CreateObject(std::move(n), &that); }

}  // namespace evo::QzSceneObjectExtensions
