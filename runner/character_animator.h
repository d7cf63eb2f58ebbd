#pragma once
// CharacterAnimator: the one way every body's animation controller is driven.
// Each operation sets one parameter of the controller; a parameter the
// controller lacks is logged once by the animator and otherwise ignored.

#include "core/qz_behaviour.h"

namespace evo {

class Animator;

class CharacterAnimator : public QZBehaviour {
    EVO_TYPE(CharacterAnimator)

public:
    // The body's animation controller.
    Ref<Animator> characterAnimator;

    // "Moving" on.
    void RunAnim();
    // "Start" fired, then "Moving" off.
    void IdleAnim();
    // "Swim" fired.
    void SwinAnim();
    // "Land" fired.
    void JumpToLandAnim();
    // "Fly" fired.
    void FlyAnim();
    // "Fire" fired.
    void FireAnim();
    // "Swimming" on.
    void Dive();
    // "Swimming" off.
    void Jump();
    // "Tripping" fired.
    void Tripping();
    // "Dancing" fired.
    void WinAnim();
    // "Die" fired.
    void DieAnim();
    // "Punching" fired.
    void PunchAnim();
    // "Dash" fired.
    void Dash();
    // Disables the controller.
    void StopAnim();
    // Enables the controller.
    void StartAnim();
    // Leans the body into a turn: `rotation` is the side, -1 left to 1 right, 0 upright ("Lean").
    void RotateSurfer(float rotation, float time);
    // Playback speed of the controller.
    void SetSpeed(float speed);

    // Editor values.
    void Reflect(Reflector& r) override;

private:
    void Trigger(const char* parameter);
    void SetBool(const char* parameter, bool value);
};

}  // namespace evo
