/*
 * Picks the mesh to draw, with a set model winning over the plain mesh, and lists the fields for
 * reflection.
 */
#include "engine/render/skinned_mesh_renderer.h"

namespace evo {

Ref<Mesh> SkinnedMeshRenderer::GetMesh() const {
    return model_.model != nullptr ? Ref<Mesh>(model_.Find()) : mesh_;
}

void SkinnedMeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("mesh", mesh_);
    model_.Reflect(r);
    r.Field("bones", bones_);
    r.Field("rootBone", rootBone_);
}

}  // namespace evo
