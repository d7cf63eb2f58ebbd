#include "menus/menu_lose.h"

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/required.h"
#include "engine/ui/button.h"
#include "kit/ads/ads_manager.h"

namespace evo {

void MenuLose::Reflect(Reflector& r) {
    AMenu::Reflect(r);
    r.Field("bRetry", bRetry);
    r.Field("bSkip", bSkip);
}

void MenuLose::OnFirstFrame() {
    OnClickInterstitialThen(bRetry, "bRetry", States::Home);
    OnClickMovingOn(bSkip, "bSkip", [this] {
        Ads().ShowRewarded([this](bool) {
            // The skip is granted whatever the ad reports, also when none could be shown.
            FullGameController& controller =
                Required(Required(GAME, "GAME").fullGameController, "GAME.fullGameController");
            controller.PlayTrasition(controller.heroType);
            Required(bSkip, "bSkip").Owner().SetActive(true);
        });
    });
}

}  // namespace evo
