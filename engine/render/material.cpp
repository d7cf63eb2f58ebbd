/*
 * Keeps a material's named values in one unsorted list per kind, searched from front to back by
 * shared templates. Getters return a default for a missing name and add nothing, while setters
 * overwrite the entry or append one. Blend and depth state have no fields of their own: they are
 * decoded from int properties at every call, so an edit to those ints takes effect at once.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace evo {
namespace {

// The result points into the list, so adding or removing an entry can leave it dangling; use it at
// once. If authored data repeats a name, the first entry wins, here and in WriteProperty.
template <class T>
const MaterialProperty<T>* FindProperty(const std::vector<MaterialProperty<T>>& list, std::string_view name) {
    for (const auto& p : list) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

template <class T>
T ReadProperty(const std::vector<MaterialProperty<T>>& list, std::string_view name, const T& fallback) {
    const auto* p = FindProperty(list, name);
    return p ? p->value : fallback;
}

// Sets or adds; only the first write of a name allocates.
template <class T>
void WriteProperty(std::vector<MaterialProperty<T>>& list, std::string_view name, const T& value) {
    for (auto& p : list) {
        if (p.name == name) {
            p.value = value;
            return;
        }
    }
    list.push_back({std::string(name), value});
}

}  // namespace

// Both colours exist from the start, so HasProperty reports them on a new material and SetColor
// replaces them in place.
Material::Material() {
    values_.colors.push_back({std::string(kColorProperty), Color::White()});
    values_.colors.push_back({std::string(kEmissionColorProperty), Color::Black()});
}

// The assignment replaces the two colours the constructor added, so the copy has exactly the
// source's properties. Textures are copied as references: both materials name the same texture
// assets.
std::unique_ptr<Material> Material::Clone(std::string name) const {
    auto copy = std::make_unique<Material>();
    copy->values_ = values_;
    copy->SetName(std::move(name));
    return copy;
}

Color Material::GetColor(std::string_view name) const { return ReadProperty(values_.colors, name, Color::Clear()); }
void Material::SetColor(std::string_view name, const Color& color) { WriteProperty(values_.colors, name, color); }
float Material::GetFloat(std::string_view name) const { return ReadProperty(values_.floats, name, 0.0f); }
void Material::SetFloat(std::string_view name, float value) { WriteProperty(values_.floats, name, value); }
int Material::GetInt(std::string_view name) const { return ReadProperty(values_.ints, name, 0); }
void Material::SetInt(std::string_view name, int value) { WriteProperty(values_.ints, name, value); }
Ref<Asset> Material::GetTexture(std::string_view name) const {
    return ReadProperty(values_.textures, name, Ref<Asset>());
}
void Material::SetTexture(std::string_view name, Ref<Asset> texture) { WriteProperty(values_.textures, name, texture); }

// The lists are separate, so one name may stand in several kinds at once. Tags and keywords do not
// count as properties.
bool Material::HasProperty(std::string_view name) const {
    return FindProperty(values_.colors, name) || FindProperty(values_.floats, name) ||
           FindProperty(values_.ints, name) || FindProperty(values_.textures, name);
}

// The check keeps a keyword from being listed twice, however often it is enabled.
void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) values_.keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(values_.keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(values_.keywords.begin(), values_.keywords.end(), keyword) != values_.keywords.end();
}

// Since an empty value removes the tag, GetTag then gives the caller's default instead of an empty
// string.
void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    if (value.empty()) {
        std::erase_if(values_.tags, [&](const MaterialProperty<std::string>& t) { return t.name == tag; });
        return;
    }
    WriteProperty(values_.tags, tag, std::string(value));
}

std::string Material::GetTag(std::string_view tag, std::string_view defaultValue) const {
    const auto* t = FindProperty(values_.tags, tag);
    return t ? t->value : std::string(defaultValue);
}

// One and Zero together make the source replace what is behind it, so a material that sets neither
// property draws opaque.
BlendFactor Material::SourceBlend() const { return BlendProperty("_SrcBlend", BlendFactor::One); }

BlendFactor Material::DestinationBlend() const { return BlendProperty("_DstBlend", BlendFactor::Zero); }

BlendFactor Material::BlendProperty(std::string_view name, BlendFactor fallback) const {
    // Authored ints outside the factor table fall back rather than reach the backend.
    const auto* p = FindProperty(values_.ints, name);
    // The last factor has the value 10, so a stored 5 gives SrcAlpha while 11 or -1 gives the
    // fallback. A factor added after the last one must also become the bound here.
    if (!p || p->value < 0 || p->value > static_cast<int>(BlendFactor::OneMinusSrcAlpha)) return fallback;
    return static_cast<BlendFactor>(p->value);
}

// GetInt would read a missing property as 0 and so turn depth writes off; the direct lookup tells
// "not set" (on) from a stored 0 (off).
bool Material::ZWrite() const {
    const auto* p = FindProperty(values_.ints, "_ZWrite");
    return p ? p->value != 0 : true;
}

void Material::Reflect(Reflector& r) {
    r.Field("shader", values_.shader);
    r.Field("renderQueue", values_.renderQueue);
    r.Field("colors", values_.colors);
    r.Field("floats", values_.floats);
    r.Field("ints", values_.ints);
    r.Field("textures", values_.textures);
    r.Field("keywords", values_.keywords);
    r.Field("tags", values_.tags);
}

}  // namespace evo
