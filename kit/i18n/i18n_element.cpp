#include "kit/i18n/i18n_element.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/platform/log.h"
#include "kit/core/qz_manager.h"
#include "kit/i18n/i18n_manager.h"

namespace evo {

void I18nElement::OnCreate() {
    BaseManager::OnCreate();
    Ready();
}

void I18nElement::Ready() {
    // Readied early, the text holds the translation now, not the key.
    if (ready_) return;
    ready_ = true;
    _text = Owner().GetComponent<Text>();
    if (_text) {
        _key = _text->GetText();
    } else {
        _richText = Owner().GetComponent<TextLabel>();
        usingRichText = _richText != nullptr;
        if (usingRichText) {
            _key = _richText->GetText();
        } else {
            Log::Error("Text component not found for translation");
        }
    }
    // Without the kit's localisation (a menu shown on its own) the authored text stays.
    if (QZMANAGER == nullptr || QZMANAGER->i18nManager() == nullptr) return;
    UpdateText();
    QZMANAGER->i18nManager()->AddElement(*this);
}

void I18nElement::UpdateText() { Show(QZMANAGER->i18nManager()->GetString(_key)); }

void I18nElement::SetKey(std::string key) {
    _key = std::move(key);
    // Without the kit's localisation the key itself is the text, as for an authored one.
    if (QZMANAGER == nullptr || QZMANAGER->i18nManager() == nullptr) Show(_key);
    else UpdateText();
}

void I18nElement::Show(const std::string& text) {
    if (_text) {
        _text->SetText(text);
    } else if (_richText) {
        _richText->SetText(text);
    }
}

void I18nElement::OnDestroyNotQuitting() {
    if (!IsInit()) return;
    if (Ref<I18nManager> i18n = QZMANAGER->i18nManager()) i18n->DelElement(*this);
}

}  // namespace evo
