#include "track/material_tweens.h"

#include <string>

#include "engine/render/material.h"

namespace evo {

Tween TweenMaterialColor(TweenEngine& tweens, Material& material, std::string_view property, const Color& to,
                         float duration) {
    // The name is owned by the tween: callers pass views of short-lived strings too.
    return tweens.To<Color>(
        material, [&material, name = std::string(property)] { return material.GetColor(name); },
        [&material, name = std::string(property)](const Color& c) { material.SetColor(name, c); }, to, duration);
}

Tween TweenMaterialAlpha(TweenEngine& tweens, Material& material, float to, float duration) {
    return tweens.To<float>(
        material, [&material] { return material.GetColor().a; },
        [&material](const float& a) { material.SetColor(material.GetColor().WithAlpha(a)); }, to, duration);
}

}  // namespace evo
