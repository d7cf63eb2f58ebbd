#pragma once
// SilverFinisher: the cleave of Silver Surfer and Ice Girl. Every tap bursts a
// charge effect of the hero's own kind; the launch plays the cleave.

#include "fight/punch_behaviour.h"

namespace evo {

class ParticleSystem;

class SilverFinisher : public PunchBehaviour {
    EVO_TYPE(SilverFinisher)

public:
    // The cleave effect.
    Ref<ParticleSystem> fxCleave;

    // A charge effect at the runner's effect anchor.
    void AddPunchCharge(float value) override;
    // The cleave.
    void LaunchPunch() override;
    // The runner stops.
    void PreWarm() override;

    // Editor values.
    void Reflect(Reflector& r) override;
};

}  // namespace evo
