#pragma once
// AnimatorSystem: advances every live animator of its scene once a frame, after
// the updates, by the frame's game time. Animators join when they become live,
// so add the system before building the scene.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/scene_system.h"

namespace evo {

class AnimatorSystem : public SceneSystem {
public:
    void OnAfterUpdate(Scene& scene) override;

    // Called by animators as they become live or stop being live.
    void Add(Animator& animator) { animators_.push_back(&animator); }
    void Remove(Animator& animator) { std::erase(animators_, &animator); }
    const std::vector<Ref<Animator>>& Animators() const { return animators_; }

private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace evo
