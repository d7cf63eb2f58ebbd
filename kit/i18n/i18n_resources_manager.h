#pragma once
// I18nResourcesManager: the language tables, loaded at creation from the
// content folder "I18n" (one JSON object of key → text per language, named by
// its code) and completed from "I18nBase/<code>" where a language's own table
// lacks a key. Also the flag sprite of each language ("Sprites/I18n/<code>").

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/qz_behaviour.h"
#include "engine/content/texture.h"
#include "engine/ui/sprite.h"

namespace evo {

class I18nResourcesManager : public QZBehaviour {
    EVO_TYPE(I18nResourcesManager)

public:
    using Strings = std::map<std::string, std::string, std::less<>>;

    // Language code → its table.
    std::map<std::string, Strings, std::less<>> i18ns;

    // The table of `code`, or nullptr.
    const Strings* GetStrings(std::string_view code) const;
    // The text of `key` in `code`'s table, or `key` itself when either is missing.
    std::string GetString(std::string_view key, std::string_view code) const;
    // The flag of `code`, loaded on first use; empty when there is none.
    Ref<Sprite> GetSprite(std::string_view code);
    // The language codes in the order their tables were loaded.
    const std::vector<std::string>& Languages() const { return languages_; }

    // Adds the table of `code` from the JSON text `json` (`file` names it in errors).
    void AddTable(const std::string& code, std::string_view json, const std::string& file);
    // Adds the entries of the base table `json` that `code`'s table lacks.
    void AddBase(const std::string& code, std::string_view json, const std::string& file);

    // Loads every table of "I18n" and its base table.
    void OnCreate() override;

private:
    std::vector<std::string> languages_;
    std::map<std::string, Ref<Sprite>, std::less<>> sprites_;
    std::vector<std::unique_ptr<Texture>> textures_;
    std::vector<std::unique_ptr<Sprite>> ownedSprites_;
};

}  // namespace evo
