#pragma once
// Wall: a brick wall that only Harley at the last evolution stage smashes:
// punch, wall colliders off, and 0.3 s later the bricks burst away.

#include <vector>

#include "core/qz_behaviour.h"

namespace evo {

class Collider;

class Wall : public QZBehaviour {
    EVO_TYPE(Wall)

public:
    // Seconds from the punch to the burst.
    static constexpr float kExplodeDelay = 0.3f;
    // Local scale of the explosion effect.
    static constexpr float kExplosionFxSize = 2.5f;
    // Speed added along each brick's right axis.
    static constexpr float kBrickSideSpeed = 10;

    // The explosion on the bricks.
    float power = 10;
    float radius = 5;
    float upforce = 1;
    // Explosion effect (may be empty) and where it plays.
    Ref<SceneObject> explosionFX;
    Ref<Transform> explosionFXSpot;
    // The bricks, each with a kinematic rigid body.
    std::vector<Ref<SceneObject>> briks;
    // The colliders that make the intact wall an obstacle.
    std::vector<Ref<Collider>> wallColliders;

    // Own collider off; every brick loose and blown away.
    void Explode();
    // Every collider of wallColliders off.
    void DisactivateWallColliders();

    // Editor values.
    void Reflect(Reflector& r) override;
    // Harley at the last stage smashes the wall.
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace evo
