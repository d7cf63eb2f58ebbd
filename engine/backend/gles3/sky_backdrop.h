#pragma once
// SkyBackdrop: the sky of the render settings, drawn after the opaque meshes
// and before the transparent ones, at the far plane (depth tested, not
// written), so it fills exactly what nothing opaque covers: the colour comes
// from the height of the view ray, the horizon colour at and below the
// horizon rising to the top colour straight up, so no part of the view is
// left in the clear colour whichever way the camera turns. The frame is
// cleared to the horizon colour, so the sky is drawn only from the band that
// holds the horizon up: a camera looking down at the track pays for a strip.

#include <memory>

#include <GLES3/gl3.h>

#include "engine/backend/gles3/gl_program.h"
#include "engine/core/math.h"
#include "engine/render/render_settings.h"

namespace evo {

class SkyBackdrop {
public:
    SkyBackdrop();
    ~SkyBackdrop();
    SkyBackdrop(const SkyBackdrop&) = delete;
    SkyBackdrop& operator=(const SkyBackdrop&) = delete;

    // The horizontal bands the screen is cut into, bottom to top.
    static constexpr int kBands = 24;

    // Draws the sky of `settings` seen through `viewProjection` where the depth buffer is clear, over
    // a frame cleared to its horizon colour; one draw call (whether drawn: not when the view is all below the horizon).
    bool Draw(const RenderSettings& settings, const Mat4& viewProjection);
    // The lowest band whose rays may rise above the horizon (kBands when none does).
    static int FirstBand(const Mat4& inverseViewProjection);

private:
    std::unique_ptr<GlProgram> program_;
    GLuint vao_ = 0;
};

}  // namespace evo
