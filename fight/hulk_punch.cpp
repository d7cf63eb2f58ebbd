/*
 * Ties one charge value to the animator's speed and to two particle effects. The first
 * AddPunchCharge call only starts the charge through InitPunch; later calls raise charge_ and
 * refresh the effects, and LaunchPunch clears it and strikes.
 */
#include "fight/hulk_punch.h"

#include <cmath>

#include "core/required.h"
#include "engine/anim/animator.h"
#include "engine/core/reflect.h"

namespace evo {

namespace {
constexpr float kChargeEmissionPerUnit = 20;
constexpr float kWindBurstPerUnit = 4;
constexpr float kChargingAfterLaunch = 1;
}  // namespace

void HulkPunch::AddPunchCharge(float chargeStep) {
    if (!isCharging_) {
        InitPunch();
        return;
    }
    // The limit is tested before the step is added, so the last step may carry charge_ slightly
    // past MAX_CHARGE.
    if (charge_ >= MAX_CHARGE) return;
    charge_ += chargeStep;
    SetEffectsByCharge();
    Required(animator, "animator").SetSpeed(charge_ + 1);
}

void HulkPunch::InitPunch() {
    isCharging_ = true;
    charge_ = 0;
    ParticleSystem& aura = Required(chargeEffect, "chargeEffect");
    ParticleSystem& wind = Required(floorWindEffect, "floorWindEffect");
    aura.Emission().rateOverTime = 1;
    SetSimulationSpeed(0.5f);
    wind.Emission().SetBurstCount(1);
    Required(animator, "animator").SetTrigger("PunchCharge");
    aura.Play();
    wind.Play();
}

void HulkPunch::SetEffectsByCharge() {
    // A charge of 0.3 gives an emission rate of 6, a simulation speed of 0.55 and a burst of 2,
    // rounded up from 1.2.
    Required(chargeEffect, "chargeEffect").Emission().rateOverTime = charge_ * kChargeEmissionPerUnit;
    SetSimulationSpeed(charge_ * 0.5f + 0.4f);
    windBurst_.count = static_cast<int>(std::ceil(charge_ * kWindBurstPerUnit));
    Required(floorWindEffect, "floorWindEffect").Emission().SetBurst(0, windBurst_);
}

void HulkPunch::SetSimulationSpeed(float speed) {
    Required(chargeEffect, "chargeEffect").Main().simulationSpeed = speed;
    Required(floorWindEffect, "floorWindEffect").Main().simulationSpeed = speed;
}

void HulkPunch::DropPunchCharge(float value) {
    charge_ -= value;
    Required(animator, "animator").SetSpeed(charge_ + 1);
}

void HulkPunch::Reset() {
    charge_ = 0;
    Required(animator, "animator").SetSpeed(1);
    Required(chargeEffect, "chargeEffect").Stop();
    Required(floorWindEffect, "floorWindEffect").Stop();
}

void HulkPunch::LaunchPunch() {
    PunchBehaviour::LaunchPunch();
    // Resetting first returns the animator to speed 1, so the punch is not played at the charge's
    // raised speed.
    Reset();
    SlowRunnerAfterPunch();
    Required(animator, "animator").SetTrigger("Punching");
    // The flag stays set for one more second, so a late tap does not begin a new charge during the
    // punch.
    InvokeCallback(kChargingAfterLaunch, [this] { isCharging_ = false; });
}

void HulkPunch::OnDisable() { isCharging_ = false; }

void HulkPunch::Reflect(Reflector& r) {
    PunchBehaviour::Reflect(r);
    r.Field("animator", animator);
    r.Field("chargeEffect", chargeEffect);
    r.Field("floorWindEffect", floorWindEffect);
}

}  // namespace evo
