/*
 * Reads a material's shader name, tags, keywords and properties into a plain SurfaceStyle. Nothing
 * is cached, so a changed material shows at the next call.
 */
#include "engine/backend/gles3/surface_style.h"

#include "engine/content/texture.h"
#include "engine/ui/sprite.h"

namespace evo {
namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Matching is case-sensitive and the order matters: a name holding both "Unlit" and "Water" gives
// Water. Unrecognised names fall back to Lit.
Shading ShadingOf(const Material& material) {
    const std::string& shader = material.Shader();
    const std::string surface = material.GetTag(kSurfaceTag);
    if (surface == "Water" || Contains(shader, "Water")) return Shading::Water;
    if (surface == "Lava" || Contains(shader, "Lava")) return Shading::Lava;
    if (Contains(shader, "Unlit")) return Shading::Unlit;
    return Shading::Lit;
}

}  // namespace

// A null asset fails both casts and so yields the empty handle, as does a sprite without a
// texture.
ObjectHandle TextureBehind(const Asset* asset) {
    if (const auto* texture = dynamic_cast<const Texture*>(asset)) return texture->Handle();
    if (const auto* sprite = dynamic_cast<const Sprite*>(asset)) {
        if (const Texture* texture = sprite->GetTexture().Get()) return texture->Handle();
    }
    return {};
}

SurfaceStyle StyleOf(const Material& material) {
    SurfaceStyle s;
    s.shading = ShadingOf(material);
    s.blend = {material.SourceBlend(), material.DestinationBlend(), material.ZWrite()};
    s.renderQueue = material.RenderQueue();
    // Either test is enough: queue 2000 with the tag still counts as transparent.
    s.transparent = s.renderQueue >= 2500 || material.GetTag("RenderType") == "Transparent";
    s.color = material.GetColor();
    if (material.IsKeywordEnabled(kEmissionKeyword)) s.emission = material.GetColor(kEmissionColorProperty);
    s.texture = TextureBehind(material.MainTexture().Get());
    return s;
}

}  // namespace evo
