/*
 * Passes the sprite's look and draw order to the reflector after the base renderer's fields.
 */
#include "engine/render/sprite_renderer.h"

namespace evo {

void SpriteRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("sprite", sprite_);
    r.Field("color", color_);
    r.Field("flipX", flipX_);
    r.Field("flipY", flipY_);
    r.Field("sortingOrder", sortingOrder_);
}

}  // namespace evo
