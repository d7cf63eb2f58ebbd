/*
 * Resolves an authored model and part name to a mesh, which reads a model still waiting for first
 * use.
 */
#include "engine/render/model_part.h"

namespace evo {

Mesh* ModelPart::Find() const {
    const Model* m = model.Get();
    if (!m) return nullptr;
    return part.empty() ? &m->GetMesh() : m->FindPart(part);
}

}  // namespace evo
