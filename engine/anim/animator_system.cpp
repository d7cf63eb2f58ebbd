/*
 * Reads the frame's delta once and passes it to each registered animator whose reference still
 * resolves, skipping the others.
 */
#include "engine/anim/animator_system.h"

#include "engine/core/scene.h"

namespace evo {

void AnimatorSystem::OnAfterUpdate(Scene& scene) {
    const float dt = scene.Clock().DeltaTime();
    for (const Ref<Animator>& a : animators_) {
        if (Animator* animator = a.Get()) animator->Advance(dt);
    }
}

}  // namespace evo
