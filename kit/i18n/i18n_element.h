#pragma once
// I18nElement: keeps the UI text on its object in the player's language. The
// key is the text the content authored; the element registers with the
// localisation manager, which refreshes it when the language changes.

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/text_label.h"
#include "kit/core/base_manager.h"

namespace evo {

class I18nElement : public BaseManager {
    EVO_TYPE(I18nElement)

public:
    // The target is a rich text label rather than a plain text.
    bool usingRichText = false;

    // The translation key.
    const std::string& Key() const { return _key; }
    // Writes the translation of the key into the text.
    void UpdateText();
    // A script's own key for the text (a booster's name): translated now and at
    // every language switch, in place of the authored one.
    void SetKey(std::string key);

    // Finds the text, takes its key, translates it and registers, once: at
    // creation, or before it for a text on a view that stays hidden until later.
    void Ready();

    // Readies the element.
    void OnCreate() override;
    // Unregisters.
    void OnDestroyNotQuitting() override;

private:
    // Writes `text` into the plain text or the label.
    void Show(const std::string& text);

    bool ready_ = false;
    std::string _key;
    Ref<Text> _text;
    Ref<TextLabel> _richText;
};

}  // namespace evo
