#pragma once
// MenuLose: the defeat menu. Retry goes home on the same level after an
// interstitial; skip watches a rewarded ad and then plays the end-of-level
// transition, reward or not, so the level advances either way.

#include "menus/a_menu.h"

namespace evo {

class MenuLose : public AMenu {
    EVO_TYPE(MenuLose)

public:
    // Back home on the same level.
    Ref<Button> bRetry;
    // On to the next level through a rewarded ad.
    Ref<Button> bSkip;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Wires the buttons.
    void OnFirstFrame() override;
};

}  // namespace evo
