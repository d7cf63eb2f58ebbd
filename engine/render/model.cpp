#include "engine/render/model.h"

namespace evo {

Model::Model() : mesh_(std::make_unique<Mesh>()) {}

const AnimationClip* Model::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

}  // namespace evo
