/*
 * Disables the mesh renderer found on the object itself and leaves its children alone.
 */
#include "track/own_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace evo {

void SwitchOffOwnRenderer(SceneObject& object) {
    if (MeshRenderer* renderer = object.GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

}  // namespace evo
