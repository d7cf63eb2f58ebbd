#pragma once
// Makes the render components creatable by name from content.

namespace evo {

// Registers MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, LineRenderer,
// ParticleSystem, ParticleSystemRenderer, Camera and Light.
void RegisterRenderTypes();

}  // namespace evo
