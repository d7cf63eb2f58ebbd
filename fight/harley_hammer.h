#pragma once
// HarleyHammer: Harley's move. A charge effect swells with every tap while
// Harley holds the hammer up; the launch brings it down.

#include "fight/punch_behaviour.h"

namespace evo {

class Animator;

class HarleyHammer : public PunchBehaviour {
    EVO_TYPE(HarleyHammer)

public:
    // Seconds from the blow to the move's reset.
    static constexpr float kResetDelay = 1.5f;

    // Harley's animation controller.
    Ref<Animator> animator;
    // The charge effect and the hammer's trail.
    Ref<SceneObject> chargeVfx;
    Ref<SceneObject> hammerTrail;

    // The charge effect swells.
    void AddPunchCharge(float value) override;
    // The charge effect shrinks, never below half size.
    void DropPunchCharge(float value) override;
    // The blow; the move resets a while later.
    void LaunchPunch() override;
    // Harley stops and raises the hammer.
    void PreWarm() override;
    // Charge effect at half size and hidden, trail hidden.
    void Reset() override;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Every enabling starts from a reset move.
    void OnEnable() override;
};

}  // namespace evo
