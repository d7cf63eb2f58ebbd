#include "menus/menu_lose.h"

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/map.h"
#include "core/required.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "fight/fight_box.h"
#include "kit/ads/ads_manager.h"
#include "menus/translated.h"
#include "runner/character.h"
#include "runner/player.h"

namespace evo {

namespace {

// Below this height the runner has dropped through a hole of the track into the water.
constexpr float kFellDepth = -0.5f;

}  // namespace

void MenuLose::Display() {
    AMenu::Display();
    const Map& map = Required(Required(GAME, "GAME").map, "GAME.map");
    const Character& runner = Required(Required(PLAYER, "PLAYER").character, "PLAYER.character");
    const std::string* reason = &obstacleKey;
    // A map without an arena loses no fight.
    if (map.fightBox && map.fightBox->isTriggered()) reason = &bossWonKey;
    else if (runner.GetTransform().Position().y < kFellDepth) reason = &fellKey;
    Required(tReason, "tReason").SetText(Translated(*reason));
}

void MenuLose::Reflect(Reflector& r) {
    AMenu::Reflect(r);
    r.Field("bRetry", bRetry);
    r.Field("bSkip", bSkip);
    r.Field("tReason", tReason);
    r.Field("bossWonKey", bossWonKey);
    r.Field("fellKey", fellKey);
    r.Field("obstacleKey", obstacleKey);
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
