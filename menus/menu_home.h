#pragma once
// MenuHome: the home screen. Play starts a run once the interstitial request is
// over; the other buttons open the settings panel, the controls menu and the
// two collections. It holds the booster offer panel that the state machine
// shows on every Home entry.

#include "menus/a_menu.h"

namespace evo {

class BMReward;
class BossesMenu;
class HeroesMenu;

class MenuHome : public AMenu {
    EVO_TYPE(MenuHome)

public:
    // Starts a run; the offer panel hides it while open.
    Ref<Button> bPlay;
    // Opens the kit's settings panel.
    Ref<Button> bSetting;
    // The controls menu and its button.
    Ref<SceneObject> controlsMenu;
    Ref<Button> bControls;
    // The boss collection and its button.
    Ref<BossesMenu> bossesMenu;
    Ref<Button> bOpenBossesMenu;
    // The hero collection and its button.
    Ref<HeroesMenu> heroesMenu;
    Ref<Button> bOpenHeroesMenu;
    // The booster offer panel of the home screen.
    Ref<BMReward> bonusMenu;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Closes the controls menu and wires the buttons.
    void OnFirstFrame() override;
    // Asks the offline screen to check the network, unless a full-screen ad is up.
    void OnAfterFrame() override;
};

}  // namespace evo
