#include "engine/render/skinned_mesh_renderer.h"

namespace evo {

Ref<Mesh> SkinnedMeshRenderer::GetMesh() const {
    if (Model* model = model_.Get()) return Ref<Mesh>(&model->GetMesh());
    return mesh_;
}

void SkinnedMeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("mesh", mesh_);
    r.Field("model", model_);
    r.Field("bones", bones_);
    r.Field("rootBone", rootBone_);
}

}  // namespace evo
