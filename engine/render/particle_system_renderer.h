#pragma once
// ParticleSystemRenderer: draws the particles of the ParticleSystem on its object
// as camera-facing quads with its material.

#include "engine/render/renderer.h"

namespace evo {

class ParticleSystemRenderer : public Renderer {
    EVO_TYPE(ParticleSystemRenderer)
};

}  // namespace evo
