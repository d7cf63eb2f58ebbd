/*
 * Fans the frame's time step and the drawn flag out to the listed particle systems, skipping
 * references that no longer resolve.
 */
#include "engine/render/render_system.h"

#include "engine/core/scene.h"

namespace evo {

void RenderSystem::OnAfterUpdate(Scene& scene) {
    const float dt = scene.Clock().DeltaTime();
    for (const Ref<ParticleSystem>& ps : particleSystems_) {
        if (ParticleSystem* system = ps.Get()) system->Simulate(dt);
    }
}

void RenderSystem::SetDrawn(bool drawn) {
    // Remembered so that AddParticleSystem can hand it to systems that join later.
    drawn_ = drawn;
    for (const Ref<ParticleSystem>& ps : particleSystems_) {
        if (ParticleSystem* system = ps.Get()) system->SetDrawn(drawn);
    }
}

}  // namespace evo
