#pragma once
// Model: what a model file (.glb) holds, ready to draw: one mesh of every part
// (vertex colours from the file's materials), the skeleton it is skinned to
// and its animation clips by name. Content refers to a model by resource path
// ("Models/Heroes/Flash3") from a SkinnedMeshRenderer's "model" field.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/animation_clip.h"
#include "engine/render/mesh.h"
#include "engine/render/skeleton.h"

namespace evo {

class Model : public Asset {
    EVO_TYPE(Model)

public:
    Model();

    const Mesh& GetMesh() const { return *mesh_; }
    Mesh& GetMesh() { return *mesh_; }
    const Skeleton& GetSkeleton() const { return skeleton_; }
    Skeleton& GetSkeleton() { return skeleton_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    // The clip called `name`, or nullptr.
    const AnimationClip* FindClip(std::string_view name) const;
    void SetClips(std::vector<AnimationClip> clips) { clips_ = std::move(clips); }

private:
    std::unique_ptr<Mesh> mesh_;
    Skeleton skeleton_;
    std::vector<AnimationClip> clips_;
};

}  // namespace evo
