/*
 * Plays the two endings of a boss fight as timed sequences. AttackPlayer triggers the strike and
 * schedules the hero's death and the lost run. Push starts the blink, shake and freeze at once,
 * schedules the throw a few frames later and records the win without waiting for it. The throw
 * needs rb_, which OnFirstFrame finds, so Push relies on that having run.
 */
#include "fight/enemy.h"

#include "core/game.h"
#include "core/kit_feedback.h"
#include "core/required.h"
#include "core/sound_names.h"
#include "engine/anim/animator.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_label.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/core/qz_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"
#include "menus/menu_game.h"
#include "progression/data_manager.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "runner/player.h"
#include "track/vfx_manager.h"

namespace evo {

namespace {
constexpr const char* kEmissionMap = "_EmissionMap";
constexpr float kLift = 3;
constexpr float kShakeStrength = 0.5f;
constexpr int kShakeVibrato = 25;
constexpr float kShakeRandomness = 90;
constexpr float kBossBuzzDelta = 0.5f;
}  // namespace

void Enemy::OnFirstFrame() {
    rb_ = Owner().GetComponent<RigidBody>();
    Required(tEnemyLevel, "tEnemyLevel").SetText("LVL. " + std::to_string(enemyLevel));
}

void Enemy::AttackPlayer() {
    Required(animator, "animator").SetTrigger("Attack");
    // Both delays count from the strike, not from one another: the death comes at 0.45 s and the
    // loss at 1 s. The callbacks capture nothing and look the player up when they run, so the hero
    // current at that moment is the one that dies.
    InvokeCallback(kDieDelay, [] {
        Character& character = Required(Required(PLAYER, "PLAYER").character, "PLAYER.character");
        Hero& hero = Required(character.currentHero, "PLAYER.character.currentHero");
        Required(hero.animator, "the current hero's animator").DieAnim();
        if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kHit);
        if (VibrationManager* vibrations = KitVibrations()) vibrations->HeavyImpact(kBossBuzzDelta, "");
    });
    InvokeCallback(kLoseDelay, [] {
        QZManager& kit = Required(QZMANAGER, "QZMANAGER");
        Required(kit.analyticsManager(), "QZMANAGER.analyticsManager").AddCustomEvent(kLostFightEvent, 1);
        Required(GAME, "GAME").Lose();
    });
}

void Enemy::Push() {
    // One delta time is sampled and used for the whole show, so its parts keep their proportions
    // even if the frame rate changes meanwhile. At 1/60 s the throw comes after about 0.13 s and
    // the freeze ends after about 0.33 s.
    const float dt = GetScene().Clock().DeltaTime();
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kPunch);
    if (VibrationManager* vibrations = KitVibrations()) vibrations->HeavyImpact(kBossBuzzDelta, "");
    InvokeCallback(kKnockBackFrames * dt, [this] {
        Animator& controller = Required(animator, "animator");
        controller.SetTrigger("TakeHit");
        // Once the flinch is over the boss topples and stays down.
        controller.SetBool("KnockedOut", true);
        if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kKnockOut);
        const Transform& self = GetTransform();
        // The forward part scales with force while the lift is fixed: a force of 10 gives 10
        // forward and 3 up.
        Required(rb_, "rb (the boss's own rigid body)")
            .AddForce(self.Forward() * force + self.Up() * kLift, ForceMode::Impulse);
        Required(Required(GAME, "GAME").vfxManager, "GAME.vfxManager")
            .GetNPlayVfx("PunchEffect", self.Position() + Vec3(0, 1, 0), Quat(1, 0, 0, 0), 1);
    });
    Blink(kBlinkFrames * dt);
    Shake(kShakeStrength, kShakeFrames * dt, kShakeVibrato);
    PauseAnimation(kFreezeFrames * dt);
    DataManager& data = Required(DATAMANAGER, "DATAMANAGER");
    // The win is stored here and not in the delayed callback, so it does not depend on the throw
    // taking place.
    data.AddBossKill();
    data.SetInt(nameIndex, 1);
    Required(Required(GAME, "GAME").menuGame, "GAME.menuGame").SetUpAndShowNotif();
}

void Enemy::Blink(float timer) {
    for (const Ref<Material>& slot : Required(mesh, "mesh").Materials()) {
        Material& material = Required(slot, "a material of mesh");
        // The callback holds this texture until it is put back, because the slot itself is emptied
        // on the next line. Each material gets its own callback with its own texture.
        const Ref<Asset> emission = material.GetTexture(kEmissionMap);
        material.SetTexture(kEmissionMap, nullptr);
        InvokeCallback(timer, [slot, emission] {
            if (Material* blinked = slot.Get()) blinked->SetTexture(kEmissionMap, emission);
        });
    }
}

void Enemy::ReadyBlink() {
    Renderer* shown = mesh.Get();
    if (shown == nullptr) return;
    for (const Ref<Material>& slot : shown->Materials()) {
        // Setting the texture to itself leaves the look unchanged; the calls matter for what they
        // create on first use. Unlike in Blink, a missing mesh or material is passed over.
        if (Material* material = slot.Get()) material->SetTexture(kEmissionMap, material->GetTexture(kEmissionMap));
    }
}

void Enemy::StopBlink() {
    TweenEngine& tweens = Tweens(GetScene());
    for (const Ref<Material>& slot : Required(mesh, "mesh").Materials()) {
        if (const Material* material = slot.Get()) tweens.Kill(*material, true);
    }
}

void Enemy::Shake(float strength, float duration, int vibrato) {
    Transform& shaken = Required(toShake, "toShake");
    TweenEngine& tweens = Tweens(GetScene());
    // A shake still running is finished first; otherwise the new one would start from a displaced
    // position and take that as its rest.
    tweens.Kill(shaken, true);
    tweens.ShakePosition(shaken, duration, strength, vibrato, kShakeRandomness, false, true);
}

void Enemy::PauseAnimation(float duration) {
    Animator& controller = Required(animator, "animator");
    // The handle is never cleared: a later freeze always restarts from speed 1.
    if (!animationCoroutine_.IsNone()) {
        // Without the cancel, the older timer would end the new freeze early. Without the return
        // to speed 1, the line below would remember 0 and the animation would stay frozen when the
        // timer fires.
        CancelInvoke(animationCoroutine_);
        controller.SetSpeed(1);
    }
    const float remembered = controller.Speed();
    controller.SetSpeed(0);
    animationCoroutine_ = InvokeCallback(duration, [this, remembered] {
        Required(animator, "animator").SetSpeed(remembered);
    });
}

void Enemy::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("nameIndex", nameIndex);
    r.Field("icon", icon);
    r.Field("force", force);
    r.Field("mesh", mesh);
    r.Field("toShake", toShake);
    r.Field("animator", animator);
    r.Field("enemyLevel", enemyLevel);
    r.Field("tEnemyLevel", tEnemyLevel);
}

}  // namespace evo
