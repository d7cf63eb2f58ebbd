#pragma once
// Model: what a model file (.glb) holds, ready to draw: a mesh for each part
// (each node of the file that has a mesh, by the node's name), the skeleton
// they are skinned to and the animation clips by name. Content refers to a
// model by resource path ("Models/Heroes/HeroFlash") from a
// SkinnedMeshRenderer's "model" field, and to a part by its "part" field.
// A model loaded from a file keeps the file and reads it on first use of its
// parts, skeleton or clips, so a run that draws nothing (headless) reads none.

#include <functional>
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

    Model() = default;
    // A model whose parts, skeleton and clips `read` makes on first use (it may throw, as often as asked).
    explicit Model(std::function<std::unique_ptr<Model>()> read);

    // Whether the parts, skeleton and clips are there yet.
    bool IsRead() const { return !read_; }
    void ReadNow() const override { Read(); }

    const std::vector<Part>& Parts() const { Read();
        return parts_;
    }
    // The mesh of the part called `name`, or nullptr.
    Mesh* FindPart(std::string_view name) const;
    // A new, empty part.
    Mesh& AddPart(std::string name);
    // The first part's mesh (a model has at least one).
    Mesh& GetMesh() const {
        Read();
        return *parts_.front().mesh;
    }
    const Skeleton& GetSkeleton() const {
        Read();
        return skeleton_;
    }
    Skeleton& GetSkeleton() {
        Read();
        return skeleton_;
    }
    const std::vector<AnimationClip>& Clips() const {
        Read();
        return clips_;
    }
    // The clip called `name`, or nullptr.
    const AnimationClip* FindClip(std::string_view name) const;
    void SetClips(std::vector<AnimationClip> clips) {
        Read();
        clips_ = std::move(clips);
    }

private:
    // Fills what the model holds on first use when read_ is set.
    void Read() const;

    mutable std::vector<Part> parts_;
    mutable Skeleton skeleton_;
    mutable std::vector<AnimationClip> clips_;
    // Dropped once it succeeds.
    mutable std::function<std::unique_ptr<Model>()> read_;
};

}  // namespace evo
