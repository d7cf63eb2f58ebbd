#pragma once
// RenderSystem: the render model's part in the frame. It keeps the live
// renderers and particle systems of its scene (they join when they become live,
// so add the system before building the scene) and steps the particle systems
// after the frame's updates by the frame's game time. The drawing backend reads
// these lists, the cameras and the settings each frame.

#include <vector>

#include "engine/core/scene_system.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace evo {

class RenderSystem : public SceneSystem {
public:
    void OnAfterUpdate(Scene& scene) override;

    // The live renderers, in the order they became live.
    const std::vector<Ref<Renderer>>& Renderers() const { return renderers_; }
    const std::vector<Ref<ParticleSystem>>& ParticleSystems() const { return particleSystems_; }
    RenderSettings& Settings() { return settings_; }
    // Whether a backend draws this scene (on by default). Off (headless), particle
    // systems keep only the bookkeeping gameplay reads (see ParticleSystem::SetDrawn).
    bool IsDrawn() const { return drawn_; }
    void SetDrawn(bool drawn);

    // Called by renderers and particle systems as they become live or stop being live.
    void AddRenderer(Renderer& renderer) { renderers_.push_back(&renderer); }
    void RemoveRenderer(Renderer& renderer) { std::erase(renderers_, &renderer); }
    void AddParticleSystem(ParticleSystem& system) {
        system.SetDrawn(drawn_);
        particleSystems_.push_back(&system);
    }
    void RemoveParticleSystem(ParticleSystem& system) { std::erase(particleSystems_, &system); }

private:
    std::vector<Ref<Renderer>> renderers_;
    std::vector<Ref<ParticleSystem>> particleSystems_;
    RenderSettings settings_;
    bool drawn_ = true;
};

}  // namespace evo
