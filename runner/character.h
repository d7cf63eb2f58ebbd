#pragma once
// Character: the runner the player steers. It owns the rigid body and all that
// moves it (forward motion each physics step, turns, the ground check of the
// water-going heroes, trips, the magnet), the run's level with its evolution
// stages, and the dispatch of trigger contacts by tag.
//
// Other scripts reach it as PLAYER's character; it registers nowhere itself.

#include <array>
#include <string>
#include <vector>

#include "core/qz_behaviour.h"
#include "core/rising_pitch.h"
#include "core/shared_types.h"
#include "engine/core/color.h"
#include "engine/core/event.h"

namespace evo {

class BubbleCharacter;
class CharacterAnimator;
class Collider;
class Hero;
class LevelHolder;
class Material;
class Renderer;
class RigidBody;

class Character : public QZBehaviour {
    EVO_TYPE(Character)

public:
    // Seconds from a turn to its reset-rotation handler.
    static inline float RESET_ROTATION_TIMER = 1.0f;
    // Radius of the magnet's pull around the runner.
    static constexpr float kMagnetRadius = 5;
    // Colliders the magnet query reports per frame at most.
    static constexpr std::size_t kMagnetCapacity = 20;

    // Animation wrapper of the body shown now.
    Ref<CharacterAnimator> animator;
    // Forward distance per physics step, before the level flow's multiplier.
    float characterSpeed = 0;
    // Size accumulator of the body; the size of evolution and pickup effects.
    float currentSize = 1;
    // The hero body in use (the ghost while the bubble is shown).
    Ref<Hero> currentHero;
    // The level badge above the body.
    Ref<LevelHolder> levelHolder;
    // The hero's level; no bound either way.
    int characterLevel = 1;
    // Forward motion switch.
    bool isMoving = false;
    // Second motion switch, set only in the scene: the runner moves only when it is on.
    bool testing = false;
    // Steering switch.
    bool canRotate = true;
    // Anchor and parent of evolution and pickup effects.
    Ref<Transform> evolveVfxPos;
    // Hero bodies indexed by HeroType value (0: the ghost, 3: the IronMan body).
    std::vector<Ref<Hero>> allHeros;
    // Ghost materials indexed by HeroType value.
    std::vector<Ref<Material>> startingMats;
    // The body this run evolves into.
    Ref<Hero> toEvolveTo;
    // Size added by each growth bounce.
    float evolutionScaleStep = 0.15f;
    // The stage-1 body.
    Ref<BubbleCharacter> bubbleCharacter;
    // Uniform scale of the bubble when it is shown.
    float bubbleCharacterScale = 1;
    // Evolution stage 0..4: ghost, bubble, first, second and third form.
    int levelPalier = 0;

    // --- Movement and lifecycle ---
    // Run-state set-up: listener, body, level 1, stage 0, steering on.
    void Init();
    // Init, badge back to level 1 in the first colour, runner at the map's start.
    virtual void ResetCharacter();
    // Sets the rigid body's kinematic flag.
    void SetRigidBody(bool state);
    // Yaws the runner by `deltaY` degrees in its own frame (when steering is on).
    void Turn(float deltaY);
    // Blinks every 3D renderer of the runner in `blinkColor`.
    void BlinkDamage(const Color& blinkColor);
    // Loses a level, blinks red and runs at half speed for `time` seconds.
    void Tripping(float time);
    // Over a "Death" surface from level 11 on, goes kinematic (and dives the shark).
    void CheckGround();
    // Shows `hero` as the current body with its speed, size and animator.
    void SetPlayerCharacterParams(Ref<Hero> hero, float speed, float size, Ref<CharacterAnimator> newAnimator);
    // currentSize <- scale.
    void SetCurrentScale(float scale);
    // Starts running on Playing; stops and faces the camera on Win.
    void Game_onStateChanged(States state);
    // Destroys the effects under evolveVfxPos.
    virtual void ClearPlayerVfx();

    // --- Level, evolution and contacts ---
    // Adds `value` levels, shows them on the badge with `floatTextValue`, re-checks the stage.
    void AddLevel(int value, const std::string& floatTextValue);
    // The stage rule for `level` against the level flow's thresholds.
    void CheckEvo(int level);
    // Ten levels at once (evolution booster).
    void InstaEvolve();
    // Shows the bubble body in place of the current hero.
    void EvolveToBubble();
    // Grows the shown body one step (up to level 30).
    void BounceScale();
    // Plays "Evolve" + hero kind + mode at evolveVfxPos.
    void PlayUpgradeVFX();
    // Plays "Collect" + hero kind + mode at evolveVfxPos.
    void PlayCollectionVFX();
    // Stage-0 set-up for a run of hero kind `ht`: every body reset, the ghost shown in its colours.
    void SetUpStartingGhost(HeroType ht);
    // toEvolveTo <- allHeros[ht].
    void SetHeroToEvolveTo(HeroType ht);
    // The ghost material for hero kind `ht`.
    Ref<Material> GetStartingGhostMaterial(HeroType ht) const;
    // Whether the bubble body is shown.
    bool IsBubblecharacter() const;
    // Stops the runner and plays the bubble's death.
    void KillBubbleCharacter();
    // The index of the level in the thresholds when it equals one, else 0.
    int CheckPalier() const;
    // Stops growth bounces for the rest of the run.
    void DeActivateScaleBounce();

    // Editor values.
    void Reflect(Reflector& r) override;
    // Init.
    void OnFirstFrame() override;
    // The ground check of water-going runs, then the magnet.
    void OnFrame() override;
    // Forward motion.
    void OnFixedStep() override;
    // The contact dispatch by tag.
    void OnTriggerEnter(Collider& other) override;
    // Removes the state listener.
    void OnDestroyNotQuitting() override;

    // Whether growth bounces are allowed.
    bool canBounceScale() const { return canBounceScale_; }
    // The runner's rigid body, once Init has found it.
    Ref<RigidBody> rbCharacter() const { return rbCharacter_; }

private:
    // The lean hook of the animator, when there is one.
    void LeanAnimator(float rotation);
    // Makes what BlinkDamage uses now, at the level's start: every form's renderers'
    // own material copies and room for the renderer list.
    void ReadyBlink();
    // The death contact.
    void Die();
    // Plays the effect `prefix` + hero kind + mode.
    void PlayRunnerVfx(const char* prefix);
    // The body of a new stage sets the speed a trip comes back to.
    void RunAtStageSpeed(float speed);
    // The forward `step`, turned along the face of a solid wall straight ahead
    // when the runner is steered against it, so that it slides round the wall.
    Vec3 SlideAlongWall(const RigidBody& body, const Vec3& step);
    // The sound and buzz of a pickup taken.
    void PlayPickupFeedback(const char* clip, float pitch);

    Ref<RigidBody> rbCharacter_;
    bool canBounceScale_ = true;
    // An end portal has started the end of this run's level.
    bool levelEnding_ = false;
    // The current stage's speed, and the pending end of the latest trip.
    float stageSpeed_ = 0;
    TimerHandle tripRestore_;
    std::array<Collider*, kMagnetCapacity> magnetizedBonuses_{};
    Ref<Game> listenedGame_;
    ListenerId stateListener_ = 0;
    // The name of the effect PlayRunnerVfx plays, kept so it is not rebuilt each time.
    std::string vfxName_;
    // The renderers BlinkDamage flashes, kept so that a blink fills a list sized already.
    std::vector<Renderer*> blinkRenderers_;
    // Pickups and gems taken in a row sound ever higher.
    RisingPitch pickupPitch_{0.06f, 1.6f, 0.8};
    RisingPitch gemPitch_{0.06f, 1.6f, 0.8};
};

}  // namespace evo
