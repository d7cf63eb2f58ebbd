#include "kit/i18n/i18n_manager.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/platform/platform_services.h"
#include "kit/core/qz_manager.h"
#include "kit/data/qz_data_manager.h"
#include "kit/i18n/i18n_element.h"
#include "kit/i18n/i18n_resources_manager.h"
#include "kit/i18n/language_code.h"

namespace evo {

void I18nManager::OnCreate() {
    BaseManager::OnCreate();
    if (!i18NResourcesManager) i18NResourcesManager = Owner().GetComponentInChildren<I18nResourcesManager>(true);
    InitLanguage();
}

void I18nManager::OnFirstFrame() {
    // The kit's views (an ad, the consent, no connection, the settings) are
    // hidden at creation and shown when a service asks, often in the middle of
    // a level: their texts are translated now rather than at their first showing.
    SceneObject* kitRoot = &Owner();
    while (kitRoot->Parent() != nullptr) kitRoot = kitRoot->Parent();
    std::vector<I18nElement*> elements;
    kitRoot->GetComponentsInChildren(elements, true);
    for (I18nElement* element : elements) element->Ready();
}

void I18nManager::InitLanguage() {
    QZDataManager& data = Data();
    if (!data.HasLanguage()) data.SetLanguage(LanguageCode(Platform().device.language));
}

std::string I18nManager::GetString(std::string_view key) const {
    // A stored language without a table reads in English, like its flag.
    std::string text = i18NResourcesManager->GetString(key, GetLanguage());
    return text.empty() ? std::string(key) : text;
}

std::string I18nManager::GetLanguage() const {
    std::string stored = Data().GetLanguage();
    return i18NResourcesManager->GetStrings(stored) ? stored : std::string("EN");
}

void I18nManager::SetLanguage(std::string_view code) { Data().SetLanguage(code); }

void I18nManager::NextLanguages() {
    const std::vector<std::string>& languages = i18NResourcesManager->Languages();
    if (languages.empty()) return;
    const auto current = std::find(languages.begin(), languages.end(), GetLanguage());
    const auto next = current == languages.end() || current + 1 == languages.end() ? languages.begin() : current + 1;
    SetLanguage(*next);
    // A snapshot: a refreshed text may unregister others.
    const std::vector<Ref<I18nElement>> elements = _elements;
    for (const Ref<I18nElement>& element : elements) {
        if (element) element->UpdateText();
    }
    onChange.Invoke();
}

Ref<Sprite> I18nManager::GetCurrentStrite() const { return i18NResourcesManager->GetSprite(GetLanguage()); }

void I18nManager::AddElement(I18nElement& element) { _elements.emplace_back(&element); }

void I18nManager::DelElement(I18nElement& element) {
    std::erase_if(_elements, [&](const Ref<I18nElement>& e) { return e == &element || e == nullptr; });
}

QZDataManager& I18nManager::Data() const { return *QZMANAGER->dataManager(); }

void I18nManager::Reflect(Reflector& r) {
    BaseManager::Reflect(r);
    r.Field("i18NResourcesManager", i18NResourcesManager);
}

}  // namespace evo
