#pragma once
// AMenu: the base of every full-screen menu: one to show, one to hide. The run
// menus move the game on only once the ad manager has finished with the player,
// so the helpers for that live here too.

#include <functional>

#include "core/qz_behaviour.h"
#include "core/shared_types.h"

namespace evo {

class AdsManager;
class Button;

class AMenu : public QZBehaviour {
    EVO_TYPE(AMenu)

public:
    // Shows the menu (activates its object).
    virtual void Display();
    // Hides the menu (deactivates its object).
    virtual void Hide();

protected:
    // The kit's ad manager; a ContentError when the kit is missing.
    static AdsManager& Ads();
    // Subscribes `handler` to `button`'s clicks for as long as this menu lives.
    void OnClick(const Ref<Button>& button, const char* field, std::function<void()> handler);
    // On `button`'s click: an interstitial, then the state `next` once the ad is over.
    void OnClickInterstitialThen(const Ref<Button>& button, const char* field, States next);
};

}  // namespace evo
