#pragma once
// Enemy: the level's boss, waiting in the arena with its level over its head.
// It either strikes a hero whose level is too low (the run is lost) or is
// knocked away by a finishing move, which records its defeat.
//
// Every duration of the knock-back is a multiple of the delta time of the frame
// that called Push, so the show keeps its length in frames whatever the rate.

#include <string>

#include "core/qz_behaviour.h"

namespace evo {

class Animator;
class Renderer;
class RigidBody;
class Sprite;
class TextLabel;

class Enemy : public QZBehaviour {
    EVO_TYPE(Enemy)

public:
    // Seconds from the strike to the hero's death and to the lost run.
    static constexpr float kDieDelay = 0.45f;
    static constexpr float kLoseDelay = 1;
    // Analytics event of a lost fight.
    static constexpr int kLostFightEvent = 1;
    // Frames of the knock-back show, counted in the calling frame's delta time.
    static constexpr int kKnockBackFrames = 8;
    static constexpr int kBlinkFrames = 5;
    static constexpr int kShakeFrames = 15;
    static constexpr int kFreezeFrames = 20;

    // The key its defeat is stored under.
    std::string nameIndex;
    // Its portrait in the defeat banner and the collections.
    Ref<Sprite> icon;
    // Strength of the knock-back along its forward axis.
    float force = 0;
    // Its body: blinked, and where the beams aim.
    Ref<Renderer> mesh;
    // The part that shakes.
    Ref<Transform> toShake;
    // Plays "Attack", "TakeHit" and, after the hit of its defeat, "KnockedOut".
    Ref<Animator> animator;
    // Compared with the hero's level when the fight starts.
    int enemyLevel = 0;
    // Shows the level.
    Ref<TextLabel> tEnemyLevel;

    // The strike at a hero of too low a level; the run is lost a second later.
    void AttackPlayer();
    // Knocked away by a finishing move; the defeat is stored and announced.
    void Push();
    // Every material of `mesh` loses its emission texture for `timer` seconds.
    void Blink(float timer);
    // Makes what Blink changes (`mesh`'s own material copies, their emission
    // slots) now, at the level's start, so the knock-back makes nothing.
    void ReadyBlink();
    // Completes the running tweens of `mesh`'s materials.
    void StopBlink();
    // Shakes `toShake` for `duration` seconds (earlier shakes completed first).
    void Shake(float strength, float duration, int vibrato);
    // Freezes the animation for `duration` seconds.
    void PauseAnimation(float duration);

    // Its own rigid body, once its first frame has run.
    Ref<RigidBody> rb() const { return rb_; }

    // Editor values.
    void Reflect(Reflector& r) override;
    // Finds its rigid body and shows its level.
    void OnFirstFrame() override;

private:
    Ref<RigidBody> rb_;
    TimerHandle animationCoroutine_;
};

}  // namespace evo
