/*
 * Smashes the wall in two stages when a Harley hero enters its trigger and the player's level is
 * high enough. The trigger handler starts the punch and opens the way at once, then schedules a
 * callback for the burst, the feedback and the effect. Explode does the physical part, releasing
 * the bricks and pushing them from the wall's position.
 */
#include "track/wall.h"

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/kit_feedback.h"
#include "core/required.h"
#include "core/sound_names.h"
#include "engine/content/instantiate.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "runner/list_entry.h"
#include "runner/player.h"

namespace evo {

namespace {
// The evolution stage whose threshold gates the smash: the last one.
constexpr std::size_t kLastStage = 4;
constexpr float kBrickBuzzDelta = 0.3f;
}  // namespace

void Wall::OnTriggerEnter(Collider& other) {
    Character* hero = other.Owner().GetComponent<Character>();
    if (hero == nullptr || hero->currentHero == nullptr || hero->currentHero->heroType != HeroType::HeroHarley) return;
    const Character& player = Required(Required(PLAYER, "PLAYER").character, "PLAYER.character");
    FullGameController& flow = Required(Required(GAME, "GAME").fullGameController, "GAME.fullGameController");
    // The index is zero-based, so this reads the fifth threshold. Reaching it exactly is enough:
    // with a threshold of 40, level 39 returns and level 40 smashes.
    if (player.characterLevel < ListEntry(flow.levelUpPalier, kLastStage, "levelUpPalier")) return;
    Required(hero->animator, "the hero's animator").PunchAnim();
    // Done before the delay so that these colliders don't block the hero while the punch plays;
    // the wall's own collider stays on until Explode.
    DisactivateWallColliders();
    // Settled now and captured as a bool, so the delayed callback does not need the hero pointer.
    const bool isPlayer = hero == &player;
    InvokeCallback(kExplodeDelay, [this, isPlayer] {
        Explode();
        if (isPlayer) {
            Required(CAM, "CAM").ShakeCam();
            if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kBreak);
            if (VibrationManager* vibrations = KitVibrations()) vibrations->HeavyImpact(kBrickBuzzDelta, "");
        }
        // An empty effect ends the callback here, so explosionFXSpot is required only when there
        // is an effect to place.
        if (explosionFX == nullptr) return;
        Transform& spot = Required(explosionFXSpot, "explosionFXSpot");
        Transform& trash = Required(Required(GAME, "GAME").trash, "GAME.trash");
        Instantiate(*explosionFX, &trash.Owner(), spot.Position(), Quat(1, 0, 0, 0))
            .GetTransform()
            .SetLocalScale(Vec3(kExplosionFxSize));
    });
}

void Wall::Explode() {
    if (Collider* own = Owner().GetComponent<Collider>()) own->SetEnabled(false);
    const Vec3 center = GetTransform().Position();
    for (const Ref<SceneObject>& brick : briks) {
        SceneObject& object = Required(brick, "briks[]");
        RigidBody& body = Required(Ref<RigidBody>(object.GetComponent<RigidBody>()), "the brick's rigid body");
        // Must come before the force, because a kinematic body does not respond to forces.
        body.SetKinematic(false);
        body.AddExplosionForce(power, center, radius, upforce, ForceMode::Force);
        // Adds to the body's current velocity instead of replacing it: a brick at rest whose right
        // axis is (1, 0, 0) gets (10, 0, 0).
        body.SetVelocity(body.Velocity() + object.GetTransform().Right() * kBrickSideSpeed);
    }
}

void Wall::DisactivateWallColliders() {
    for (const Ref<Collider>& collider : wallColliders) Required(collider, "wallColliders[]").SetEnabled(false);
}

void Wall::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("power", power);
    r.Field("radius", radius);
    r.Field("upforce", upforce);
    r.Field("explosionFX", explosionFX);
    r.Field("explosionFXSpot", explosionFXSpot);
    r.Field("briks", briks);
    r.Field("wallColliders", wallColliders);
}

}  // namespace evo
