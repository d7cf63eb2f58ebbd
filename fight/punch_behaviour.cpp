/*
 * Holds the steps that finishing moves share: the delayed rise of the portal platform, access to
 * the player's runner, its slowdown after the punch and two scale helpers.
 */
#include "fight/punch_behaviour.h"

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/map.h"
#include "core/required.h"
#include "engine/core/transform.h"
#include "runner/character.h"
#include "runner/player.h"

namespace evo {

void PunchBehaviour::LaunchPunch() {
    // The map is read when the delay ends: that is the one the runner stands on.
    InvokeCallback(kPortalsPlatformDelay, [] {
        Required(Required(GAME, "GAME").map, "GAME.map").ShowPortalsPlatform();
    });
}

Character& PunchBehaviour::PlayerCharacter() {
    return Required(Required(PLAYER, "PLAYER").character, "PLAYER.character");
}

void PunchBehaviour::SlowRunnerAfterPunch() {
    Required(Required(GAME, "GAME").fullGameController, "GAME.fullGameController").speedMultiplier =
        kSpeedMultiplierAfterPunch;
}

void PunchBehaviour::GrowScale(Transform& t, float step) { t.SetLocalScale(t.LocalScale() + Vec3(step)); }

// Only x is compared with the floor. With step 0.1 and floor 0.2, an x of 0.25 would fall to 0.15,
// so all three axes become 0.2, even if y and z were larger.
void PunchBehaviour::ShrinkScale(Transform& t, float step, float floor) {
    Vec3 scale = t.LocalScale() - Vec3(step);
    if (scale.x < floor) scale = Vec3(floor);
    t.SetLocalScale(scale);
}

}  // namespace evo
