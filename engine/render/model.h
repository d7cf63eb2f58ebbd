#pragma once
// Model: what a model file (.glb) holds, ready to draw: a mesh for each part
// (each node of the file that has a mesh, by the node's name), the skeleton
// they are skinned to and the animation clips by name. Content refers to a
// model by resource path ("Models/Heroes/HeroFlash") from a
// SkinnedMeshRenderer's "model" field, and to a part by its "part" field.

#include <memory>
#include <string>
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
    struct Part {
        std::string name;
        std::unique_ptr<Mesh> mesh;
    };

    const std::vector<Part>& Parts() const { return parts_; }
    // The mesh of the part called `name`, or nullptr.
    Mesh* FindPart(std::string_view name) const;
    // A new, empty part.
    Mesh& AddPart(std::string name);
    // The first part's mesh (a model has at least one).
    Mesh& GetMesh() const { return *parts_.front().mesh; }
    const Skeleton& GetSkeleton() const { return skeleton_; }
    Skeleton& GetSkeleton() { return skeleton_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    // The clip called `name`, or nullptr.
    const AnimationClip* FindClip(std::string_view name) const;
    void SetClips(std::vector<AnimationClip> clips) { clips_ = std::move(clips); }

private:
    std::vector<Part> parts_;
    Skeleton skeleton_;
    std::vector<AnimationClip> clips_;
};

}  // namespace evo
