#pragma once
// SkyBackdrop: the sky of the render settings, drawn after the opaque meshes
// and before the transparent ones, at the far plane (depth tested, not
// written), so it fills exactly what nothing opaque covers: the colour comes
// from the height of the view ray, the horizon colour at and below the
// horizon rising to the top colour straight up, so no part of the view is
// left in the clear colour whichever way the camera turns.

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

    // Draws the sky of `settings` seen through `viewProjection` where the depth buffer is clear; one draw call.
    void Draw(const RenderSettings& settings, const Mat4& viewProjection);

private:
    std::unique_ptr<GlProgram> program_;
    GLuint vao_ = 0;
};

}  // namespace evo
