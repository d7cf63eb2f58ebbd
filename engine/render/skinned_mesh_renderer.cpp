#include "engine/render/skinned_mesh_renderer.h"

namespace evo {

void SkinnedMeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("mesh", mesh_);
    r.Field("bones", bones_);
    r.Field("rootBone", rootBone_);
}

}  // namespace evo
