/*
 * Collects the renderers of a 3D model and flashes their materials through tweens. Both blinks
 * fetch the material through FreshMaterial, which first finishes the tweens it still runs, so a
 * new blink starts from a settled colour and not from one caught in mid-flash.
 */
#include "track/renderer_helper.h"

#include "core/required.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "track/material_tweens.h"

namespace evo {

namespace {

constexpr std::string_view kEmissionKeyword = "_EMISSION";

// The renderer's own material with its running tweens jumped to their ends.
Material& FreshMaterial(Renderer& renderer, TweenEngine& tweens) {
    Material& material = Required(renderer.GetMaterial(), "the blinked renderer's material");
    tweens.Kill(material, true);
    return material;
}

}  // namespace

void RendererHelper::Get3DRenderers(Transform& source, std::vector<Renderer*>& found, bool includeInactive) {
    found.clear();
    source.Owner().GetComponentsInChildren<Renderer>(found, includeInactive);
    // Renderers of other kinds are dropped, and erase_if keeps the rest in their order.
    std::erase_if(found, [](Renderer* r) {
        return dynamic_cast<MeshRenderer*>(r) == nullptr && dynamic_cast<SkinnedMeshRenderer*>(r) == nullptr;
    });
}

Color RendererHelper::IntensifyColor(const Color& color, float intensity) {
    const float mean = (color.r + color.g + color.b) / 3;
    // Black has no hue to keep: it brightens to grey of the asked intensity instead of dividing by zero.
    if (mean <= 0) return {intensity, intensity, intensity, color.a};
    // Colour (1, 0.5, 0) has a mean of 0.5, so intensity 2 gives k = 4 and the result (4, 2, 0):
    // channels may exceed 1.
    const float k = intensity / mean;
    return {color.r * k, color.g * k, color.b * k, color.a};
}

void RendererHelper::BlinkEmission(Renderer& renderer, const Color& color, float blinkDuration, int nbBlinks,
                                   float intensity) {
    TweenEngine& tweens = Tweens(renderer.GetScene());
    Material& material = FreshMaterial(renderer, tweens);
    // Must follow FreshMaterial, since finishing an earlier blink may run its callback and switch
    // the keyword off.
    material.EnableKeyword(kEmissionKeyword);
    // One blink is a change to the colour and another back, hence twice nbBlinks: 3 blinks pass 6.
    TweenMaterialColor(tweens, material, kEmissionColorProperty, IntensifyColor(color, intensity), blinkDuration)
        .SetEase(Ease::Flash, 2 * nbBlinks)
        .OnComplete([&material] { material.DisableKeyword(kEmissionKeyword); });
}

void RendererHelper::BlinkColor(Renderer& renderer, const Color& color, float blinkDuration, int nbBlinks) {
    TweenEngine& tweens = Tweens(renderer.GetScene());
    Material& material = FreshMaterial(renderer, tweens);
    TweenMaterialColor(tweens, material, kColorProperty, color, blinkDuration).SetEase(Ease::Flash, 2 * nbBlinks);
}

}  // namespace evo
