/*
 * Looks up caption text through the kit's localisation, falling back to the key when either the
 * kit or its language manager is absent.
 */
#include "menus/translated.h"

#include "core/qz_behaviour.h"
#include "kit/core/qz_manager.h"
#include "kit/i18n/i18n_manager.h"

namespace evo {

I18nManager* Localisation() {
    const QZManager* kit = QZBehaviour::QZMANAGER.Get();
    return kit != nullptr ? kit->i18nManager().Get() : nullptr;
}

std::string Translated(std::string_view key) {
    const I18nManager* i18n = Localisation();
    return i18n != nullptr ? i18n->GetString(key) : std::string(key);
}

}  // namespace evo
