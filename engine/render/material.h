#pragma once
// Material: how a surface is drawn. A shader name, a render queue, named colour,
// float, int and texture properties, keywords and override tags. Renderers hold
// their own copies (see Renderer); a material shared by several renderers shows
// every edit on all of them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"

namespace evo {

// Blend factors as stored in the "_SrcBlend" and "_DstBlend" int properties.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

// Render queues the backend sorts by: opaque first, then blended.
inline constexpr int kRenderQueueGeometry = 2000;
inline constexpr int kRenderQueueTransparent = 3000;

// Property names the shaders and the game agree on.
inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kEmissionColorProperty = "_EmissionColor";
inline constexpr std::string_view kMainTextureProperty = "_MainTex";
inline constexpr std::string_view kEmissionMapProperty = "_EmissionMap";

// One named property value of a material.
template <class T>
struct MaterialProperty {
    std::string name;
    T value{};
    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("value", value);
    }
};

class Material : public Asset {
    EVO_TYPE(Material)

public:
    // A material of the "Lit" shader, white, no emission.
    Material();

    // A copy of this material's values, named `name`, with no resource path.
    std::unique_ptr<Material> Clone(std::string name) const;

    const std::string& Shader() const { return values_.shader; }
    void SetShader(std::string shader) { values_.shader = std::move(shader); }
    int RenderQueue() const { return values_.renderQueue; }
    void SetRenderQueue(int queue) { values_.renderQueue = queue; }

    // The main colour ("_Color").
    Color GetColor() const { return GetColor(kColorProperty); }
    void SetColor(const Color& color) { SetColor(kColorProperty, color); }
    // A colour property; a missing one reads as transparent black.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color);
    // A float property; a missing one reads as 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // An int property; a missing one reads as 0.
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    // A texture property; a missing one reads as none. Textures are any asset the backend can bind.
    Ref<Asset> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Ref<Asset> texture);
    // The main texture ("_MainTex").
    Ref<Asset> MainTexture() const { return GetTexture(kMainTextureProperty); }
    // Whether a property of any kind is named `name`.
    bool HasProperty(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return values_.keywords; }

    // Sets a tag the backend reads ("RenderType" = "Transparent"); an empty value removes it.
    void SetOverrideTag(std::string_view tag, std::string_view value);
    // The value of `tag`, or `defaultValue` when it is not set.
    std::string GetTag(std::string_view tag, std::string_view defaultValue = {}) const;

    // Blend state read from "_SrcBlend", "_DstBlend" and "_ZWrite" (One, Zero, on when unset).
    BlendFactor SourceBlend() const;
    BlendFactor DestinationBlend() const;
    bool ZWrite() const;

    void Reflect(Reflector& r) override;

private:
    BlendFactor BlendProperty(std::string_view name, BlendFactor fallback) const;

    // Everything a clone copies.
    struct Values {
        std::string shader = "Lit";
        int renderQueue = kRenderQueueGeometry;
        std::vector<MaterialProperty<Color>> colors;
        std::vector<MaterialProperty<float>> floats;
        std::vector<MaterialProperty<int>> ints;
        std::vector<MaterialProperty<Ref<Asset>>> textures;
        std::vector<MaterialProperty<std::string>> tags;
        std::vector<std::string> keywords;
    };

    Values values_;
};

}  // namespace evo
