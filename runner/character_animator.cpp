/*
 * Turns named body actions into parameter writes on a single Animator. One-shot actions go through
 * Trigger and lasting states through SetBool, so those two helpers hold the check that the
 * reference is set; the enable, speed and lean calls make the same check themselves. Beyond that
 * reference the class keeps no state, so callers decide when a state that was switched on is
 * switched off again.
 */
#include "runner/character_animator.h"

#include "core/required.h"
#include "engine/core/scene_object.h"
#include "engine/anim/animator.h"

namespace evo {

void CharacterAnimator::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("characterAnimator", characterAnimator);
}

void CharacterAnimator::Trigger(const char* parameter) {
    Required(characterAnimator, "characterAnimator").SetTrigger(parameter);
}

void CharacterAnimator::SetBool(const char* parameter, bool value) {
    Required(characterAnimator, "characterAnimator").SetBool(parameter, value);
}

void CharacterAnimator::RunAnim() { SetBool("Moving", true); }

void CharacterAnimator::IdleAnim() {
    Trigger("Start");
    SetBool("Moving", false);
}

void CharacterAnimator::SwinAnim() { Trigger("Swim"); }

void CharacterAnimator::JumpToLandAnim() { Trigger("Land"); }

void CharacterAnimator::FlyAnim() { Trigger("Fly"); }

void CharacterAnimator::FireAnim() { Trigger("Fire"); }

// Dive and Jump are the two ends of one lasting flag, which stays on until Jump clears it.
// SwinAnim and JumpToLandAnim fire one-shot triggers instead and leave this flag alone.
void CharacterAnimator::Dive() { SetBool("Swimming", true); }

void CharacterAnimator::Jump() { SetBool("Swimming", false); }

void CharacterAnimator::Tripping() { Trigger("Tripping"); }

void CharacterAnimator::WinAnim() { Trigger("Dancing"); }

void CharacterAnimator::DieAnim() { Trigger("Die"); }

void CharacterAnimator::PunchAnim() { Trigger("Punching"); }

void CharacterAnimator::Dash() { Trigger("Dash"); }

void CharacterAnimator::StopAnim() { Required(characterAnimator, "characterAnimator").SetEnabled(false); }

void CharacterAnimator::StartAnim() { Required(characterAnimator, "characterAnimator").SetEnabled(true); }

void CharacterAnimator::RotateSurfer(float rotation, float time) {
    // The body's clips lean into the turn; the turn's own timer sets it back to 0.
    (void)time;
    Required(characterAnimator, "characterAnimator").SetFloat("Lean", rotation);
}

void CharacterAnimator::SetSpeed(float speed) { Required(characterAnimator, "characterAnimator").SetSpeed(speed); }

}  // namespace evo
