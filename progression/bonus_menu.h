#pragma once
// BonusMenu: a panel of booster buttons, made fresh from a template under a
// container each time it is shown and destroyed when it hides. The decline
// button closes it once its interstitial request is over.

#include <vector>

#include "menus/a_menu.h"

namespace evo {

class Bonus;
class BonusButton;

class BonusMenu : public AMenu {
    EVO_TYPE(BonusMenu)

public:
    // Declines the offer.
    Ref<Button> bNoThanks;
    // The container of the booster buttons.
    Ref<Transform> _content;
    // The template of a booster button.
    Ref<BonusButton> _pfBonusButton;

    // The buttons found under _content after the last Display.
    const std::vector<Ref<BonusButton>>& bonusBtn() const { return bonusBtn_; }

    // Shows the panel, runs SetupUI and collects the buttons under _content.
    void Display() override;
    // Hides the panel and destroys its buttons.
    void Hide() override;
    // Wires the decline button: an interstitial, then Hide.
    void OnFirstFrame() override;
    // Checks that the booster store exists.
    virtual void SetupUI();
    // A new button under _content offering `bonus`.
    BonusButton& AddBonusBtn(Bonus& bonus);
    // Destroys every child of _content (at the end of the frame).
    void CleanOldBonuses();

    // Editor values.
    void Reflect(Reflector& r) override;

private:
    // Buttons share the template's anchors; each new one sits one template width
    // right of the one before, so the offers form a row.
    void PlaceInRow(SceneObject& copy);

    std::vector<Ref<BonusButton>> bonusBtn_;
};

}  // namespace evo
