#pragma once
// PunchBehaviour: a hero's finishing move. The power bar drives every move
// through the same five calls; each move turns them into its own show. Every
// launch raises the map's portal platform a while later, whatever the move.

#include "core/qz_behaviour.h"

namespace evo {

class Character;
class Transform;

class PunchBehaviour : public QZBehaviour {
    EVO_TYPE(PunchBehaviour)

public:
    // Seconds from a launch to the portal platform rising.
    static constexpr float kPortalsPlatformDelay = 3.5f;
    // The level flow's speed factor once a move has landed.
    static constexpr float kSpeedMultiplierAfterPunch = 0.75f;

    // One accepted tap worth `value` of the bar.
    virtual void AddPunchCharge(float value) { (void)value; }
    // One draining frame that took `value` off the bar.
    virtual void DropPunchCharge(float value) { (void)value; }
    // The bar is full; overrides run this first so the platform always rises.
    virtual void LaunchPunch();
    // The fight starts.
    virtual void PreWarm() {}
    // Back to the state before any charge.
    virtual void Reset() {}

protected:
    // The player's runner.
    static Character& PlayerCharacter();
    // The runner runs on at kSpeedMultiplierAfterPunch.
    static void SlowRunnerAfterPunch();
    // Adds `step` to every axis of `t`'s local scale.
    static void GrowScale(Transform& t, float step);
    // Takes `step` off every axis of `t`'s local scale; below `floor` on x it
    // snaps to `floor` on every axis.
    static void ShrinkScale(Transform& t, float step, float floor);
};

}  // namespace evo
