#pragma once
// AMenu: the base of every full-screen menu: one to show, one to hide. The run
// menus move the game on only once the ad manager has finished with the player,
// so the helpers for that live here too. A button that moves the game on (an
// ad, a transition, a level) acts once per showing of its menu: taps that come
// while the first one's request is on its way do nothing.

#include <functional>

#include "core/qz_behaviour.h"
#include "core/shared_types.h"

namespace evo {

class AdsManager;
class Button;

class AMenu : public QZBehaviour {
    EVO_TYPE(AMenu)

public:
    // Shows the menu (activates its object); its buttons may move the game on again.
    virtual void Display();
    // Hides the menu (deactivates its object).
    virtual void Hide();

protected:
    // The kit's ad manager; a ContentError when the kit is missing.
    static AdsManager& Ads();
    // Subscribes `handler` to `button`'s clicks for as long as this menu lives.
    void OnClick(const Ref<Button>& button, const char* field, std::function<void()> handler);
    // Subscribes `handler` to `button`'s clicks as a step that moves the game on:
    // the first such click of a showing runs it, later ones do nothing.
    void OnClickMovingOn(const Ref<Button>& button, const char* field, std::function<void()> handler);
    // On `button`'s click, once per showing: an interstitial, then the state `next` once the ad is over.
    void OnClickInterstitialThen(const Ref<Button>& button, const char* field, States next);
    // Takes the showing's one step on; false when a step was taken already.
    bool TakeStep();
    // A step that came to nothing (an offer without its reward): the buttons act again.
    void AllowAnotherStep() { steppedOn_ = false; }

private:
    bool steppedOn_ = false;
};

}  // namespace evo
