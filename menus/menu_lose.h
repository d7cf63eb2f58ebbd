#pragma once
// MenuLose: the defeat menu. Retry goes home on the same level after an
// interstitial; skip watches a rewarded ad and then plays the end-of-level
// transition, reward or not, so the level advances either way. Its caption
// says why the run was lost.

#include <string>

#include "menus/a_menu.h"

namespace evo {

class TextLabel;

class MenuLose : public AMenu {
    EVO_TYPE(MenuLose)

public:
    // Back home on the same level.
    Ref<Button> bRetry;
    // On to the next level through a rewarded ad.
    Ref<Button> bSkip;
    // Why the run was lost, in the player's language.
    Ref<TextLabel> tReason;
    // The localisation keys of the reasons: the boss won the fight, the runner fell into the water, an obstacle stopped it.
    std::string bossWonKey = "THE BOSS WAS STRONGER";
    std::string fellKey = "YOU FELL INTO THE WATER";
    std::string obstacleKey = "AN OBSTACLE GOT YOU";

    // Shows the menu with the reason of this loss.
    void Display() override;
    // Editor values.
    void Reflect(Reflector& r) override;
    // Wires the buttons.
    void OnFirstFrame() override;
};

}  // namespace evo
