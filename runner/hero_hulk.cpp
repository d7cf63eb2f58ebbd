/*
 * Adds wall smashing and diving to the evolving body. Each evolution step runs the base version
 * and then records the matching size on the runner. ExplodeWall plays the feedback and grants the
 * level at once, but leaves the physics push to a later callback. Dive and JumpOnGround form a
 * pair guarded by inTheWater, and both drive the body's local height with a tween, so each one
 * kills the running tween before starting its own.
 */
#include "runner/hero_hulk.h"

#include "core/kit_feedback.h"
#include "core/required.h"
#include "core/sound_names.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/tween/tween_engine.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/player.h"

namespace evo {

namespace {

constexpr float kSmashBuzzDelta = 0.3f;

Character& Runner() { return Required(Required(QZBehaviour::PLAYER, "PLAYER").character, "PLAYER.character"); }

}  // namespace

void HeroHulk::Reflect(Reflector& r) {
    Hero::Reflect(r);
    r.Field("power", power);
    r.Field("radius", radius);
    r.Field("upforce", upforce);
    r.Field("yPos", yPos);
    r.Field("inTheWater", inTheWater);
    r.Field("waterJetFx", waterJetFx);
}

void HeroHulk::FirstEvolve() {
    Hero::FirstEvolve();
    Runner().currentSize = evoSizes.x;
}

void HeroHulk::SecondEvolve() {
    Hero::SecondEvolve();
    Runner().currentSize = evoSizes.y;
}

void HeroHulk::ThirdEvolve() {
    Hero::ThirdEvolve();
    Runner().currentSize = evoSizes.z;
}

void HeroHulk::Reset() {
    Hero::Reset();
    // The tween has to go before the position is written, or a dive still in progress would go on
    // pulling the body towards yPos.
    Tweens(GetScene()).Kill(GetTransform(), false);
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    inTheWater = false;
    if (SceneObject* jet = waterJetFx.Get()) jet->SetActive(false);
}

void HeroHulk::ExplodeWall() {
    Required(animator, "animator").Dash();
    Required(CAM, "CAM").ShakeCam();
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kBreak);
    if (VibrationManager* vibrations = KitVibrations()) vibrations->HeavyImpact(kSmashBuzzDelta, "");
    Runner().AddLevel(1, "+1");
    // The bricks are pushed on a later frame, from where the body is then.
    InvokeCallback(0, [this] { PushWallBricks(); }, false);
}

void HeroHulk::PushWallBricks() {
    // The centre is read once, so the search sphere and every brick's explosion share the same
    // origin.
    const Vec3 center = GetTransform().Position();
    PhysicsWorld& world = PhysicsWorld::Of(GetScene());
    std::size_t found = world.OverlapSphere(center, radius, overlaps_);
    // A completely full buffer may have cut the result short, so it doubles and the search repeats
    // until a slot stays free. With 70 colliders in reach, the first 64 slots fill up, and the
    // second search finds all 70 in 128. The larger buffer is kept for later smashes.
    while (found == overlaps_.size()) {
        overlaps_.resize(overlaps_.size() * 2);
        found = world.OverlapSphere(center, radius, overlaps_);
    }
    for (std::size_t i = 0; i < found; ++i) {
        SceneObject& brick = overlaps_[i]->Owner();
        RigidBody* body = brick.GetComponent<RigidBody>();
        if (body == nullptr || !brick.CompareTag("Wall")) continue;
        // A kinematic body does not respond to forces, so the brick must be released before the
        // impulse is added.
        body->SetKinematic(false);
        body->AddExplosionForce(power, center, radius, upforce, ForceMode::Impulse);
    }
}

void HeroHulk::Dive() {
    // A repeated call while already dived does nothing, so the swim trigger and the sinking move
    // do not restart.
    if (inTheWater) return;
    Log::Info("Diving");
    inTheWater = true;
    TweenEngine& tweens = Tweens(GetScene());
    tweens.Kill(GetTransform(), false);
    Required(animator, "animator").SwinAnim();
    tweens.LocalMoveY(GetTransform(), yPos, 1).SetEase(Ease::Linear).OnComplete([this] {
        Required(waterJetFx, "waterJetFx").SetActive(true);
    });
}

void HeroHulk::JumpOnGround() {
    if (!inTheWater) return;
    Log::Info("Jumping to land");
    inTheWater = false;
    TweenEngine& tweens = Tweens(GetScene());
    tweens.Kill(GetTransform(), false);
    // The jet goes off before the body rises, whereas Dive turns it on only when the sinking move
    // completes.
    Required(waterJetFx, "waterJetFx").SetActive(false);
    Required(animator, "animator").JumpToLandAnim();
    tweens.LocalMoveY(GetTransform(), 0, 1).SetEase(Ease::Linear);
}

}  // namespace evo
