// The runner meeting a saw of the track: the bubble dies on it and the run is
// lost a second later; a faded saw does nothing.

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "tests/runner/runner_rig.h"
#include "track/saw.h"

namespace evo::test {
namespace {

Saw& PlaceSaw(RunnerRig& rig) {
    // Just ahead of the runner, which reaches it within a few steps.
    BoxCollider& blade = rig.AddBox("Saw", rig.runner->GetTransform().Position() + Vec3(0, 0, 0.8f), {2, 2, 0.4f},
                                    "Untagged", true);
    return blade.Owner().AddComponent<Saw>();
}

TEST(SawContact, TheBubbleDiesAndTheRunIsLostOneSecondLater) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.SetLevel(12);
    rig.h.Step();
    ASSERT_TRUE(rig.runner->IsBubblecharacter());
    PlaceSaw(rig);

    rig.h.Step(20);
    EXPECT_FALSE(rig.runner->isMoving);
    EXPECT_TRUE(rig.bubble->Owner().GetComponent<Animator>()->IsInState("Die"));
    EXPECT_EQ(rig.game->state(), States::Playing) << "the loss waits a second";
    rig.h.StepSeconds(1);
    EXPECT_EQ(rig.game->state(), States::Lose);
}

TEST(SawContact, AFadedSawDoesNothing) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.SetLevel(12);
    rig.h.Step();
    Saw& saw = PlaceSaw(rig);
    saw.ActivateFade();

    rig.h.StepSeconds(2);
    EXPECT_TRUE(rig.runner->isMoving);
    EXPECT_EQ(rig.runner->characterLevel, 12);
    EXPECT_EQ(rig.game->state(), States::Playing);
}

}  // namespace
}  // namespace evo::test
