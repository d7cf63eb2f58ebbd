#pragma once
// ChargedBeam: the move of the beam-firing heroes. A charge ball grows with
// every tap and shrinks while the bar drains; the launch fires the beam at the
// boss's body. The heroes differ only in the ball's steps and the pose.

#include "fight/punch_behaviour.h"

namespace evo {

class Beam;

class ChargedBeam : public PunchBehaviour {
    EVO_TYPE(ChargedBeam)

public:
    // The charge ball.
    Ref<SceneObject> beamCharge;
    // The beam fired at the boss.
    Ref<Beam> beam;
    // Where the beam leaves the hero.
    Ref<Transform> startPoint;

    // The ball grows by one tap's step.
    void AddPunchCharge(float value) override;
    // The ball shrinks by one frame's step, never below nothing.
    void DropPunchCharge(float value) override;
    // The ball goes; the beam fires at the boss's body.
    void LaunchPunch() override;
    // The ball is shown (with the firing pose when the hero has one).
    void PreWarm() override;
    // Ball and beam put away.
    void Reset() override;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Every enabling starts from a put-away beam.
    void OnEnable() override;

protected:
    // Scale steps of the ball per tap and per draining frame, and whether the
    // hero takes its firing pose when the fight starts.
    ChargedBeam(float growStep, float shrinkStep, bool firePose)
        : growStep_(growStep), shrinkStep_(shrinkStep), firePose_(firePose) {}

private:
    // The ball at scale 0 and hidden.
    void HideBall();

    float growStep_;
    float shrinkStep_;
    bool firePose_;
};

}  // namespace evo
