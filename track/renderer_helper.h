#pragma once
// RendererHelper: stateless helpers on renderers and colours: the 3D renderers
// of a hero, a brightness-scaled colour, and emission and colour blinks. The
// blinks act on the renderer's own material copy and are tweens of the scene's
// tween engine, owned by that material (so a new blink kills the old one).

#include <vector>

#include "engine/core/color.h"

namespace evo {

class Renderer;
class Transform;

class RendererHelper {
public:
    // Mesh and skinned mesh renderers on `source` and its active descendants (all of
    // them when `includeInactive`), in hierarchy order, into `found` (cleared first;
    // a kept list grows no more once it has held them all).
    static void Get3DRenderers(Transform& source, std::vector<Renderer*>& found, bool includeInactive = false);
    // `color` scaled so its mean brightness is `intensity`, alpha kept; black gives
    // grey at that intensity.
    static Color IntensifyColor(const Color& color, float intensity);
    // Flashes "_EmissionColor" to the intensified colour and back `nbBlinks` times
    // with "_EMISSION" on, turning it off at the end.
    static void BlinkEmission(Renderer& renderer, const Color& color, float blinkDuration, int nbBlinks,
                              float intensity);
    // Flashes the main colour to `color` and back `nbBlinks` times.
    static void BlinkColor(Renderer& renderer, const Color& color, float blinkDuration, int nbBlinks);
};

}  // namespace evo
