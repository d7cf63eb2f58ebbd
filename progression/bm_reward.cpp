/*
 * Runs the home screen's booster offers, trading the play button's visibility against the panel's.
 * Display resets the decline button, and SetupUI draws the offers and attaches their handlers. A
 * press leads to a rewarded ad, whose callback unlocks the booster and starts the decline button's
 * fade; the end of that fade brings the play button back. Hide brings it back at once.
 */
#include "progression/bm_reward.h"

#include <string>
#include <vector>

#include "core/game.h"
#include "core/required.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/ads/ads_manager.h"
#include "menus/menu_home.h"
#include "progression/bonus.h"
#include "progression/bonus_button.h"
#include "progression/bonus_module.h"
#include "progression/data_manager.h"

namespace evo {

namespace {
// The image on `button`'s object, named `field` in errors.
Image& ImageOf(const Ref<Button>& button, const std::string& field) {
    Image* image = Required(button, field).Owner().GetComponent<Image>();
    if (image == nullptr) throw ContentError("the object of " + field + " carries no Image");
    return *image;
}

void SetAlpha(Image& image, float alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}
}  // namespace

void BMReward::Display() {
    PlayButton().SetActive(false);
    // A fade left over from the last offer taken must not hide the button again.
    Image& image = NoThanksImage();
    Tweens(GetScene()).Kill(image);
    // A finished fade leaves the alpha at 0, so reactivating the object alone would show an
    // invisible button.
    SetAlpha(image, 1);
    Required(bNoThanks, "bNoThanks").Owner().SetActive(true);
    BonusMenu::Display();
    // This comes after the base Display so that Hide has the last word and the play button
    // switched off above returns.
    if (Required(DATAMANAGER, "DATAMANAGER").GetLevel() == 1 || !BonusModule::GetActiveBonuses().empty()) Hide();
}

void BMReward::SetupUI() {
    BonusMenu::SetupUI();
    std::vector<Bonus*> offers = BonusModule::GetInactiveBonuses();
    if (offers.empty()) {
        Hide();
        return;
    }
    // The list shrinks with each draw, so no booster is offered twice: with three inactive, the
    // first pick is among three and the second among two. With one inactive, the loop ends after
    // one offer.
    for (int i = 0; i < kMaxOffers && !offers.empty(); ++i) {
        const int pick = GameRandom().Range(0, static_cast<int>(offers.size()));
        BonusButton& button = AddBonusBtn(*offers[pick]);
        Required(button.bActivate, "bActivate").OnClick().AddListener([this, &button] { OnOffer(button); }, &button);
        offers.erase(offers.begin() + pick);
    }
}

void BMReward::Hide() {
    BonusMenu::Hide();
    PlayButton().SetActive(true);
}

void BMReward::OnClickBonus() {
    SceneObject& noThanks = Required(bNoThanks, "bNoThanks").Owner();
    // After an earlier offer's fade has ended the decline button is already off and play is back,
    // so a second unlock needs no fade.
    if (!noThanks.ActiveInHierarchy()) return;
    Image& image = NoThanksImage();
    Tweens(GetScene())
        .To<float>(image, [&image] { return image.GetColor().a; }, [&image](const float& a) { SetAlpha(image, a); },
                   0, kNoThanksFade)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<BMReward>(this)] {
            // The panel may be gone when the fade ends, hence the Ref checked here instead of a
            // captured this.
            BMReward* menu = self.Get();
            if (menu == nullptr) return;
            Required(menu->bNoThanks, "bNoThanks").Owner().SetActive(false);
            PlayButton().SetActive(true);
        });
}

void BMReward::Reflect(Reflector& r) {
    BonusMenu::Reflect(r);
    r.Field("persistence", persistence);
    r.Field("noAdReady", noAdReady);
}

void BMReward::OnOffer(BonusButton& button) {
    // One offer's ad at a time; the panel's buttons act again once it has closed.
    if (!TakeStep()) return;
    // Either may be gone by the time the ad closes.
    const bool shown = Ads().ShowRewarded([self = Ref<BMReward>(this), offer = Ref<BonusButton>(&button)](bool rewarded) {
        BMReward* menu = self.Get();
        if (menu == nullptr) return;
        // The step is released before the reward is checked, so an ad closed without a reward does
        // not leave the panel locked.
        menu->AllowAnotherStep();
        BonusButton* b = offer.Get();
        if (!rewarded || b == nullptr) return;
        b->UnlockBonus(menu->persistence);
        ImageOf(b->bActivate, "bActivate").SetColor({0, 1, 0, 1});
        menu->OnClickBonus();
    });
    if (!shown) ShowNoAdReady();
}

void BMReward::ShowNoAdReady() {
    if (!noAdReady) return;
    noAdReady->SetActive(true);
    // Real time: the note goes even if game time stands still.
    InvokeCallback(kNoAdReadySeconds, [note = noAdReady] {
        if (note) note->SetActive(false);
    }, true);
}

SceneObject& BMReward::PlayButton() {
    MenuHome& home = Required(Required(GAME, "GAME").menuHome, "GAME.menuHome");
    return Required(home.bPlay, "menuHome.bPlay").Owner();
}

Image& BMReward::NoThanksImage() const { return ImageOf(bNoThanks, "bNoThanks"); }

}  // namespace evo
