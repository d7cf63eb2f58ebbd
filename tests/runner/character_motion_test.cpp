// The runner's motion, trips, ground check, contacts and state handling,
// through the real frame loop.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "runner/hero_hulk.h"
#include "track/collectable.h"
#include "track/gem.h"
#include "tests/core/case_name.h"
#include "tests/runner/runner_rig.h"

namespace evo::test {
namespace {

float Yaw(const Transform& t) { return t.EulerAngles().y; }

TEST(ForwardMotion, AdvancesCharacterSpeedPerPhysicsStepWhilePlaying) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Start();
    rig.h.Step(30);
    // Thirty frames in Home come first, so the motion measured below is known to come from the
    // Playing state.
    EXPECT_FLOAT_EQ(rig.runner->GetTransform().Position().z, 0) << "no motion in Home";

    rig.game->SetState(States::Playing);
    rig.flow->speedMultiplier = 2;
    const FrameClock& clock = rig.h.scene.Clock();
    const float before = rig.runner->GetTransform().Position().z;
    rig.h.Step(60);
    // One second of frames holds fifty steps of 0.02 s, each moving speed x multiplier.
    const float steps = std::round(1.0f / clock.FixedDeltaTime());
    // 1 / 0.02 gives 50 steps, and each moves the runner by kGhostSpeed x 2. The tolerance is the
    // length of one step, because sixty frames may hold one physics step more or less depending on
    // how much time was already accumulated.
    EXPECT_NEAR(rig.runner->GetTransform().Position().z - before, steps * kGhostSpeed * 2, kGhostSpeed * 2 + 1e-3f);
}

TEST(ForwardMotion, NeverMovesWithTheSceneSwitchOff) {
    RunnerRig rig(HeroType::HeroFlash);
    // With `testing` off the runner stays put even while Playing. The flag is cleared before
    // Play() so that not a single step is taken with it on.
    rig.runner->testing = false;
    rig.Play();
    rig.h.Step(60);
    EXPECT_FLOAT_EQ(rig.runner->GetTransform().Position().z, 0);
}

struct TurnCase {
    const char* name;
    float deltaY;
    bool canRotate;
    float expectedYaw;
};

// Turns by a given amount and compares the yaw a few frames later. Euler angles are read back in
// the range from 0 to 360, which is why a turn of -45 is expected as 315.
class Turn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Turn, YawsInTheBodysFrameOnlyWhenSteeringIsOn) {
    const TurnCase& c = GetParam();
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.runner->canRotate = c.canRotate;
    rig.runner->Turn(c.deltaY);
    rig.h.Step(3);
    // The difference is wrapped to lie around zero, so a yaw of 359.9999 still counts as equal to
    // 0.
    EXPECT_NEAR(WrapDegrees(Yaw(rig.runner->GetTransform()) - c.expectedYaw + 180) - 180, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Turn,
                         ::testing::Values(TurnCase{"Right", 30, true, 30}, TurnCase{"Left", -45, true, 315},
                                           TurnCase{"Small", 0.2f, true, 0.2f},
                                           TurnCase{"SteeringOff", 30, false, 0}),
                         CaseName());

TEST(Tripping, AtLevelElevenHalvesTheSpeedAndRestoresItAfterTheDelay) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    // The bubble stage covers levels 10 to 19, so going from 12 to 11 changes no stage, and the
    // halved speed can be measured against the speed of the same stage.
    rig.SetLevel(12);  // the trip's level loss leaves it at 11, in the same stage
    rig.h.Step();
    const float stageSpeed = rig.runner->characterSpeed;

    rig.runner->Tripping(1);
    EXPECT_EQ(rig.runner->characterLevel, 11);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, stageSpeed / 2);
    // Either answer will do: the trigger is still set until the animator has consumed it, and
    // after that the state has changed.
    EXPECT_TRUE(rig.BodyAnimator(HeroType::HeroGhost).IsTriggerSet("Tripping") ||
                rig.BodyAnimator(HeroType::HeroGhost).IsInState("Trip"))
        << "the hidden ghost's animator takes the trip while the bubble is shown";

    // The two waits bracket the delay of one second: at 0.9 s the speed is still halved, at 1.1 s
    // it is back.
    rig.h.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, stageSpeed / 2);
    rig.h.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, stageSpeed);
}

// A Flash run at level 15, in the bubble stage, running.
class TripInTheBubbleStage : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Play();
        rig.SetLevel(15);
        rig.h.Step();
        ASSERT_EQ(rig.runner->levelPalier, 1);
    }
    // Built together with the fixture, before SetUp runs, so each test gets a fresh world.
    RunnerRig rig{HeroType::HeroFlash};
};

// Follows the speed through two overlapping trips. It goes from s to s / 2 and then to s / 4 at
// 0.5 s. The first trip alone would end at 1.0 s, but at 1.4 s the speed is still s / 4, so the
// second trip has replaced the pending restore. At 1.6 s it returns to the full s in one go, not
// to s / 2.
TEST_F(TripInTheBubbleStage, TwoTripsHalfASecondApartEndAtTheStageSpeedOnceTheLatestIsOver) {
    const float s = rig.runner->characterSpeed;
    rig.runner->Tripping(1);
    rig.h.StepSeconds(0.5f);
    rig.runner->Tripping(1);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, s / 4);
    rig.h.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, s / 4) << "the second trip is not over yet";
    rig.h.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, s);
    rig.h.StepSeconds(2);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, s) << "no later restore slows it again";
}

TEST_F(TripInTheBubbleStage, AStageChangeInsideTheWindowEndsAtTheNewStagesSpeed) {
    rig.runner->Tripping(1);
    rig.h.StepSeconds(0.3f);
    // The stage changes 0.3 s into the trip, while a restore is still pending. Had that restore
    // kept the old stage's speed, it would overwrite the new one at 1.0 s; the check comes at 1.3
    // s, when that moment has passed.
    rig.SetLevel(20);
    ASSERT_EQ(rig.runner->levelPalier, 2);
    // Read straight after the change: entering a stage sets its full speed at once, trip or no
    // trip.
    const float newStage = rig.runner->characterSpeed;
    EXPECT_NE(newStage, kBubbleSpeed);
    rig.h.StepSeconds(1);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, newStage) << "the new body runs at its own speed, not the old stage's";
}

TEST(Tripping, AStageChangeHalvesTheNewStagesSpeedAndRestoresIt) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.SetLevel(20);
    rig.h.Step();
    ASSERT_EQ(rig.runner->levelPalier, 2);

    // The loss takes level 20 to 19 and so back into the bubble stage. The stage change has to
    // come before the halving: in the other order it would overwrite the halved speed with the
    // full kBubbleSpeed.
    rig.runner->Tripping(1);
    EXPECT_EQ(rig.runner->levelPalier, 1);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, kBubbleSpeed / 2);
    rig.h.StepSeconds(1.05f);
    EXPECT_FLOAT_EQ(rig.runner->characterSpeed, kBubbleSpeed);
}

struct GroundCase {
    const char* name;
    HeroType hero;
    int level;
    bool kinematicOverWater;
};

// Moves the runner over the water and back and checks whether its body turns kinematic, which
// keeps it from falling. The cases vary the hero and the level: the IceGirl at 11 is held up and
// at 10 is not, while the Flash at 11 is not held up at all.
class GroundCheck : public ::testing::TestWithParam<GroundCase> {};

// The runner is carried over the "Death" water beyond z = 40.
TEST_P(GroundCheck, WaterGoingHeroesFromLevelElevenTurnKinematicOverDeath) {
    const GroundCase& c = GetParam();
    RunnerRig rig(c.hero);
    rig.Play();
    rig.SetLevel(c.level);
    rig.h.Step();
    // Placed directly at z = 50 instead of running there, so the result does not depend on speed
    // or on what lies along the track.
    rig.runner->GetTransform().SetPosition({0, 0.5f, 50});
    rig.h.Step(3);
    EXPECT_EQ(rig.runner->rbCharacter()->IsKinematic(), c.kinematicOverWater);

    rig.runner->GetTransform().SetPosition({0, 0.5f, 10});
    rig.h.Step(3);
    EXPECT_FALSE(rig.runner->rbCharacter()->IsKinematic()) << "back over ground the body is dynamic again";
}

INSTANTIATE_TEST_SUITE_P(Heroes, GroundCheck,
                         ::testing::Values(GroundCase{"IceGirlAt11", HeroType::HeroIceGirl, 11, true},
                                           GroundCase{"IceGirlAt10", HeroType::HeroIceGirl, 10, false},
                                           GroundCase{"SurferAt11", HeroType::HeroSilverSurfer, 11, true},
                                           GroundCase{"FlashAt11", HeroType::HeroFlash, 11, false}),
                         CaseName());

TEST(GroundCheck, TheSharkManDivesOverDeathAndLandsOverGround) {
    RunnerRig rig(HeroType::HeroSharkMan);
    rig.Play();
    rig.SetLevel(25);  // the shark's first form
    rig.h.Step();
    // The shark has no component type of its own here: its body carries a HeroHulk, which also
    // holds the diving code.
    auto& shark = *rig.Body(HeroType::HeroSharkMan).GetComponent<HeroHulk>();
    ASSERT_EQ(rig.runner->currentHero.Get(), &shark);
    // The capture starts after the setup, so only messages from the dive and the landing are
    // counted.
    LogCapture log;

    rig.runner->GetTransform().SetPosition({0, 0.5f, 50});
    // Long enough for the dive to finish, since its end position and the jet are checked, and long
    // enough for a second dive to be logged if the ground check started one on a later frame.
    rig.h.StepSeconds(1.2f);
    EXPECT_TRUE(rig.runner->rbCharacter()->IsKinematic());
    EXPECT_TRUE(shark.inTheWater);
    EXPECT_FLOAT_EQ(shark.GetTransform().LocalPosition().y, shark.yPos);
    EXPECT_TRUE(shark.waterJetFx->ActiveSelf()) << "the jet shows when the dive ends";
    EXPECT_NE(log.Text().find("Diving"), std::string::npos);
    // When the first and the last occurrence are at the same position, the text holds the word
    // exactly once.
    EXPECT_EQ(log.Text().find("Diving"), log.Text().rfind("Diving")) << "one dive however many frames";

    rig.runner->GetTransform().SetPosition({0, 0.5f, 10});
    rig.h.StepSeconds(1.2f);
    EXPECT_FALSE(rig.runner->rbCharacter()->IsKinematic());
    EXPECT_FALSE(shark.inTheWater);
    EXPECT_FLOAT_EQ(shark.GetTransform().LocalPosition().y, 0);
    EXPECT_FALSE(shark.waterJetFx->ActiveSelf());
    EXPECT_EQ(rig.h.Errors(), 0);
}

TEST(GroundCheck, ALandingDuringTheDiveStopsItWithoutTheJet) {
    RunnerRig rig(HeroType::HeroSharkMan);
    rig.Play();
    rig.SetLevel(25);
    rig.h.Step();
    auto& shark = *rig.Body(HeroType::HeroSharkMan).GetComponent<HeroHulk>();
    // Called directly with the runner left over ground, so the test decides when the dive starts
    // and when it is interrupted.
    shark.Dive();
    rig.h.StepSeconds(0.5f);
    shark.JumpOnGround();
    // Runs past the moment when the interrupted dive would have ended. If its completion were
    // still pending, the jet would come on here.
    rig.h.StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(shark.GetTransform().LocalPosition().y, 0);
    EXPECT_FALSE(shark.waterJetFx->ActiveSelf());
}

TEST(DeathContact, TheBubbleStopsAndDiesAndTheRunIsLost) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.SetLevel(10);
    rig.h.Step();
    ASSERT_TRUE(rig.runner->IsBubblecharacter());
    // A trigger just ahead of the runner, so the contact happens within a few frames. It is the
    // tag that makes it deadly, not the name.
    rig.AddBox("Spikes", rig.runner->GetTransform().Position() + Vec3(0, 0, 0.5f), {2, 2, 1}, "Death", true);
    rig.h.Step(3);
    EXPECT_FALSE(rig.runner->isMoving);
    EXPECT_TRUE(rig.runner->rbCharacter()->IsKinematic());
    EXPECT_EQ(rig.game->state(), States::Lose);
    EXPECT_TRUE(rig.bubble->Owner().GetComponent<Animator>()->IsInState("Die"));
}

TEST(DeathContact, AHeroDiesAndTheRunIsLost) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    // Level 25 shows the hero's own body, so this death goes through the hero's animator and not
    // the bubble's, as in the test before.
    rig.SetLevel(25);
    rig.h.Step();
    rig.AddBox("Spikes", rig.runner->GetTransform().Position() + Vec3(0, 0, 0.5f), {2, 2, 1}, "Death", true);
    rig.h.Step(3);
    EXPECT_EQ(rig.game->state(), States::Lose);
    EXPECT_TRUE(rig.BodyAnimator(HeroType::HeroFlash).IsInState("Die"));
    // Taken after the loss. Thirty more frames must not move the runner any further.
    const float z = rig.runner->GetTransform().Position().z;
    rig.h.Step(30);
    EXPECT_FLOAT_EQ(rig.runner->GetTransform().Position().z, z) << "the game left Playing";
}

TEST(StateHandler, WinningStopsAndFacesTheCameraAtTheRunnersHeight) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.h.Step(30);
    rig.game->SetState(States::Win);
    // No frame runs after SetState, so stopping and turning must both happen inside the state
    // change itself.
    EXPECT_FALSE(rig.runner->isMoving);
    const Vec3 camera = rig.cam->qzCamera->GetTransform().Position();
    const Vec3 at = rig.runner->GetTransform().Position();
    const Vec3 facing = rig.runner->GetTransform().Forward();
    // The height difference is left out, so the runner turns on the spot without tilting up to the
    // camera. Both vectors have length 1, and their dot product reaches 1 only when they point the
    // same way.
    const Vec3 wanted = glm::normalize(Vec3(camera.x - at.x, 0, camera.z - at.z));
    EXPECT_NEAR(glm::dot(facing, wanted), 1, 1e-4f);
    EXPECT_NEAR(facing.y, 0, 1e-4f);
}

// One contact: the hero and level the runner has, the tag it meets and the level it must end with.
// The level is what tells the reactions apart.
struct ContactCase {
    const char* name;
    HeroType hero;
    int level;
    const char* tag;
    bool doubleBooster;
    int expectedLevel;
};

class ContactDispatch : public ::testing::TestWithParam<ContactCase> {};

// A trigger of the given tag a little ahead of the runner, reached within a few steps.
TEST_P(ContactDispatch, ActsByTheTagOfTheEnteringCollider) {
    const ContactCase& c = GetParam();
    RunnerRig rig(c.hero);
    rig.Play();
    rig.SetLevel(c.level);
    rig.h.Step();
    // The booster flag is set on the player directly, so no store is needed. With it a pickup
    // worth one level gives two: 1 becomes 3 instead of 2.
    rig.player->getDouble = c.doubleBooster;
    SceneObject& pickup =
        rig.AddBox("Contact", rig.runner->GetTransform().Position() + Vec3(0, 0, 0.8f), {2, 2, 0.4f}, c.tag, true)
            .Owner();
    // The string_view makes this a comparison of characters; two const char pointers would be
    // compared by address. The other tags get a bare trigger with no component on it.
    if (std::string_view(c.tag) == "Collectable") pickup.AddComponent<Collectable>();
    rig.h.Step(20);
    EXPECT_EQ(rig.runner->characterLevel, c.expectedLevel);
    EXPECT_EQ(rig.h.Errors(), 0);
}

// For the same wall at level 25, the Hulk and the SharkMan break it and gain a level, ending at
// 26, while the Flash stays at 25. The untagged trigger shows that contact alone changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Tags, ContactDispatch,
    ::testing::Values(ContactCase{"Collectable", HeroType::HeroFlash, 1, "Collectable", false, 2},
                      ContactCase{"CollectableDoubled", HeroType::HeroFlash, 1, "Collectable", true, 3},
                      ContactCase{"BigWallFlash", HeroType::HeroFlash, 25, "BigWall", false, 25},
                      ContactCase{"BigWallHulk", HeroType::HeroHulk, 25, "BigWall", false, 26},
                      ContactCase{"BigWallSharkMan", HeroType::HeroSharkMan, 25, "BigWall", false, 26},
                      ContactCase{"Untagged", HeroType::HeroFlash, 5, "Untagged", false, 5}),
    CaseName());

TEST(WallBreak, PushesOnlyTheWallBricksWithABodyAFrameLater) {
    RunnerRig rig(HeroType::HeroHulk);
    rig.Play();
    rig.SetLevel(25);
    rig.h.Step();
    // Stops the runner so that it cannot run into the bricks and move them itself.
    rig.runner->isMoving = false;
    const Vec3 at = rig.runner->GetTransform().Position();
    // Makes a box two units ahead, with a body only if asked. The body starts kinematic, so a
    // brick that has been pushed can be told by the flag being cleared.
    const auto brick = [&](const std::string& name, float x, const std::string& tag, bool body) -> SceneObject& {
        SceneObject& object = rig.AddBox(name, at + Vec3(x, 1, 2), {0.5f, 0.5f, 0.5f}, tag, false).Owner();
        if (body) {
            RigidBody& rb = object.AddComponent<RigidBody>();
            rb.SetKinematic(true);
        }
        return object;
    };
    SceneObject& wallBrick = brick("Brick", 0, "Wall", true);
    SceneObject& untagged = brick("Stone", 1, "Untagged", true);
    // A wall piece without a body cannot be pushed. It is here to show that the break passes over
    // it without an error, which the last check confirms.
    brick("Fixed", -1, "Wall", false);
    auto& hulk = *rig.Body(HeroType::HeroHulk).GetComponent<HeroHulk>();

    hulk.ExplodeWall();
    EXPECT_EQ(rig.runner->characterLevel, 26) << "the level comes at once";
    EXPECT_TRUE(wallBrick.GetComponent<RigidBody>()->IsKinematic()) << "the push waits for a later frame";
    rig.h.Step(3);
    EXPECT_FALSE(wallBrick.GetComponent<RigidBody>()->IsKinematic());
    EXPECT_GT(glm::length(wallBrick.GetComponent<RigidBody>()->Velocity()), 0);
    EXPECT_TRUE(untagged.GetComponent<RigidBody>()->IsKinematic());
    EXPECT_EQ(rig.h.Errors(), 0);
}

TEST(Magnet, FlagsThePickupsWithinReachOnlyWhileOn) {
    RunnerRig rig(HeroType::HeroFlash);
    // Start() without Play() leaves the game in Home, where the runner does not move, so the
    // distances to the pickups stay as they are set here.
    rig.Start();
    // Pickups beside the start line; the magnet reaches 5 units.
    Gem& nearGem = rig.AddBox("NearGem", {3, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, "Gem", true).Owner().AddComponent<Gem>();
    Gem& farGem = rig.AddBox("FarGem", {8, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, "Gem", true).Owner().AddComponent<Gem>();
    Collectable& level =
        rig.AddBox("Level", {-4, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, "Collectable", true).Owner().AddComponent<Collectable>();
    // The pickups are in the world for two frames with the magnet off, so the flags seen later can
    // only come from switching it on.
    rig.h.Step(2);
    EXPECT_FALSE(nearGem.pulledByMagnet) << "the magnet is off";

    rig.player->magnetActive = true;
    rig.h.Step();
    // The near gem is 3 units away and the level pickup 4 on the other side, both inside the reach
    // of 5. The far gem at 8 is outside. Both kinds of pickup are pulled, not just gems.
    EXPECT_TRUE(nearGem.pulledByMagnet);
    EXPECT_TRUE(level.pulledByMagnet);
    EXPECT_FALSE(farGem.pulledByMagnet);
}

}  // namespace
}  // namespace evo::test
