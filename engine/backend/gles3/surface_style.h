#pragma once
// SurfaceStyle: how the renderer draws one material, read from its state each
// frame: the shading (lit, unlit, animated water or lava), the blend, depth
// writes, whether it is sorted as transparent, its colours and main texture.
//
//   shading   "Unlit..." shaders are unlit; a shader name containing "Water" or
//             "Lava", or the tag "Surface" set to "Water" or "Lava", animates.
//   emission  "_EmissionColor" counts only while the keyword "_EMISSION" is on.
//   blend     "_SrcBlend" / "_DstBlend" / "_ZWrite" (opaque One, Zero, on when unset).
//   sorting   transparent (drawn after opaque, back to front) from render queue
//             2500 up or the tag "RenderType" = "Transparent".

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace evo {

enum class Shading : std::uint8_t { Lit, Unlit, Water, Lava };

// GL-free blend state: the material's factors and depth write.
struct BlendState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    bool depthWrite = true;

    bool Blends() const { return !(source == BlendFactor::One && destination == BlendFactor::Zero); }
    friend bool operator==(const BlendState&, const BlendState&) = default;
};

// Straight alpha blending without depth writes (particles, UI, text).
inline constexpr BlendState kAlphaBlend{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, false};

// The tag that names an animated surface and the keyword that turns emission on.
inline constexpr std::string_view kSurfaceTag = "Surface";
inline constexpr std::string_view kEmissionKeyword = "_EMISSION";

struct SurfaceStyle {
    Shading shading = Shading::Lit;
    BlendState blend;
    bool transparent = false;
    int renderQueue = kRenderQueueGeometry;
    Color color = Color::White();
    // Black unless emission is on.
    Color emission = Color::Black();
    // The main texture (a Texture, or a Sprite's texture); none when it has none.
    ObjectHandle texture;
};

// The style of `material`.
SurfaceStyle StyleOf(const Material& material);
// The texture behind a texture or sprite asset, or none.
ObjectHandle TextureBehind(const Asset* asset);

}  // namespace evo
