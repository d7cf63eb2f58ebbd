#pragma once
// SkinnedMeshRenderer: a mesh bound to a skeleton of bone transforms. The pose
// comes from the bones as they stand; nothing is skinned here.

#include <vector>

#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace evo {

class SkinnedMeshRenderer : public Renderer {
    EVO_TYPE(SkinnedMeshRenderer)

public:
    Ref<Mesh> GetMesh() const { return mesh_; }
    void SetMesh(Ref<Mesh> mesh) { mesh_ = mesh; }
    // The skeleton, in the mesh's bone order.
    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    Ref<Transform> RootBone() const { return rootBone_; }
    void SetRootBone(Ref<Transform> bone) { rootBone_ = bone; }

    void Reflect(Reflector& r) override;

private:
    Ref<Mesh> mesh_;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
};

}  // namespace evo
