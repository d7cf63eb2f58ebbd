/*
 * Plays a finishing move as a circling hero and a growing tornado. PreWarm spawns the tornado and
 * sets canRotate, which lets OnFrame turn the runner around the fight spot; taps and drops change
 * the multiplier and the tornado's scale. LaunchPunch ends the circling and sends the tornado off
 * on a tween, whose completion brings the camera back and resets the move. PreWarm has to run
 * first, as it points tornado at the new copy.
 */
#include "fight/flash_tornado.h"

#include <algorithm>

#include "core/game.h"
#include "core/map.h"
#include "core/required.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_engine.h"
#include "fight/fight_box.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "track/vfx_manager.h"

namespace evo {

namespace {
constexpr float kMultiplierPerTap = 0.75f;
constexpr float kMultiplierPerDrop = 0.05f;
constexpr float kGrowPerTap = 0.075f;
constexpr float kShrinkPerDrop = 0.005f;
constexpr float kFlightDistance = 40;
constexpr float kFlightDuration = 1.5f;
constexpr float kVanishDuration = 1;

Transform& FightSpot() {
    Map& map = Required(Required(QZBehaviour::GAME, "GAME").map, "GAME.map");
    return Required(Required(map.fightBox, "GAME.map.fightBox").playerFightPos, "GAME.map.fightBox.playerFightPos");
}
}  // namespace

void FlashTornado::OnFrame() {
    if (!canRotate) return;
    // With speed 180, two taps from rest (multiplier 2.5) and a frame of 0.02 s, the runner turns
    // 9 degrees.
    const float degrees = speed * GetScene().Clock().DeltaTime() * multiplier;
    PlayerCharacter().GetTransform().RotateAround(FightSpot().Position(), kUp, degrees);
}

void FlashTornado::PreWarm() {
    canRotate = true;
    Game& game = Required(GAME, "GAME");
    VfxManager& vfx = Required(game.vfxManager, "GAME.vfxManager");
    SceneObject& copy = vfx.PlayCopy(vfx.GetPrefab("FlashTornado"), FightSpot().Position(), Quat(1, 0, 0, 0),
                                     Required(game.trash, "GAME.trash"));
    tornado = &copy.GetTransform();
}

void FlashTornado::AddPunchCharge(float) {
    multiplier += kMultiplierPerTap;
    GrowScale(Required(tornado, "tornado"), kGrowPerTap);
}

void FlashTornado::DropPunchCharge(float) {
    ShrinkScale(Required(tornado, "tornado"), kShrinkPerDrop, 1);
    // One tap's 0.75 is lost again after 15 drops. The floor stops a last partial step: 1.03
    // becomes 1, not 0.98.
    multiplier = std::max(multiplier - kMultiplierPerDrop, 1.f);
}

void FlashTornado::LaunchPunch() {
    PunchBehaviour::LaunchPunch();
    // Cleared before the runner is placed, so OnFrame does not carry it off the spot again.
    canRotate = false;
    Character& character = PlayerCharacter();
    Transform& body = character.GetTransform();
    const Vec3 spot = FightSpot().Position();
    body.SetPosition({spot.x, body.Position().y, spot.z});
    body.SetEulerAngles({0, 0, 0});
    Hero& hero = Required(character.currentHero, "PLAYER.character.currentHero");
    Required(hero.animator, "the current hero's animator").IdleAnim();

    Transform& flying = Required(tornado, "tornado");
    TweenEngine& tweens = Tweens(GetScene());
    // Linear easing over 40 units in 1.5 s gives a steady flight of about 27 units per second.
    tweens.Move(flying, flying.Position() + kFlightDistance * flying.Forward(), kFlightDuration)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<FlashTornado>(this)] {
            // The tween belongs to the tornado, which may outlive this move.
            if (self == nullptr) return;
            if (Transform* arrived = self->tornado.Get()) Tweens(self->GetScene()).Scale(*arrived, 0, kVanishDuration);
            Required(CAM, "CAM").ResetCamToCharacter();
            // Reset leaves the tornado alone, so its one-second shrink goes on while the run
            // resumes.
            self->Reset();
            SlowRunnerAfterPunch();
        });
}

void FlashTornado::Reset() {
    multiplier = 1;
    canRotate = false;
}

void FlashTornado::Reflect(Reflector& r) {
    PunchBehaviour::Reflect(r);
    r.Field("canRotate", canRotate);
    r.Field("speed", speed);
    r.Field("multiplier", multiplier);
    r.Field("tornado", tornado);
}

}  // namespace evo
