#pragma once
// Colour tweens of a material property, owned by the material, so that
// Tweens(scene).Kill(material) stops them.

#include <string_view>

#include "engine/core/color.h"
#include "engine/tween/tween_engine.h"

namespace evo {

class Material;

// Tweens the colour property `property` of `material` to `to` over `duration` seconds.
// `property` is a name constant that outlives the tween (kColorProperty,
// kEmissionColorProperty): the tween keeps only its address, so a blink allocates nothing.
Tween TweenMaterialColor(TweenEngine& tweens, Material& material, const std::string_view& property, const Color& to,
                         float duration);
Tween TweenMaterialColor(TweenEngine& tweens, Material& material, std::string_view&& property, const Color& to,
                         float duration) = delete;
// Tweens the alpha of the main colour of `material` to `to`, leaving its rgb to others.
Tween TweenMaterialAlpha(TweenEngine& tweens, Material& material, float to, float duration);

}  // namespace evo
