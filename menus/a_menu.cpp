/*
 * Shows and hides a menu and layers its click helpers: OnClickInterstitialThen builds on
 * OnClickMovingOn, which builds on OnClick. They share steppedOn_, which the first moving-on click
 * sets and Display clears.
 */
#include "menus/a_menu.h"

#include "core/game.h"
#include "core/required.h"
#include "engine/ui/button.h"
#include "kit/ads/ads_manager.h"
#include "kit/core/qz_manager.h"

namespace evo {

void AMenu::Display() {
    // An override of Display must call this one, or the moving-on buttons stay spent after the
    // first showing.
    steppedOn_ = false;
    Owner().SetActive(true);
}

void AMenu::Hide() { Owner().SetActive(false); }

AdsManager& AMenu::Ads() { return Required(Required(QZMANAGER, "QZMANAGER").adsManager(), "QZMANAGER.adsManager"); }

void AMenu::OnClick(const Ref<Button>& button, const char* field, std::function<void()> handler) {
    Required(button, field).OnClick().AddListener(std::move(handler), this);
}

bool AMenu::TakeStep() {
    if (steppedOn_) return false;
    steppedOn_ = true;
    return true;
}

void AMenu::OnClickMovingOn(const Ref<Button>& button, const char* field, std::function<void()> handler) {
    OnClick(button, field, [this, handler = std::move(handler)] {
        // The step is taken before the handler runs, so a tap during the handler's ad request
        // already finds it gone.
        if (TakeStep()) handler();
    });
}

void AMenu::OnClickInterstitialThen(const Ref<Button>& button, const char* field, States next) {
    OnClickMovingOn(button, field, [next] {
        // The state changes only in the completion: at once without an ad, after it closes otherwise.
        Ads().ShowInterstitial([next] { Required(GAME, "GAME").SetState(next); }, -1, false);
    });
}

}  // namespace evo
