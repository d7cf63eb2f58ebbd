#pragma once
// Collectable: a level pickup. It may show a cube look instead of its effect
// look, spin, bob, show one look per hero kind, and home in on the runner once
// the magnet has caught it. The runner's contact dispatch collects it.

#include <vector>

#include "core/qz_behaviour.h"
#include "core/shared_types.h"
#include "engine/tween/tween.h"

namespace evo {

class Collectable : public QZBehaviour {
    EVO_TYPE(Collectable)

public:
    // Shows the cube look instead of the effect look.
    bool cubeMode = false;
    std::vector<Ref<SceneObject>> allVFX;
    std::vector<Ref<SceneObject>> allCubes;
    // Spins about its up axis at rotationSpeed degrees per second.
    bool canRotate = false;
    float rotationSpeed = 0;
    // Bobs floatAltitude units up and back, floatDuartion seconds per leg.
    bool canFloat = false;
    float floatAltitude = 1;
    float floatDuartion = 1;
    // One look per hero kind, indexed by HeroType value.
    std::vector<Ref<SceneObject>> specificHeroBonus;
    // Caught by the magnet: homes in on the runner.
    bool pulledByMagnet = false;

    // Deactivates the pickup.
    void Collect();
    // Only the look of hero kind `index` shown.
    void SetUpSpecificHeroBonus(HeroType index);

    // Editor values.
    void Reflect(Reflector& r) override;
    // Cube look, bobbing, own renderer off.
    void OnFirstFrame() override;
    // Spin and magnet pull.
    void OnFrame() override;

private:
    // The endless bobbing, while it runs.
    Tween floatTween_;
};

}  // namespace evo
