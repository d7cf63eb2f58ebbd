#pragma once
// WorldQuads: the camera-facing and flat things of the 3D view, built on the
// CPU into one quad batch each frame:
//
//   particles  one quad per live particle of a ParticleSystem drawn by a live
//              ParticleSystemRenderer on its object, facing the camera, sized by
//              the particle, in the particle's colour times the material's; the
//              material's texture or, without one, a soft dot. The material's
//              blend when it sets one, else alpha blending.
//   lines      a strip through a LineRenderer's points, turned to face the camera,
//              widths and colours running from the first point to the last.
//   sprites    a SpriteRenderer's picture on its object's XY plane, 100 picture
//              pixels to a unit, around the sprite's pivot, in sorting order.
//
// It only reads the models.

#include <vector>

#include "engine/backend/gles3/font_atlas.h"
#include "engine/backend/gles3/quad_batch.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace evo {

// Where the camera is, for facing.
struct ViewFrame {
    Vec3 position{0, 0, 0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};

// Picture pixels per world unit of a sprite renderer.
inline constexpr float kSpritePixelsPerUnit = 100;

class WorldQuads {
public:
    explicit WorldQuads(const FontAtlas& atlas) : atlas_(atlas) {}

    // Appends the sprites, particles and lines of `render` seen from `view` to `out`.
    void Build(const RenderSystem& render, const ViewFrame& view, QuadBatch& out);

private:
    void AddParticles(ParticleSystem& system, const Renderer& renderer, const ViewFrame& view, QuadBatch& out);
    void AddLine(const LineRenderer& line, const ViewFrame& view, QuadBatch& out);
    void AddSprite(const SpriteRenderer& sprite, QuadBatch& out);

    const FontAtlas& atlas_;
    std::vector<const SpriteRenderer*> sprites_;
};

}  // namespace evo
