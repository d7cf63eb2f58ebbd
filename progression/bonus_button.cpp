/*
 * Fills an offer button from its booster and passes an unlock on to the booster store. The booster
 * must be set before SetupUI, UpdateUI or UnlockBonus runs, since each reads it through Data;
 * Setup keeps that order.
 */
#include "progression/bonus_button.h"

#include "core/required.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/i18n/i18n_element.h"
#include "progression/bonus.h"
#include "progression/bonus_module.h"

namespace evo {

void BonusButton::Setup(Ref<Bonus> bonus) {
    SetData(bonus);
    SetupUI();
}

void BonusButton::SetupUI() {
    Bonus& bonus = Data();
    Text& name = Required(tName, "tName");
    // A name text that follows the language follows it with the booster's own
    // name, not with the template's placeholder.
    if (I18nElement* localised = name.Owner().GetComponent<I18nElement>()) localised->SetKey(bonus.key);
    else name.SetText(bonus.key);
    Required(iIcon, "iIcon").SetSprite(bonus.sprite);
}

void BonusButton::UpdateUI() { Required(bActivate, "bActivate").SetInteractable(!BonusModule::IsBonusActive(Data().key)); }

// The store is updated first because UpdateUI asks it whether the booster is active, and so
// disables the button once the unlock has registered.
void BonusButton::UnlockBonus(int persistence) {
    BonusModule::UnlockBonus(Data().key, persistence);
    UpdateUI();
}

void BonusButton::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("bActivate", bActivate);
    r.Field("tName", tName);
    r.Field("iIcon", iIcon);
}

Bonus& BonusButton::Data() const { return Required(data_, "data"); }

}  // namespace evo
