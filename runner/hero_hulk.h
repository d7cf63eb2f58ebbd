#pragma once
// HeroHulk: the Hulk and the SharkMan bodies (their heroType differs). Both
// smash "BigWall" walls; the shark dives over deadly water and lands again.

#include <vector>

#include "runner/hero.h"

namespace evo {

class Collider;

class HeroHulk : public Hero {
    EVO_TYPE(HeroHulk)

public:
    // Strength of the push on wall bricks.
    float power = 10;
    // Reach of the push around the body.
    float radius = 5;
    // Upward modifier of the push.
    float upforce = 1;
    // Local height of the dived body.
    float yPos = 0;
    // Whether the body is in the water (dived).
    bool inTheWater = false;
    // The water jet shown while dived.
    Ref<SceneObject> waterJetFx;

    // Base step, then the runner's currentSize <- evoSizes x.
    void FirstEvolve() override;
    // Base step, then the runner's currentSize <- evoSizes y.
    void SecondEvolve() override;
    // Base step, then the runner's currentSize <- evoSizes z.
    void ThirdEvolve() override;
    // Base reset, then back on the ground: no tween, no offset, no jet.
    void Reset() override;

    // Dash, camera shake, one level, then (a frame later) the "Wall" bricks around pushed away.
    void ExplodeWall();
    // Into the water: "Swim", the body sinks to yPos, then the jet shows.
    void Dive();
    // Out of the water: jet hidden, "Land", the body back to height 0.
    void JumpOnGround();

    // Editor values.
    void Reflect(Reflector& r) override;

private:
    // Pushes the "Wall" bricks with a body around the body's position now.
    void PushWallBricks();

    // Room for the bricks of a wall, made with the body so the first smash
    // allocates nothing; it grows when a wall has more.
    static constexpr std::size_t kInitialOverlaps = 64;
    std::vector<Collider*> overlaps_ = std::vector<Collider*>(kInitialOverlaps);
};

}  // namespace evo
