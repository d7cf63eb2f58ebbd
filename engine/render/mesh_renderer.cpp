/*
 * Adds the mesh and the model choice to the reflected renderer fields; "model" and "part" sit
 * beside "mesh", not nested.
 */
#include "engine/render/mesh_renderer.h"

namespace evo {

void MeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("mesh", mesh_);
    model_.Reflect(r);
}

}  // namespace evo
