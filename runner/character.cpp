/*
 * Drives the runner through a level: forward motion, steering, hazards, pickups, growth and
 * evolution. Trigger contacts change the level through AddLevel, which updates the badge and lets
 * CheckEvo choose between a small growth bounce and a change of body. A change of body also
 * changes the stage speed, which the fixed step turns into motion and to which a trip returns.
 * Init must run before anything that touches the rigid body, because it finds that body and
 * subscribes to the game's states. Motion needs both the Playing state and the runner's own
 * switches.
 */
#include "runner/character.h"

#include <algorithm>
#include <cmath>

#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/kit_feedback.h"
#include "core/sound_names.h"
#include "core/map.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/core/qz_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"
#include "core/required.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween_engine.h"
#include "fight/fight_box.h"
#include "fight/power_bar.h"
#include "menus/menu_game.h"
#include "runner/bubble_character.h"
#include "runner/cam.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "runner/hero_hulk.h"
#include "runner/level_holder.h"
#include "runner/list_entry.h"
#include "runner/player.h"
#include "track/collectable.h"
#include "track/gem.h"
#include "track/magnet.h"
#include "track/portal.h"
#include "track/renderer_helper.h"
#include "track/vfx_manager.h"

namespace evo {

namespace {

// Room for the longest effect name ("Collect" or "Evolve", hero kind, mode) with a margin.
constexpr std::size_t kLongestVfxName = 64;
// Body index of the IronMan, whose flight Init undoes.
constexpr std::size_t kIronManIndex = static_cast<std::size_t>(HeroType::HeroIronMan);
// From this level on the water-going heroes check the ground.
constexpr int kGroundCheckLevel = 11;
// Growth stops above this level.
constexpr int kGrowthLevelLimit = 30;
// Reach of the ground check.
constexpr float kGroundRayLength = 50;
// A wall is looked for at chest height, a little beyond the runner's round body.
constexpr float kWallProbeHeight = 1;
constexpr float kWallProbeReach = 1;
// Steered less than this share of its step along a wall, the runner presses on it;
// steered more, it slides along at least this share of its speed.
constexpr float kSlideDeadZone = 0.01f;
constexpr float kSlideSpeedShare = 0.6f;
// A face whose normal lies this much along the ground or more is upright enough to slide along.
constexpr float kUprightShare = 0.7f;
// Shortest time between two buzzes of a pickup, and of a big moment (an evolution, a fall).
constexpr float kPickupBuzzDelta = 0.15f;
constexpr float kBigBuzzDelta = 0.3f;
// Each evolution stage sounds a little higher than the one before.
constexpr float kEvolvePitchStep = 0.08f;
// Divisor for the evolution buzz: stage 1 gives a strength of 0.25, stage 4 the full 1.
constexpr int kTopStage = 4;

// OnFrame passes the map's hero kind here, not the body shown, so the ground check also runs while
// such a run still shows the ghost or the bubble.
bool IsWaterGoing(HeroType ht) {
    return ht == HeroType::HeroIceGirl || ht == HeroType::HeroSharkMan || ht == HeroType::HeroSilverSurfer;
}

}  // namespace

// Run state such as levelPalier, the stage speed and the pending trip is not listed, since it is
// set while the game runs.
void Character::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("animator", animator);
    r.Field("characterSpeed", characterSpeed);
    r.Field("currentSize", currentSize);
    r.Field("currentHero", currentHero);
    r.Field("levelHolder", levelHolder);
    r.Field("characterLevel", characterLevel);
    r.Field("isMoving", isMoving);
    r.Field("testing", testing);
    r.Field("canRotate", canRotate);
    r.Field("evolveVfxPos", evolveVfxPos);
    r.Field("allHeros", allHeros);
    r.Field("startingMats", startingMats);
    r.Field("toEvolveTo", toEvolveTo);
    r.Field("evolutionScaleStep", evolutionScaleStep);
    r.Field("bubbleCharacter", bubbleCharacter);
    r.Field("bubbleCharacterScale", bubbleCharacterScale);
}

// --- Movement and lifecycle ---

void Character::Init() {
    // Reserved up front so that PlayRunnerVfx can build its names without allocating in the middle
    // of a level.
    vfxName_.reserve(kLongestVfxName);
    QZBehaviour::OnCreate();
    // One subscription per Game: a repeated Init keeps the one it has.
    Game& game = Required(GAME, "GAME");
    // Init runs on the first frame and again on every ResetCharacter, so the listener is added
    // only when the Game differs from the one already listened to. Without this test each reset
    // would add another handler.
    if (!(listenedGame_ == &game)) {
        if (Game* old = listenedGame_.Get()) old->onStateChanged.RemoveListener(stateListener_);
        // The handler holds a Ref rather than the bare pointer, so a state change arriving after
        // the runner is gone finds null and does nothing.
        const Ref<Character> self(this);
        // A fault in the handler is reported against the runner; it must not stop
        // the state machine's own entry actions.
        stateListener_ = game.onStateChanged.AddListener([self](States state) {
            if (Character* c = self.Get()) {
                c->GetScene().Guard(*c, "Game_onStateChanged", [c, state] { c->Game_onStateChanged(state); });
            }
        });
        listenedGame_ = &game;
    }
    // Looked up anew on each Init; Turn, SetRigidBody, CheckGround and OnFixedStep all rely on
    // this reference.
    rbCharacter_ = Owner().GetComponent<RigidBody>();
    RigidBody& body = Required(rbCharacter_, "the runner's rigid body");
    characterLevel = 1;
    canBounceScale_ = true;
    levelEnding_ = false;
    levelPalier = 0;
    // A death or the ground check may have left the body kinematic, so a new run has to hand it
    // back to the physics.
    body.SetKinematic(false);
    Required(ListEntry(allHeros, kIronManIndex, "allHeros"), "allHeros").GetTransform().SetLocalPosition({0, 0, 0});
    canRotate = true;
    Required(Required(game.menuGame, "GAME.menuGame").powerBar, "GAME.menuGame.powerBar").canTap = false;
}

// Init comes first because the badge below shows the characterLevel it has just set to 1, and
// because it has already required GAME, which is then used directly.
void Character::ResetCharacter() {
    Init();
    FullGameController& flow = Required(GAME->fullGameController, "GAME.fullGameController");
    LevelHolder& badge = Required(levelHolder, "levelHolder");
    badge.SetHolderColor(ListEntry(flow.levelUpColors, 0, "levelUpColors"));
    badge.UpdateHolderValue(characterLevel, "");
    Transform& start = Required(Required(GAME->map, "GAME.map").playerStartPos, "map.playerStartPos");
    GetTransform().SetPosition(start.Position());
    GetTransform().SetEulerAngles(start.EulerAngles());
    // The blink and effect anchors are prepared here, at the start of the level, so that their
    // first use does not cost time during play.
    ReadyBlink();
    VfxManager::ReadyAnchor(Required(evolveVfxPos, "evolveVfxPos"));
    VfxManager::ReadyAnchor(Required(badge.floatingTextPos, "levelHolder.floatingTextPos"));
}

// The result of Materials() is dropped on purpose: the call is made for its side effect on the
// renderer. Filling the same list that BlinkDamage uses also leaves it with enough capacity for
// later blinks.
void Character::ReadyBlink() {
    RendererHelper::Get3DRenderers(GetTransform(), blinkRenderers_, true);
    for (Renderer* renderer : blinkRenderers_) renderer->Materials();
}

void Character::SetRigidBody(bool state) { Required(rbCharacter_, "the runner's rigid body").SetKinematic(state); }

// The yaw is multiplied on the right of the current rotation, so it turns about the runner's own
// up axis. Turns of up to 0.2 degrees still rotate the body but do not lean the animation, which
// keeps tiny steering input from making it twitch.
void Character::Turn(float deltaY) {
    if (!canRotate) return;
    RigidBody& body = Required(rbCharacter_, "the runner's rigid body");
    body.MoveRotation(body.Rotation() * AngleAxis(deltaY, kUp));
    if (std::abs(deltaY) > 0.2f) LeanAnimator(deltaY > 0 ? 1.0f : -1.0f);
    // Scheduled on every accepted turn, even one too small to lean, and brings the lean back to 0
    // after RESET_ROTATION_TIMER seconds.
    InvokeCallback(RESET_ROTATION_TIMER, [this] { LeanAnimator(0); }, false);
}

void Character::LeanAnimator(float rotation) {
    if (CharacterAnimator* a = animator.Get()) a->RotateSurfer(rotation, RESET_ROTATION_TIMER);
}

// Any tween still running on a material is ended before the new blink starts, so that two blinks
// do not drive the same colour at once.
void Character::BlinkDamage(const Color& blinkColor) {
    TweenEngine& tweens = Tweens(GetScene());
    RendererHelper::Get3DRenderers(GetTransform(), blinkRenderers_);
    for (Renderer* renderer : blinkRenderers_) {
        if (Material* material = renderer->GetMaterial().Get()) tweens.Kill(*material, true);
        RendererHelper::BlinkColor(*renderer, blinkColor, 0.1f, 2);
    }
}

// The level is lost before the speed is halved. If that loss changes the stage to the bubble,
// RunAtStageSpeed sets a new full speed, and halving afterwards makes the slowdown apply to it.
void Character::Tripping(float time) {
    BlinkDamage({1, 0, 0, 1});
    AddLevel(-1, "-1");
    characterSpeed = characterSpeed * 0.5f;
    if (Hero* hero = currentHero.Get()) Required(hero->animator, "currentHero.animator").Tripping();
    // The speed comes back once the latest trip is over, and it is the speed of
    // the stage the runner is in then: a trip in the window of another, or a
    // stage change inside it, must not leave the runner slow.
    CancelInvoke(tripRestore_);
    // Reads stageSpeed_ when the timer fires, not when the trip starts. With a stage speed of 0.2,
    // two overlapping trips give 0.1 and then 0.05, and the one remaining timer goes straight back
    // to 0.2.
    tripRestore_ = InvokeCallback(time, [this] { characterSpeed = stageSpeed_; }, false);
}

// Switches the body between kinematic over a "Death" surface and dynamic elsewhere. Below
// kGroundCheckLevel, or when the ray hits nothing, the body keeps the mode it has.
void Character::CheckGround() {
    Log::Info("Checking Ground!");
    const Vec3 origin = GetTransform().Position();
    const Vec3 down = -GetTransform().Up();
    if (characterLevel < kGroundCheckLevel) return;
    RaycastHit hit;
    if (!PhysicsWorld::Of(GetScene()).Raycast(origin, down, kGroundRayLength, hit)) return;
    Collider* ground = hit.collider.Get();
    if (ground == nullptr) return;
    RigidBody& body = Required(rbCharacter_, "the runner's rigid body");
    const bool shark = Required(GAME->map, "GAME.map").heroType == HeroType::HeroSharkMan;
    HeroHulk* diver = nullptr;
    // The dive lives in the HeroHulk component, so it is looked up on the shark's current body; it
    // stays null when that body lacks the component, and only the kinematic switch happens then.
    if (shark) {
        if (Hero* hero = currentHero.Get()) diver = hero->Owner().GetComponent<HeroHulk>();
    }
    // Dive is called on each checked frame over the surface, while JumpOnGround is called only on
    // the first one off it, because the branch below needs the body to be still kinematic.
    if (ground->Owner().CompareTag("Death")) {
        body.SetKinematic(true);
        if (diver) diver->Dive();
    } else if (body.IsKinematic()) {
        body.SetKinematic(false);
        if (diver) diver->JumpOnGround();
    }
}

// Passing the hero already in use skips the swap and just refreshes its speed, size and animator.
// A different hero first hides the old body, so an existing currentHero is a precondition.
void Character::SetPlayerCharacterParams(Ref<Hero> hero, float speed, float size,
                                         Ref<CharacterAnimator> newAnimator) {
    if (!(hero == currentHero)) {
        Required(currentHero, "currentHero").Owner().SetActive(false);
        currentHero = hero;
    }
    Hero& shown = Required(currentHero, "currentHero");
    shown.Owner().SetActive(true);
    RunAtStageSpeed(speed);
    shown.GetTransform().SetLocalScale({size, size, size});
    animator = newAnimator;
}

void Character::SetCurrentScale(float scale) { currentSize = scale; }

// Every change of stage speed must go through here: writing characterSpeed alone would be undone
// by the end of a trip, which copies stageSpeed_ back.
void Character::RunAtStageSpeed(float speed) {
    stageSpeed_ = speed;
    characterSpeed = speed;
}

// States other than Playing and Win leave isMoving as it is; OnFixedStep tests the state itself,
// so the runner still stands in them.
void Character::Game_onStateChanged(States state) {
    if (state == States::Playing) {
        if (CharacterAnimator* a = animator.Get()) a->RunAnim();
        isMoving = true;
    } else if (state == States::Win) {
        isMoving = false;
        const Vec3 camera = Required(Required(CAM, "CAM").qzCamera, "CAM.qzCamera").GetTransform().Position();
        // The camera's height is replaced by the runner's own, so the runner turns on the spot
        // without tilting up towards the camera.
        GetTransform().LookAt({camera.x, GetTransform().Position().y, camera.z});
    }
}

void Character::ClearPlayerVfx() {
    SceneObject& anchor = Required(evolveVfxPos, "evolveVfxPos").Owner();
    for (SceneObject* child : anchor.Children()) GetScene().Destroy(*child);
}

void Character::OnFirstFrame() { Init(); }

// The ground check must come before the magnet test, since the early return for an inactive magnet
// would otherwise skip it.
void Character::OnFrame() {
    Game& game = Required(GAME, "GAME");
    if (game.state() == States::Playing && IsWaterGoing(Required(game.map, "GAME.map").heroType)) CheckGround();
    if (!Required(PLAYER, "PLAYER").magnetActive) return;
    const std::size_t found =
        PhysicsWorld::Of(GetScene()).OverlapSphere(GetTransform().Position(), kMagnetRadius, magnetizedBonuses_);
    // Only the first `found` entries belong to this query; later ones in the reused array may be
    // left over from earlier frames. Pickups are merely flagged here, and are collected through
    // OnTriggerEnter.
    for (std::size_t i = 0; i < found; ++i) {
        SceneObject& pickup = magnetizedBonuses_[i]->Owner();
        if (pickup.CompareTag("Collectable")) {
            Required(Ref<Collectable>(pickup.GetComponent<Collectable>()), "Collectable").pulledByMagnet = true;
        } else if (pickup.CompareTag("Gem")) {
            Required(Ref<Gem>(pickup.GetComponent<Gem>()), "Gem").pulledByMagnet = true;
        }
    }
}

void Character::OnFixedStep() {
    if (!isMoving || Required(GAME, "GAME").state() != States::Playing || !testing) return;
    RigidBody& body = Required(rbCharacter_, "the runner's rigid body");
    const float multiplier = Required(GAME->fullGameController, "GAME.fullGameController").speedMultiplier;
    // characterSpeed is a distance per physics step and is not scaled by time: 0.2 with a
    // multiplier of 1.5 moves 0.3 units each step, so changing the physics rate changes the
    // running speed.
    body.MovePosition(body.Position() + SlideAlongWall(body, GetTransform().Forward() * (characterSpeed * multiplier)));
}

// Probes one unit ahead at chest height and, if an upright face is met, removes the part of the
// step that points into it. In all other cases the step is returned unchanged.
Vec3 Character::SlideAlongWall(const RigidBody& body, const Vec3& step) {
    const float speed = glm::length(step);
    // A zero step has no direction, and the division for the ray below would fail on it.
    if (speed <= 0) return step;
    RaycastHit hit;
    const Vec3 chest = body.Position() + kUp * kWallProbeHeight;
    if (!PhysicsWorld::Of(GetScene()).Raycast(chest, step / speed, kWallProbeReach, hit, false)) return step;
    // Only an upright face is a wall: a slope or a lid ahead is left to the physics.
    const Vec3 level(hit.normal.x, 0, hit.normal.z);
    // Compares squares to save a root. For a unit normal, a horizontal part of 0.7 means a face
    // inclined about 44 degrees or more; flatter ones count as slopes. It also keeps a near-zero
    // vector away from normalize.
    if (glm::dot(level, level) < kUprightShare * kUprightShare) return step;
    const Vec3 face = glm::normalize(level);
    // The normal points out of the wall, so a negative product means the step heads into it; zero
    // or more runs along it or away and needs no correction.
    const float into = glm::dot(step, face);
    if (into >= 0) return step;
    const Vec3 along = step - face * into;
    const float length = glm::length(along);
    // Heading straight at the wall, the runner stands; steered even a little, it slides out briskly.
    if (length < speed * kSlideDeadZone) return step;
    // Keeps the direction along the wall but raises its length to at least 0.6 of the speed. At
    // speed 0.2 and 10 degrees off head-on, the sideways part is about 0.035 and becomes 0.12; at
    // 45 degrees it is about 0.141 and stays.
    return along * (std::max(length, speed * kSlideSpeedShare) / length);
}

// Clearing listenedGame_ along with the listener keeps the pair consistent: a later Init would
// subscribe afresh.
void Character::OnDestroyNotQuitting() {
    QZBehaviour::OnDestroyNotQuitting();
    if (Game* game = listenedGame_.Get()) game->onStateChanged.RemoveListener(stateListener_);
    listenedGame_.Reset();
}

// --- Level, evolution and contacts ---

void Character::AddLevel(int value, const std::string& floatTextValue) {
    // The level changes before CheckEvo runs because BounceScale reads characterLevel, not the
    // value passed on. A negative `value` takes levels away and can lead to a lower stage.
    characterLevel += value;
    Required(levelHolder, "levelHolder").UpdateHolderValue(characterLevel, floatTextValue);
    CheckEvo(characterLevel);
}

// Turns the level into a stage and reacts only when that differs from levelPalier. With thresholds
// of 0, 5, 10, 20 and 30, say, level 12 at stage 1 gives stage 2. Entry 0 is not consulted, and a
// level below entry 1 yields no stage, so the present body stays.
void Character::CheckEvo(int level) {
    FullGameController& flow = Required(Required(GAME, "GAME").fullGameController, "GAME.fullGameController");
    const std::vector<int>& p = flow.levelUpPalier;
    const auto threshold = [&p](std::size_t k) { return ListEntry(p, k, "levelUpPalier"); };
    // The first stage whose range holds the level and that is not the current one.
    int stage = -1;
    // Each range includes its lower threshold and excludes its upper one, so reaching a threshold
    // exactly already evolves the runner; the last range is open-ended.
    if (level >= threshold(1) && level < threshold(2)) stage = 1;
    else if (level >= threshold(2) && level < threshold(3)) stage = 2;
    else if (level >= threshold(3) && level < threshold(4)) stage = 3;
    else if (level >= threshold(4)) stage = 4;
    if (stage < 0 || stage == levelPalier) {
        BounceScale();
        PlayCollectionVFX();
        return;
    }
    Required(levelHolder, "levelHolder")
        .SetHolderColor(ListEntry(flow.levelUpColors, static_cast<std::size_t>(stage), "levelUpColors"));
    PlayUpgradeVFX();
    if (SoundManager* sounds = KitSounds()) {
        // The pitch climbs from 1 at stage 1 to 1.24 at stage 4.
        sounds->PlayEffect(sound_names::kEvolve, 1, 1 + kEvolvePitchStep * static_cast<float>(stage - 1), "", 0.03f);
    }
    if (VibrationManager* vibrations = KitVibrations()) {
        vibrations->SmartImpact(static_cast<float>(stage) / kTopStage, kBigBuzzDelta, "");
    }
    // Recorded before the body changes, so that code run by the evolve calls already sees the new
    // stage.
    levelPalier = stage;
    if (stage == 1) {
        EvolveToBubble();
        return;
    }
    // toEvolveTo is needed only from stage 2 on, since the bubble serves every hero kind;
    // SetHeroToEvolveTo must have been called by then.
    Hero& hero = Required(toEvolveTo, "toEvolveTo");
    if (stage == 2) hero.FirstEvolve();
    else if (stage == 3) hero.SecondEvolve();
    else hero.ThirdEvolve();
}

// Goes through AddLevel, so the stage is checked once, for the final level. A jump over a whole
// range skips that stage's body.
void Character::InstaEvolve() { AddLevel(10, "+10"); }

// currentHero is hidden but stays assigned, so whether the bubble is in use must be asked of
// IsBubblecharacter and not read from currentHero.
void Character::EvolveToBubble() {
    BubbleCharacter& bubble = Required(bubbleCharacter, "bubbleCharacter");
    Required(currentHero, "currentHero").Owner().SetActive(false);
    RunAtStageSpeed(bubble.speed);
    animator = bubble.animator;
    const float s = bubbleCharacterScale;
    bubble.GetTransform().SetLocalScale({s, s, s});
    bubble.Owner().SetActive(true);
    Required(bubble.animator, "bubbleCharacter.animator").RunAnim();
    Required(levelHolder, "levelHolder").target = bubble.levelHolderPos;
}

// Level 30 still grows, level 31 does not. currentSize rises with the body so that the effects
// played at that size keep pace.
void Character::BounceScale() {
    if (!canBounceScale_ || characterLevel > kGrowthLevelLimit) return;
    currentSize += evolutionScaleStep;
    TweenEngine& tweens = Tweens(GetScene());
    const auto bounce = [&](Transform& body) {
        // The running bounce is ended before LocalScale is read, because the next target is built
        // on that scale: from 1 with a step of 0.15 it becomes 1.15, then 1.3.
        tweens.Kill(body, true);
        tweens.Scale(body, body.LocalScale().x + evolutionScaleStep, 0.15f).SetEase(Ease::OutBounce);
    };
    bounce(Required(currentHero, "currentHero").GetTransform());
    // The hidden hero is bounced as well as the bubble, as currentHero still refers to it during
    // stage 1.
    if (IsBubblecharacter()) bounce(bubbleCharacter->GetTransform());
}

void Character::PlayUpgradeVFX() { PlayRunnerVfx("Evolve"); }

void Character::PlayCollectionVFX() { PlayRunnerVfx("Collect"); }

// The name is the prefix followed by the names of the map's hero kind and of the environment mode,
// so each such combination in use needs an effect of exactly that name.
void Character::PlayRunnerVfx(const char* prefix) {
    Game& game = Required(GAME, "GAME");
    const HeroType ht = Required(game.map, "GAME.map").heroType;
    const EnvMode mode = Required(game.fullGameController, "GAME.fullGameController").envMode;
    // Built in a kept buffer: the effects play mid-level.
    vfxName_.assign(prefix).append(EnumName(ht)).append(EnumName(mode));
    Transform& anchor = Required(evolveVfxPos, "evolveVfxPos");
    Required(game.vfxManager, "GAME.vfxManager")
        .GetNPlayVfxCustomParent(vfxName_, anchor.Position(), AngleAxis(-90, kRight), anchor, currentSize);
}

// All bodies are reset before the ghost is set up, so that resetting the ghost, itself entry 0 of
// the list, cannot undo the activation and values given below.
void Character::SetUpStartingGhost(HeroType ht) {
    Required(Required(GAME, "GAME").fullGameController, "GAME.fullGameController").ResetSpeedMultiplier();
    canBounceScale_ = true;
    for (std::size_t i = 0; i < allHeros.size(); ++i) Required(allHeros[i], "allHeros").Reset();
    Hero& ghost = Required(ListEntry(allHeros, 0, "allHeros"), "allHeros");
    Required(levelHolder, "levelHolder").target = ghost.levelHolderPos;
    currentSize = ghost.evoSizes.x;
    ghost.Owner().SetActive(true);
    currentHero = &ghost;
    animator = ghost.animator;
    RunAtStageSpeed(ghost.evospeeds.x);
    SkinnedMeshRenderer* mesh = ghost.Owner().GetComponentInChildren<SkinnedMeshRenderer>(true);
    // A ghost without a mesh is reported with its scene path and stops the set-up, rather than
    // showing a run in the wrong colours.
    if (mesh == nullptr) throw ContentError("allHeros[0] (" + ghost.Owner().Path() + ") has no skinned mesh renderer");
    mesh->SetSharedMaterial(GetStartingGhostMaterial(ht));
    Required(bubbleCharacter, "bubbleCharacter").ResetBubbleCharacter(ht);
}

void Character::SetHeroToEvolveTo(HeroType ht) {
    toEvolveTo = ListEntry(allHeros, static_cast<std::size_t>(ht), "allHeros");
}

Ref<Material> Character::GetStartingGhostMaterial(HeroType ht) const {
    return ListEntry(startingMats, static_cast<std::size_t>(ht), "startingMats");
}

// Tests the active state in the hierarchy, so a bubble under an inactive parent counts as not
// shown, and a missing one gives false.
bool Character::IsBubblecharacter() const {
    const BubbleCharacter* bubble = bubbleCharacter.Get();
    return bubble != nullptr && bubble->Owner().ActiveInHierarchy();
}

void Character::KillBubbleCharacter() {
    isMoving = false;
    Required(Required(bubbleCharacter, "bubbleCharacter").animator, "bubbleCharacter.animator").DieAnim();
}

// A result of 0 is ambiguous: the level may equal the first threshold or none at all. With equal
// thresholds the lowest index wins.
int Character::CheckPalier() const {
    const std::vector<int>& p = Required(GAME->fullGameController, "GAME.fullGameController").levelUpPalier;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == characterLevel) return static_cast<int>(i);
    }
    return 0;
}

// Lasts until Init or SetUpStartingGhost allows the bounces again.
void Character::DeActivateScaleBounce() { canBounceScale_ = false; }

// Handles one contact by the first matching tag; other tags are ignored. Pickups are told to
// collect themselves before the runner takes the gain.
void Character::OnTriggerEnter(Collider& other) {
    SceneObject& source = other.Owner();
    Game& game = Required(GAME, "GAME");
    if (source.CompareTag("Collectable")) {
        Required(Ref<Collectable>(source.GetComponent<Collectable>()), "Collectable").Collect();
        PlayPickupFeedback(sound_names::kCollect, pickupPitch_.Next(GetScene().Clock().Time()));
        if (Required(PLAYER, "PLAYER").getDouble) AddLevel(2, "+2");
        else AddLevel(1, "+1");
    } else if (source.CompareTag("Gem")) {
        Required(Ref<Gem>(source.GetComponent<Gem>()), "Gem").Collect();
        PlayPickupFeedback(sound_names::kGem, gemPitch_.Next(GetScene().Clock().Time()));
        Required(PLAYER, "PLAYER").AddGem();
    } else if (source.CompareTag("Magnet")) {
        Required(Ref<Magnet>(source.GetComponent<Magnet>()), "Magnet").Collect();
        PlayPickupFeedback(sound_names::kMagnet, 1);
    } else if (source.CompareTag("BigWall")) {
        Hero& hero = Required(currentHero, "currentHero");
        // Only the hulk and the shark break walls, both through the HeroHulk component; for any
        // other hero the contact has no effect here.
        if (hero.heroType != HeroType::HeroHulk && hero.heroType != HeroType::HeroSharkMan) return;
        if (HeroHulk* hulk = hero.Owner().GetComponent<HeroHulk>()) hulk->ExplodeWall();
    } else if (source.CompareTag("FightBox")) {
        Required(Required(game.map, "GAME.map").fightBox, "GAME.map.fightBox").SetUpFigthScene();
    } else if (source.CompareTag("Portal")) {
        Portal& portal = Required(Ref<Portal>(source.GetComponent<Portal>()), "Portal");
        // Level portals act on every touch, whereas end portals share levelEnding_, which stays
        // set until the next Init.
        if (portal.isLevelPortal) {
            portal.ExecuteAction();
        } else if (!levelEnding_) {
            // The first end portal ends the level; touching the other one too starts nothing more.
            levelEnding_ = true;
            Required(game.fullGameController, "GAME.fullGameController").PlayTrasition(portal.heroType);
        }
    } else if (source.CompareTag("Death")) {
        Die();
    }
}

// Sound and vibration are independent: if one manager is missing, the other still gives its
// feedback.
void Character::PlayPickupFeedback(const char* clip, float pitch) {
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(clip, 1, pitch, "", 0.03f);
    if (VibrationManager* vibrations = KitVibrations()) vibrations->LightImpact(kPickupBuzzDelta, "");
}

// The body turns kinematic first, so gravity and collisions no longer move the runner while the
// death animation plays. Lose comes last, after the animation and the analytics event have been
// started.
void Character::Die() {
    SetRigidBody(true);
    // The lose jingle and its buzz follow from the game's state.
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kSplash);
    // The death animation must go to the body on screen: during stage 1 currentHero is the hidden
    // one, so the bubble is asked first.
    if (IsBubblecharacter()) {
        KillBubbleCharacter();
    } else {
        Required(Required(currentHero, "currentHero").animator, "currentHero.animator").DieAnim();
    }
    Required(Required(QZMANAGER, "QZMANAGER").analyticsManager(), "QZMANAGER.analyticsManager").AddCustomEvent(0, 1);
    Required(GAME, "GAME").Lose();
}

}  // namespace evo
