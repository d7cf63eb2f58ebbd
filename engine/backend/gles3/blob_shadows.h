#pragma once
// BlobShadows: a soft dark disc on the ground under every character, so it
// stands on the track instead of floating over it. A character is the object
// of a live animator that draws a mesh below it; the disc lies flat at the
// height of the animator's object (its feet), as wide as the meshes' footprint,
// and is drawn with the world quads (depth tested, not written). The lists
// are reused, so a steady frame allocates nothing.

#include <vector>

#include "engine/anim/animator_system.h"
#include "engine/backend/gles3/font_atlas.h"
#include "engine/backend/gles3/quad_batch.h"
#include "engine/render/render_system.h"

namespace evo {

class BlobShadows {
public:
    // How dark a shadow is at its middle.
    static constexpr float kOpacity = 0.45f;

    explicit BlobShadows(const FontAtlas& atlas) : atlas_(atlas) {}

    // Appends a shadow for each character of `animators` drawn by `render` to `out`.
    void Build(const AnimatorSystem& animators, const RenderSystem& render, QuadBatch& out);

private:
    struct Footprint {
        const SceneObject* character;
        float radius;
    };

    const FontAtlas& atlas_;
    std::vector<Footprint> footprints_;
};

}  // namespace evo
