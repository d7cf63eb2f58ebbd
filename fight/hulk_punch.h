#pragma once
// HulkPunch: Hulk's move. The charge grows with every tap after the first and
// drives the aura, the floor wind and the speed of the wind-up animation.

#include "engine/render/particle_system.h"
#include "fight/punch_behaviour.h"

namespace evo {

class Animator;

class HulkPunch : public PunchBehaviour {
    EVO_TYPE(HulkPunch)

public:
    // Ceiling of the charge, shared by every Hulk.
    static inline float MAX_CHARGE = 1;

    // The hero's animation controller.
    Ref<Animator> animator;
    // The charge aura and the wind on the floor.
    Ref<ParticleSystem> chargeEffect;
    Ref<ParticleSystem> floorWindEffect;

    // The first tap starts the charge; later ones add to it up to MAX_CHARGE.
    void AddPunchCharge(float chargeStep) override;
    // Takes `value` off the charge, with no lower bound.
    void DropPunchCharge(float value) override;
    // The punch: charge reset, the runner slowed for the rest of the level.
    void LaunchPunch() override;
    // Charge 0, normal speed, effects stopped (the charging flag stays).
    void Reset() override;
    // Starts the charge: effects at their first level, both playing.
    void InitPunch();
    // The effects follow the charge.
    void SetEffectsByCharge();

    // Whether the charge has been started.
    bool isCharging() const { return isCharging_; }
    // The current charge.
    float charge() const { return charge_; }

    // Editor values.
    void Reflect(Reflector& r) override;
    // Hiding the body cancels the timer that ends the charge after a launch,
    // so the charge ends here: the next fight's first tap starts it again.
    void OnDisable() override;

private:
    // The speed of both effects.
    void SetSimulationSpeed(float speed);

    bool isCharging_ = false;
    float charge_ = 0;
    // Only its count is ever set; the rest keeps the empty record's values.
    ParticleBurst windBurst_;
};

}  // namespace evo
