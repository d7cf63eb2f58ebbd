#pragma once
// I18nManager: the player's language (picked from the device language on the
// first launch), key → text translation through the language tables, and the
// settings panel's cycle through the available languages.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/sprite.h"
#include "kit/core/base_manager.h"

namespace evo {

class I18nElement;
class I18nResourcesManager;
class QZDataManager;

class I18nManager : public BaseManager {
    EVO_TYPE(I18nManager)

public:
    // The language tables; found below this manager when content assigns none.
    Ref<I18nResourcesManager> i18NResourcesManager;
    // Raised after the language changed.
    Event<> onChange;

    // The text of `key` in the table of GetLanguage() (English when the stored
    // language has none); `key` itself when missing or empty.
    std::string GetString(std::string_view key) const;
    // The stored language when it has a table, else "EN".
    std::string GetLanguage() const;
    // Stores `code` (nothing else changes until the next refresh).
    void SetLanguage(std::string_view code);
    // Stores the language after the current one (in table load order, wrapping),
    // refreshes every registered text, then raises onChange.
    void NextLanguages();
    // The flag of the current language.
    Ref<Sprite> GetCurrentStrite() const;
    // Registers a text that follows the language.
    void AddElement(I18nElement& element);
    void DelElement(I18nElement& element);
    // Stores the device language's code when no language is stored.
    void InitLanguage();

    // Finds the tables and picks the first language.
    void OnCreate() override;
    // Readies the texts of the kit's views.
    void OnFirstFrame() override;
    void Reflect(Reflector& r) override;

private:
    QZDataManager& Data() const;

    std::vector<Ref<I18nElement>> _elements;
};

}  // namespace evo
