/*
 * Refreshes the bosses screen whenever it is enabled: the slots check their state, then their
 * bossKilled flags are summed into the counter label.
 */
#include "menus/bosses_menu.h"

#include <string>

#include "core/required.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_label.h"
#include "menus/slot.h"

namespace evo {

void BossesMenu::SetUpAllSlots() {
    for (const Ref<Slot>& slot : allSlots) Required(slot, "allSlots").ChechBossState();
}

void BossesMenu::SetGlobalBossesKilledCount() {
    Required(tStat, "tStat").SetText(std::to_string(CalculateBossKilled()) + "/" + std::to_string(allSlots.size()));
}

int BossesMenu::CalculateBossKilled() const {
    int killed = 0;
    // Flags of true, false and true add up to 2, which the label shows as "2/3".
    for (const Ref<Slot>& slot : allSlots) killed += Required(slot, "allSlots").bossKilled;
    return killed;
}

void BossesMenu::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("bClose", bClose);
    r.Field("tStat", tStat);
    r.Field("allSlots", allSlots);
    r.Field("layoutRedSprite", layoutRedSprite);
    r.Field("redBackGlow", redBackGlow);
    r.Field("redGlow", redGlow);
}

void BossesMenu::OnFirstFrame() {
    Required(bClose, "bClose").OnClick().AddListener([this] { Owner().SetActive(false); }, this);
}

void BossesMenu::OnEnable() {
    // The check must come before the count, or the label would show the flags left from the
    // previous opening.
    SetUpAllSlots();
    SetGlobalBossesKilledCount();
}

}  // namespace evo
