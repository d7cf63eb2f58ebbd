#pragma once
// MenuWin: the victory menu. Next goes home after an interstitial.

#include "menus/a_menu.h"

namespace evo {

class MenuWin : public AMenu {
    EVO_TYPE(MenuWin)

public:
    // Back home for the next level.
    Ref<Button> bNext;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Wires the button.
    void OnFirstFrame() override;
};

}  // namespace evo
