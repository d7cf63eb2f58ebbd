#pragma once
// Saw: a spinning blade or a turning spike block. The bubble dies on it, Hulk
// and SharkMan smash a blade (one level), other heroes from level 11 trip. The
// no-obstacles booster fades every saw out, after which it does nothing.

#include <vector>

#include "core/qz_behaviour.h"

namespace evo {

class Collider;
class Material;

class Saw : public QZBehaviour {
    EVO_TYPE(Saw)

public:
    // Degrees per second a spike block turns.
    static constexpr float kSpikeTurnSpeed = 70;
    // Level from which other heroes trip.
    static constexpr int kTripLevel = 11;
    // Seconds from the bubble's death to the lost run.
    static constexpr float kLoseDelay = 1;
    // Analytics key of a bubble killed by a saw.
    static constexpr int kBubbleDeathEvent = 2;
    // Alpha and seconds of the fade.
    static constexpr float kFadeAlpha = 0.1f;
    static constexpr float kFadeDuration = 0.5f;

    // A spike block turns and is never smashed.
    bool isSpike = false;
    // Explosion strength (each fragment's random draw is stored here), radius, upward modifier.
    float power = 10;
    float radius = 5;
    float upforce = 1;
    // The intact blade (with a mesh renderer) and the broken one (may be empty).
    Ref<SceneObject> mainSaw;
    Ref<SceneObject> fracturedSaw;
    // The fragments, each with a kinematic rigid body.
    std::vector<Ref<SceneObject>> fractures;

    // Smashed: shake, one level, blade off, fragments blown away.
    void Explode(SceneObject& breaker);
    // Every collider off, every material faded to transparent.
    void ActivateFade();
    // Switches `material` to alpha-blended transparency.
    static void ToFadeMode(Material& material);

    // Editor values.
    void Reflect(Reflector& r) override;
    // Vibrant obstacles take the toolkit's obstacle material.
    void OnFirstFrame() override;
    // A spike block turns.
    void OnFrame() override;
    // The contact rules.
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace evo
