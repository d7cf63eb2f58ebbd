/*
 * Fills a model on first use and looks up its parts and clips by name. Lookups and AddPart call
 * Read first, so a pending read cannot later overwrite what was added.
 */
#include "engine/render/model.h"

namespace evo {

Model::Model(std::function<std::unique_ptr<Model>()> read) : read_(std::move(read)) {}

void Model::Read() const {
    if (!read_) return;
    std::unique_ptr<Model> read = read_();
    parts_ = std::move(read->parts_);
    skeleton_ = std::move(read->skeleton_);
    clips_ = std::move(read->clips_);
    // Cleared last: if the read throws, the function is kept and the next use tries again.
    read_ = nullptr;
}

Mesh* Model::FindPart(std::string_view name) const {
    Read();
    for (const Part& part : parts_) {
        if (part.name == name) return part.mesh.get();
    }
    return nullptr;
}

Mesh& Model::AddPart(std::string name) {
    Read();
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(name);
    parts_.push_back({std::move(name), std::move(mesh)});
    // The mesh is held by pointer, so this reference survives later growth of the part list.
    return *parts_.back().mesh;
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    Read();
    for (const AnimationClip& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

}  // namespace evo
