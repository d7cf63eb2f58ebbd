/*
 * Writes the level caption when the badge is enabled and again on each language change until it is
 * disabled.
 */
#include "menus/level_badge_label.h"

#include <string>

#include "core/required.h"
#include "engine/ui/text_label.h"
#include "kit/i18n/i18n_manager.h"
#include "menus/translated.h"
#include "progression/data_manager.h"

namespace evo {

void LevelBadgeLabel::ShowLevel() {
    const int level = Required(DATAMANAGER, "DATAMANAGER").GetLevel();
    Required(tLevel, "tLevel").SetText(Translated("LEVEL") + " " + std::to_string(level));
}

void LevelBadgeLabel::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("tLevel", tLevel);
}

void LevelBadgeLabel::OnEnable() {
    ShowLevel();
    // Without a localisation manager the caption is still written, but nothing is subscribed.
    if (I18nManager* i18n = Localisation()) {
        languageListener_ = i18n->onChange.AddListener([this] { ShowLevel(); });
        listeningTo_ = i18n;
    }
}

void LevelBadgeLabel::OnDisable() {
    // The id belongs to the manager that issued it, so removal goes to the remembered one, if it
    // still exists.
    if (I18nManager* i18n = listeningTo_.Get()) i18n->onChange.RemoveListener(languageListener_);
    listeningTo_ = nullptr;
}

}  // namespace evo
