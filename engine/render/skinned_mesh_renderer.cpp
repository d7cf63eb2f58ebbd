#include "engine/render/skinned_mesh_renderer.h"

namespace evo {

Ref<Mesh> SkinnedMeshRenderer::GetMesh() const {
    if (const Model* model = model_.Get()) return Ref<Mesh>(part_.empty() ? &model->GetMesh() : model->FindPart(part_));
    return mesh_;
}

void SkinnedMeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("mesh", mesh_);
    r.Field("model", model_);
    r.Field("part", part_);
    r.Field("bones", bones_);
    r.Field("rootBone", rootBone_);
}

}  // namespace evo
