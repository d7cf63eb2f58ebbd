/*
 * Builds one key-to-text map per language from JSON files and loads flag images on demand.
 * OnCreate walks the table folder and, for each language, calls AddTable and then AddBase, which
 * fills only the gaps. Lookups afterwards read those maps without touching files, whereas
 * GetSprite reads a flag at its first request and caches the result. Textures and sprites are
 * owned here, and callers receive references.
 */
#include "kit/i18n/i18n_resources_manager.h"

#include "engine/content/content_files.h"
#include "engine/content/content_place.h"
#include "engine/content/json_text.h"
#include "engine/content/png_decoder.h"
#include "kit/core/kit_settings.h"

namespace evo {

namespace {

constexpr std::string_view kTablesFolder = "I18n";
// This folder and the next end in a slash because a language code is appended directly, as in
// "I18nBase/FR".
constexpr std::string_view kBaseFolder = "I18nBase/";
constexpr std::string_view kSpriteFolder = "Sprites/I18n/";

bool IsTextFile(const ContentFile& file) { return file.extension == "json" || file.extension == "txt"; }

// Reads a table: a JSON object whose every value is a text.
I18nResourcesManager::Strings ParseTable(std::string_view json, const std::string& file) {
    const Json table = ParseJsonText(json, file);
    ContentPlace place{file, 0, {}, "language table", {}};
    if (!table.is_object()) place.Fail("expected an object of key → text, found " + JsonKindName(table));
    I18nResourcesManager::Strings strings;
    for (const auto& [key, value] : table.items()) {
        if (!value.is_string()) {
            place.field = key;
            place.Fail("expected a text, found " + JsonKindName(value));
        }
        strings.emplace(key, value.get<std::string>());
    }
    return strings;
}

}  // namespace

void I18nResourcesManager::OnCreate() {
    QZBehaviour::OnCreate();
    const ContentFiles files(KitSettings::Get().ContentRoot());
    for (const std::string& path : files.List(kTablesFolder)) {
        const std::optional<ContentFile> file = files.Find(path);
        if (!file || !IsTextFile(*file)) continue;
        const std::string code(ResourceStem(path));
        AddTable(code, files.Read(*file), file->name);
        // The base path carries no extension, so the type of whatever file is found is checked
        // afterwards.
        const std::optional<ContentFile> base = files.Find(std::string(kBaseFolder) + code);
        if (base && IsTextFile(*base)) AddBase(code, files.Read(*base), base->name);
    }
}

void I18nResourcesManager::AddTable(const std::string& code, std::string_view json, const std::string& file) {
    Strings strings = ParseTable(json, file);
    // The flag is true only for a new code. Loading a code again replaces its texts but does not
    // list it twice, which keeps the language cycle free of repeats.
    if (i18ns.insert_or_assign(code, std::move(strings)).second) languages_.push_back(code);
}

void I18nResourcesManager::AddBase(const std::string& code, std::string_view json, const std::string& file) {
    // AddTable must come first: this access creates a missing table without listing its code in
    // `languages_`.
    Strings& strings = i18ns[code];
    // Existing keys win. A table with play = "Jouer" and a base with play = "Play" and quit =
    // "Quit" give "Jouer" and "Quit". An empty text also counts as present.
    for (auto& [key, text] : ParseTable(json, file)) strings.try_emplace(key, std::move(text));
}

const I18nResourcesManager::Strings* I18nResourcesManager::GetStrings(std::string_view code) const {
    const auto it = i18ns.find(code);
    return it == i18ns.end() ? nullptr : &it->second;
}

std::string I18nResourcesManager::GetString(std::string_view key, std::string_view code) const {
    // A missing table and a missing key both fall through to the key itself, while an empty text
    // is returned as it is.
    if (const Strings* strings = GetStrings(code)) {
        if (const auto it = strings->find(key); it != strings->end()) return it->second;
    }
    return std::string(key);
}

Ref<Sprite> I18nResourcesManager::GetSprite(std::string_view code) {
    if (const auto it = sprites_.find(code); it != sprites_.end()) return it->second;
    Ref<Sprite> sprite;
    const ContentFiles files(KitSettings::Get().ContentRoot());
    const std::optional<ContentFile> file = files.Find(std::string(kSpriteFolder) + std::string(code));
    if (file && file->extension == "png") {
        std::unique_ptr<Texture> texture = DecodePng(file->name, files.Read(*file));
        auto owned = std::make_unique<Sprite>();
        owned->SetName(std::string(code));
        owned->SetTexture(texture.get());
        owned->SetArea({Vec2(0), Vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))});
        sprite = owned.get();
        // The vectors keep both objects alive as long as this manager. Moving the owning pointers
        // leaves the objects in place, so the sprite's texture pointer stays valid.
        textures_.push_back(std::move(texture));
        ownedSprites_.push_back(std::move(owned));
    }
    // A missing flag is cached as an empty reference too, so later requests for that code do not
    // search the files again.
    sprites_.emplace(std::string(code), sprite);
    return sprite;
}

}  // namespace evo
