#pragma once
// BMReward: the booster offer of the home screen. At every Home entry it offers
// up to two boosters the player does not have, each for a rewarded ad; while it
// is open the play button is hidden, so the player takes an offer or declines
// (an interstitial) first. It closes at once at level 1 and while any booster is
// on. After an unlock it stays open, its other offer still available.

#include "progression/bonus_menu.h"

namespace evo {

class Image;

class BMReward : public BonusMenu {
    EVO_TYPE(BMReward)

public:
    // Offers shown at most.
    static constexpr int kMaxOffers = 2;
    // Seconds of the decline button's fade once an offer is taken.
    static constexpr float kNoThanksFade = 0.5f;

    // Runs an unlocked booster stays on (-1: for good).
    int persistence = 2;
    // The note shown for a moment when an offer is pressed while no video is ready.
    Ref<SceneObject> noAdReady;
    // Real seconds that note stays up.
    static constexpr float kNoAdReadySeconds = 2;

    // Hides the play button, shows the decline button, builds the offers; closes
    // again at level 1 or while a booster is on.
    void Display() override;
    // Offers up to two inactive boosters drawn at random; none left closes the panel.
    void SetupUI() override;
    // Hides the panel, destroys its buttons and shows the play button.
    void Hide() override;
    // An offer was taken: the decline button fades out and the play button returns.
    void OnClickBonus();

    // Editor values.
    void Reflect(Reflector& r) override;

private:
    // The offer of `button`: a rewarded ad, and the unlock when it pays out.
    void OnOffer(BonusButton& button);
    // Shows the no-video note for a moment.
    void ShowNoAdReady();
    // The home menu's play button.
    static SceneObject& PlayButton();
    // The image of the decline button.
    Image& NoThanksImage() const;
};

}  // namespace evo
