#pragma once
// FlashTornado: Flash's move. Flash circles the fight spot inside a tornado,
// faster with every tap; the launch sends the tornado at the boss.

#include "fight/punch_behaviour.h"

namespace evo {

class FlashTornado : public PunchBehaviour {
    EVO_TYPE(FlashTornado)

public:
    // Flash circles the fight spot.
    bool canRotate = false;
    // Degrees per second of the circling at the slowest.
    float speed = 0;
    // Factor on the circling speed; never below 1.
    float multiplier = 1;
    // The tornado spawned for this fight.
    Ref<Transform> tornado;

    // Faster and a bigger tornado.
    void AddPunchCharge(float value) override;
    // Slower (down to `speed`) and a smaller tornado (down to its first size).
    void DropPunchCharge(float value) override;
    // Flash stops at the fight spot; the tornado flies off and vanishes.
    void LaunchPunch() override;
    // The tornado appears at the fight spot and the circling starts.
    void PreWarm() override;
    // Normal speed, no circling.
    void Reset() override;

    // Editor values.
    void Reflect(Reflector& r) override;
    // The circling.
    void OnFrame() override;
};

}  // namespace evo
