#pragma once
// MeshRenderer: draws a mesh (a primitive or an asset) with its materials.

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace evo {

class MeshRenderer : public Renderer {
    EVO_TYPE(MeshRenderer)

public:
    Ref<Mesh> GetMesh() const { return mesh_; }
    void SetMesh(Ref<Mesh> mesh) { mesh_ = mesh; }

    void Reflect(Reflector& r) override;

private:
    Ref<Mesh> mesh_;
};

}  // namespace evo
