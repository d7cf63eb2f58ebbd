/*
 * Runs a hammer move through animator triggers and one swelling effect. PreWarm halts the runner,
 * shows the effect and the trail and raises the hammer; the charge calls scale the effect;
 * LaunchPunch strikes and schedules Reset, which hides both again.
 */
#include "fight/harley_hammer.h"

#include "core/required.h"
#include "engine/anim/animator.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/log.h"
#include "runner/character.h"

namespace evo {

namespace {
constexpr float kHammerGrowPerTap = 0.95f;
constexpr float kHammerShrinkPerDrop = 0.05f;
constexpr float kRestSize = 0.5f;
}  // namespace

void HarleyHammer::PreWarm() {
    PlayerCharacter().isMoving = false;
    Animator& controller = Required(animator, "animator");
    controller.SetBool("Moving", false);
    Required(hammerTrail, "hammerTrail").SetActive(true);
    Required(chargeVfx, "chargeVfx").SetActive(true);
    controller.SetTrigger("StartCast");
    Log::Info("Harley Prewarm eneded");
}

void HarleyHammer::AddPunchCharge(float) {
    GrowScale(Required(chargeVfx, "chargeVfx").GetTransform(), kHammerGrowPerTap);
}

void HarleyHammer::DropPunchCharge(float) {
    // The floor is the size Reset restores, so draining cannot take the effect below where the
    // charge began.
    ShrinkScale(Required(chargeVfx, "chargeVfx").GetTransform(), kHammerShrinkPerDrop, kRestSize);
}

void HarleyHammer::LaunchPunch() {
    PunchBehaviour::LaunchPunch();
    Required(animator, "animator").SetTrigger("EndCast");
    // Waiting 1.5 s keeps the effect and the trail visible during the blow.
    InvokeCallback(kResetDelay, [this] { Reset(); });
}

void HarleyHammer::Reset() {
    SceneObject& charge = Required(chargeVfx, "chargeVfx");
    // The rest size is above zero, so the effect shows as soon as PreWarm activates it, before any
    // tap.
    charge.GetTransform().SetLocalScale(Vec3(kRestSize));
    charge.SetActive(false);
    Required(hammerTrail, "hammerTrail").SetActive(false);
}

void HarleyHammer::OnEnable() {
    PunchBehaviour::OnEnable();
    Log::Info("Reset Punsh Behaviour for harley");
    Reset();
}

void HarleyHammer::Reflect(Reflector& r) {
    PunchBehaviour::Reflect(r);
    r.Field("animator", animator);
    r.Field("chargeVfx", chargeVfx);
    r.Field("hammerTrail", hammerTrail);
}

}  // namespace evo
