/*
 * Builds tweens that read a material's colour through a getter and write each step back through a
 * setter, with the material passed as owner.
 */
#include "track/material_tweens.h"

#include "engine/render/material.h"

namespace evo {

Tween TweenMaterialColor(TweenEngine& tweens, Material& material, const std::string_view& property, const Color& to,
                         float duration) {
    // Two pointers fit the callables' inline storage.
    return tweens.To<Color>(
        material, [&material, name = &property] { return material.GetColor(*name); },
        [&material, name = &property](const Color& c) { material.SetColor(*name, c); }, to, duration);
}

Tween TweenMaterialAlpha(TweenEngine& tweens, Material& material, float to, float duration) {
    // The setter rereads the current colour at every step, so another tween can change the rgb
    // meanwhile.
    return tweens.To<float>(
        material, [&material] { return material.GetColor().a; },
        [&material](const float& a) { material.SetColor(material.GetColor().WithAlpha(a)); }, to, duration);
}

}  // namespace evo
