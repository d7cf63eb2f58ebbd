#include "menus/translated.h"

#include "core/qz_behaviour.h"
#include "kit/core/qz_manager.h"
#include "kit/i18n/i18n_manager.h"

namespace evo {

std::string Translated(std::string_view key) {
    const QZManager* kit = QZBehaviour::QZMANAGER.Get();
    const I18nManager* i18n = kit != nullptr ? kit->i18nManager().Get() : nullptr;
    return i18n != nullptr ? i18n->GetString(key) : std::string(key);
}

}  // namespace evo
