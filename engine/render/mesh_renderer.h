#pragma once
// MeshRenderer: draws a mesh (a primitive or an asset), or a part of a model
// (not posed: a prop), with its materials.

#include "engine/render/mesh.h"
#include "engine/render/model_part.h"
#include "engine/render/renderer.h"

namespace evo {

class MeshRenderer : public Renderer {
    EVO_TYPE(MeshRenderer)

public:
    // The model's part when a model is set (none when it has no such part), else the mesh.
    Ref<Mesh> GetMesh() const { return model_.model != nullptr ? Ref<Mesh>(model_.Find()) : mesh_; }
    void SetMesh(Ref<Mesh> mesh) { mesh_ = mesh; }
    void SetModel(Ref<Model> model, std::string part) { model_ = {model, std::move(part)}; }

    void Reflect(Reflector& r) override;

private:
    Ref<Mesh> mesh_;
    ModelPart model_;
};

}  // namespace evo
