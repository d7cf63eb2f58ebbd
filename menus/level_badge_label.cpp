#include "menus/level_badge_label.h"

#include <string>

#include "core/required.h"
#include "engine/ui/text_label.h"
#include "kit/core/qz_manager.h"
#include "kit/i18n/i18n_manager.h"
#include "progression/data_manager.h"

namespace evo {

namespace {

// The word before the number, in the player's language when the kit's localisation is there.
std::string LevelWord() {
    constexpr const char* kWord = "LEVEL";
    const QZManager* kit = QZBehaviour::QZMANAGER.Get();
    const I18nManager* i18n = kit != nullptr ? kit->i18nManager().Get() : nullptr;
    return i18n != nullptr ? i18n->GetString(kWord) : kWord;
}

}  // namespace

void LevelBadgeLabel::ShowLevel() {
    const int level = Required(DATAMANAGER, "DATAMANAGER").GetLevel();
    Required(tLevel, "tLevel").SetText(LevelWord() + " " + std::to_string(level));
}

void LevelBadgeLabel::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("tLevel", tLevel);
}

void LevelBadgeLabel::OnEnable() { ShowLevel(); }

}  // namespace evo
