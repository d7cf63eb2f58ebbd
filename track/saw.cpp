/*
 * Decides what touching a saw does, and carries out the smashing and the fading. OnTriggerEnter
 * looks for a character on the touching object, gives the player's bubble state precedence, and
 * otherwise branches on that character's hero kind to smash the saw, trip the player or do
 * nothing. Explode swaps the intact blade for the broken one and hands the fragments to physics,
 * while ActivateFade turns colliders off and makes the materials see-through.
 */
#include "track/saw.h"

#include "core/custom_event.h"
#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/kit_feedback.h"
#include "core/required.h"
#include "core/sound_names.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween_engine.h"
#include "kit/sound/sound_manager.h"
#include "kit/sound/vibration_manager.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/character_animator.h"
#include "runner/hero.h"
#include "runner/player.h"
#include "track/material_tweens.h"
#include "track/vfx_manager.h"

namespace evo {

namespace {

// A runner caught on a row of blades buzzes once.
constexpr float kSawBuzzDelta = 0.3f;

Character& PlayerHero() { return Required(Required(QZBehaviour::PLAYER, "PLAYER").character, "PLAYER.character"); }

MeshRenderer& MainSawRenderer(const Ref<SceneObject>& mainSaw) {
    return Required(Ref<MeshRenderer>(Required(mainSaw, "mainSaw").GetComponent<MeshRenderer>()),
                    "mainSaw's mesh renderer");
}

}  // namespace

void Saw::OnFirstFrame() {
    Game& game = Required(GAME, "GAME");
    // With the setting off, the blade keeps the material it already has.
    if (!Required(game.fullGameController, "GAME.fullGameController").useVibrantColorObstaclees) return;
    MainSawRenderer(mainSaw).SetSharedMaterial(Required(game.vfxManager, "GAME.vfxManager").obstacleMaterial);
}

void Saw::OnFrame() {
    // At 70 degrees per second a full turn takes about 5.1 seconds, whatever the frame rate.
    if (isSpike) GetTransform().Rotate({0, kSpikeTurnSpeed * GetScene().Clock().DeltaTime(), 0});
}

void Saw::OnTriggerEnter(Collider& other) {
    Character* hero = other.Owner().GetComponent<Character>();
    // Other objects touch the trigger too, and the switch below dereferences currentHero, so both
    // must be present.
    if (hero == nullptr || hero->currentHero == nullptr) return;
    Character& player = PlayerHero();
    // Tested first and left with a return, so a bubble neither smashes nor trips, whatever its
    // hero kind.
    if (player.IsBubblecharacter()) {
        if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kSaw);
        player.KillBubbleCharacter();
        // The callback captures nothing and looks the game up again when it runs.
        InvokeCallback(kLoseDelay, [] {
            CountCustomEvent(kBubbleDeathEvent, 1);
            Required(GAME, "GAME").Lose();
        });
        return;
    }
    switch (hero->currentHero->heroType) {
        case HeroType::HeroSharkMan:
            if (!isSpike) Explode(other.Owner());
            break;
        case HeroType::HeroHulk:
            // Hulk dashes on a spike block as well; only the smashing depends on isSpike.
            Required(hero->animator, "the hero's animator").Dash();
            if (!isSpike) Explode(other.Owner());
            break;
        default:
            // At level 10 or below the runner passes with no trip, sound or buzz.
            if (player.characterLevel < kTripLevel) break;
            player.Tripping(1);
            if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kSaw);
            if (VibrationManager* vibrations = KitVibrations()) vibrations->MediumImpact(kSawBuzzDelta, "");
            break;
    }
}

void Saw::Explode(SceneObject& breaker) {
    (void)breaker;
    Required(CAM, "CAM").ShakeCam();
    if (SoundManager* sounds = KitSounds()) sounds->PlayEffect(sound_names::kBreak);
    if (VibrationManager* vibrations = KitVibrations()) vibrations->HeavyImpact(kSawBuzzDelta, "");
    PlayerHero().AddLevel(1, "+1");
    if (Collider* first = Owner().GetComponentInChildren<Collider>()) first->SetEnabled(false);
    MainSawRenderer(mainSaw).SetEnabled(false);
    if (fracturedSaw != nullptr) fracturedSaw->SetActive(true);
    Transform& trash = Required(Required(GAME, "GAME").trash, "GAME.trash");
    const Vec3 center = GetTransform().Position();
    for (const Ref<SceneObject>& fracture : fractures) {
        SceneObject& piece = Required(fracture, "fractures[]");
        // Under the trash the fragments no longer hang on the saw's own object, and they go when
        // the trash is cleared at a rebuild.
        piece.SetParent(&trash.Owner(), true);
        RigidBody& body = Required(Ref<RigidBody>(piece.GetComponent<RigidBody>()), "the fragment's rigid body");
        // A kinematic body does not react to forces, so this has to precede the explosion.
        body.SetKinematic(false);
        // Drawn anew for each fragment, so the pieces fly off with different strengths.
        power = GameRandom().Range(2.0f, 4.0f);
        body.AddExplosionForce(power, center, radius, upforce, ForceMode::Impulse);
        body.SetVelocity(body.Velocity() + kForward);
    }
}

void Saw::ActivateFade() {
    std::vector<Collider*> colliders;
    Owner().GetComponentsInChildren<Collider>(colliders, false);
    // Colliders go off at once, not after the half-second fade, so a saw still in sight can
    // already be passed.
    for (Collider* collider : colliders) collider->SetEnabled(false);
    std::vector<MeshRenderer*> renderers;
    Owner().GetComponentsInChildren<MeshRenderer>(renderers, false);
    TweenEngine& tweens = Tweens(GetScene());
    for (MeshRenderer* renderer : renderers) {
        for (const Ref<Material>& material : renderer->Materials()) {
            // The blend mode has to change before the alpha falls, because an opaque material
            // would not show the fade.
            ToFadeMode(*material);
            TweenMaterialAlpha(tweens, *material, kFadeAlpha, kFadeDuration).SetEase(Ease::Linear);
        }
    }
}

void Saw::ToFadeMode(Material& material) {
    material.SetOverrideTag("RenderType", "Transparent");
    // The two factors give colour * alpha + background * (1 - alpha): at the final alpha of 0.1
    // the saw adds a tenth of its colour.
    material.SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
    material.SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
    // Without depth writes, a faded saw does not hide surfaces behind it that are drawn later.
    material.SetInt("_ZWrite", 0);
    material.DisableKeyword("_ALPHATEST_ON");
    material.EnableKeyword("_ALPHABLEND_ON");
    material.DisableKeyword("_ALPHAPREMULTIPLY_ON");
    // Drawn after opaque geometry, so there is a background to blend with.
    material.SetRenderQueue(kRenderQueueTransparent);
}

void Saw::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("isSpike", isSpike);
    r.Field("power", power);
    r.Field("radius", radius);
    r.Field("upforce", upforce);
    r.Field("mainSaw", mainSaw);
    r.Field("fracturedSaw", fracturedSaw);
    r.Field("fractures", fractures);
}

}  // namespace evo
