/*
 * Goes by the runtime type, in two casts; a renderer derived from neither class yields null until
 * it gets a branch here.
 */
#include "engine/backend/gles3/drawn_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace evo {

const Mesh* DrawnMeshOf(const Renderer& renderer) {
    if (auto* m = dynamic_cast<const MeshRenderer*>(&renderer)) return m->GetMesh().Get();
    if (auto* s = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return s->GetMesh().Get();
    return nullptr;
}

}  // namespace evo
