#pragma once
// MenuGame: the in-run menu: the back button, the gem counter, the fight's power
// bar and tap prompt, the booster icons and the boss-defeat banner.

#include "engine/core/color.h"
#include "menus/a_menu.h"

namespace evo {

class Image;
class PowerBar;
class SideMenu;
class TextLabel;

class MenuGame : public AMenu {
    EVO_TYPE(MenuGame)

public:
    // Boss defeats the banner counts toward.
    static constexpr int kBossesGoal = 20;

    // Back home after an interstitial.
    Ref<Button> bBack;
    // The fight's power bar, fed by the touch input.
    Ref<PowerBar> powerBar;
    // The power bar's container, shown only during the fight.
    Ref<SceneObject> powerBarGm;
    // The booster icons of the in-run screen.
    Ref<SideMenu> sideMenu;
    // The gem counter and the icon punched when it changes.
    Ref<TextLabel> tGemsCount;
    Ref<Transform> iGems;
    // The fight's tap prompt and its pulse: resting scale, pulse scale, seconds per half-cycle.
    Ref<Transform> tapText;
    float initTapTextScale = 1;
    float initTapTextMaxScale = 1.2f;
    float initTapTextAnimDuration = 0.5f;
    // The boss-defeat banner and where it sits shown and hidden.
    Ref<Transform> bossKillNotification;
    Ref<Transform> onScreenpos;
    Ref<Transform> offScreenPos;
    // The defeated boss's icon and the banner's background.
    Ref<Image> notifIcon;
    Ref<Image> notifHolder;
    // Boss defeats still to go toward kBossesGoal.
    Ref<TextLabel> tBossesLeft;
    // Banner background at rest and when flashed.
    Color initColor = Color::White();
    Color redColor{1, 0, 0, 1};

    // Base Display, then the prompt hidden, the bar empty and hidden, the banner reset.
    void Display() override;
    // Punches the gem icon after a wallet change.
    virtual void AnimateGemsDisplay();
    // Shows the tap prompt pulsing between its two scales.
    void AnimateTapText();
    // Stops the banner and puts it off screen in its resting colour.
    void ResetBossNotif();
    // Slides the banner in with the map's boss and the defeats left, flashes it, slides it out.
    void SetUpAndShowNotif();

    // Editor values.
    void Reflect(Reflector& r) override;
    // Wires the back button.
    void OnFirstFrame() override;
    // The gem counter follows the wallet.
    void OnFrame() override;

private:
    // Called when the banner is on screen: the count, the flash, the way out.
    void ShowBossesLeft();

    // The count shown last, so the label is rewritten only on a change.
    int shownGems_ = -1;
};

}  // namespace evo
