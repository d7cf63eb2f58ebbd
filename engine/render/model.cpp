#include "engine/render/model.h"

namespace evo {

Mesh* Model::FindPart(std::string_view name) const {
    for (const Part& part : parts_) {
        if (part.name == name) return part.mesh.get();
    }
    return nullptr;
}

Mesh& Model::AddPart(std::string name) {
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(name);
    parts_.push_back({std::move(name), std::move(mesh)});
    return *parts_.back().mesh;
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

}  // namespace evo
