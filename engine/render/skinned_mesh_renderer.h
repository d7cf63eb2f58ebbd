#pragma once
// SkinnedMeshRenderer: a mesh bound to a skeleton. Either a mesh with bone
// transforms of the scene (posed as the bones stand), or a model (model.h)
// whose own skeleton the drawing backend poses each frame from the animator
// on this object or above it: the clip named as the animator's current state,
// cross-faded from the previous state's.

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/model_part.h"
#include "engine/render/renderer.h"

namespace evo {

class SkinnedMeshRenderer : public Renderer {
    EVO_TYPE(SkinnedMeshRenderer)

public:
    // With a model: its part named `Part()` (its first part when the name is empty), none
    // when it has no such part. Without one: the mesh.
    Ref<Mesh> GetMesh() const;
    void SetMesh(Ref<Mesh> mesh) { mesh_ = mesh; }
    Ref<Model> GetModel() const { return model_.model; }
    void SetModel(Ref<Model> model) { model_.model = model; }
    const std::string& Part() const { return model_.part; }
    void SetPart(std::string part) { model_.part = std::move(part); }
    // The skeleton, in the mesh's bone order.
    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    Ref<Transform> RootBone() const { return rootBone_; }
    void SetRootBone(Ref<Transform> bone) { rootBone_ = bone; }

    void Reflect(Reflector& r) override;

private:
    Ref<Mesh> mesh_;
    ModelPart model_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
};

}  // namespace evo
