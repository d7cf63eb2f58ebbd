/*
 * Turns the runner's arrival into one of two fight setups. SetUpFigthScene latches the first
 * contact and stops the running, then SetPlayerFightPos turns the camera, compares levels and
 * either schedules the boss's strike or opens the power bar and prepares the hero's move. The
 * latch is not cleared in this class, so one FightBox stages one fight.
 */
#include "fight/fight_box.h"

#include "core/game.h"
#include "core/game_sounds.h"
#include "core/map.h"
#include "core/required.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "fight/enemy.h"
#include "fight/power_bar.h"
#include "fight/punch_behaviour.h"
#include "menus/menu_game.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "runner/player.h"

namespace evo {

namespace {
// The runner moved to `spot`'s x and z, keeping its own height.
void PlaceAt(Transform& body, const Transform& spot) {
    const Vec3 to = spot.Position();
    body.SetPosition({to.x, body.Position().y, to.z});
}
}  // namespace

void FightBox::SetUpFigthScene() {
    if (isTriggered_) return;
    isTriggered_ = true;
    Required(Required(PLAYER, "PLAYER").character, "PLAYER.character").isMoving = false;
    if (GameSounds* sounds = GameSounds::Instance()) sounds->FightStarted();
    SetPlayerFightPos();
}

void FightBox::SetPlayerFightPos() {
    Game& game = Required(GAME, "GAME");
    Map& map = Required(game.map, "GAME.map");
    Required(CAM, "CAM").ChangeCamAngle(map.camTarget);
    Character& character = Required(Required(PLAYER, "PLAYER").character, "PLAYER.character");
    character.canRotate = false;
    Enemy& boss = Required(map.enemy, "GAME.map.enemy");
    Hero& hero = Required(character.currentHero, "PLAYER.character.currentHero");
    CharacterAnimator& animator = Required(hero.animator, "the current hero's animator");
    Transform& body = character.GetTransform();

    if (character.characterLevel < boss.enemyLevel) {
        PlaceAt(body, Required(playerFightPos, "playerFightPos"));
        animator.IdleAnim();
        // The boss is captured as a Ref and checked again when the second is over, since it may no
        // longer exist by then.
        InvokeCallback(kAttackDelay, [boss = Ref<Enemy>(&boss)] { Required(boss, "GAME.map.enemy").AttackPlayer(); });
        return;
    }
    Required(Required(game.menuGame, "GAME.menuGame").powerBar, "GAME.menuGame.powerBar").Activate();
    if (hero.heroType == HeroType::HeroFlash) {
        // FlashTornado circles around playerFightPos, so the distance from flashPos to that point
        // sets the radius of the circle.
        PlaceAt(body, Required(flashPos, "flashPos"));
        animator.RunAnim();
    } else {
        PlaceAt(body, Required(playerFightPos, "playerFightPos"));
    }
    // PreWarm comes last because the move builds on the position and animation set above.
    Required(hero.punchBehaviour, "the current hero's punchBehaviour").PreWarm();
}

void FightBox::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("playerFightPos", playerFightPos);
    r.Field("flashPos", flashPos);
}

}  // namespace evo
