#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace evo::test {
namespace {

// An angle read back in [0, 360) as one in [-180, 180).
float SignedDegrees(float degrees) { return WrapDegrees(degrees + 180.0f) - 180.0f; }

// A runner pushed forward by MovePosition every step over a floor of several
// boxes (seams at z = 0, 5, 10, 15), toward a wall whose near face is at z = 12.
struct RunCase {
    const char* name;
    Shape shape;
    Vec3 direction;  // unit
    float restHeight;
    bool slides;  // the move has a sideways part that carries on along the wall
};

class RunnerOnFloor : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunnerOnFloor, StaysOnTheFloorAndIsStoppedOrSlidByTheWall) {
    const RunCase& run = GetParam();
    PhysicsScene world;
    world.Floor(5);
    world.Box("Wall", {0, 1.5f, 12.5f}, {40, 3, 1});
    SceneObject& runner = world.Object("Runner", {0, run.restHeight + 0.05f, -2});
    runner.AddComponent<RigidBody>();
    PhysicsScene::AddShape(runner, run.shape);
    runner.AddComponent<StepMover>().step = run.direction * 0.15f;
    Transform& t = runner.GetTransform();

    world.Steps(60);  // past the seam at z = 0
    EXPECT_NEAR(t.Position().y, run.restHeight, 0.02f);
    EXPECT_GT(t.Position().z, 4.0f);

    world.Steps(120);
    EXPECT_NEAR(t.Position().y, run.restHeight, 0.02f);
    EXPECT_NEAR(t.Position().z, 11.5f, 0.02f);  // touching the wall, not in it
    if (run.slides) {
        EXPECT_GT(t.Position().x, 8.0f);
    } else {
        EXPECT_NEAR(t.Position().x, 0.0f, 0.01f);
    }
}

const float kDiagonal = std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(Shapes, RunnerOnFloor,
                         ::testing::Values(RunCase{"BoxHeadOn", Shape::Box, {0, 0, 1}, 0.5f, false},
                                           RunCase{"CapsuleHeadOn", Shape::Capsule, {0, 0, 1}, 1.0f, false},
                                           RunCase{"SphereHeadOn", Shape::Sphere, {0, 0, 1}, 0.5f, false},
                                           RunCase{"BoxGlancing", Shape::Box, {kDiagonal, 0, kDiagonal}, 0.5f, true},
                                           RunCase{"CapsuleGlancing", Shape::Capsule, {kDiagonal, 0, kDiagonal}, 1.0f,
                                               true}),
                         CaseName());

TEST(KinematicBody, IgnoresGravityAndKeepsItsHeightWhileMovedForward) {
    PhysicsScene world;
    SceneObject& runner = world.Object("Runner", {0, 2, 0});
    auto& body = runner.AddComponent<RigidBody>();
    runner.AddComponent<BoxCollider>();
    runner.AddComponent<StepMover>().step = {0, 0, 0.1f};
    Transform& t = runner.GetTransform();

    world.Steps(10);  // falls while dynamic
    const float fallen = t.Position().y;
    EXPECT_LT(fallen, 1.9f);

    body.SetKinematic(true);  // over deadly water
    EXPECT_EQ(body.Velocity(), Vec3(0));
    const float zBefore = t.Position().z;
    world.Steps(50);
    EXPECT_FLOAT_EQ(t.Position().y, fallen);
    EXPECT_NEAR(t.Position().z, zBefore + 5.0f, 1e-3f);
    body.AddForce({0, 100, 0}, ForceMode::Impulse);
    world.Steps(1);
    EXPECT_FLOAT_EQ(t.Position().y, fallen);

    body.SetKinematic(false);  // back over ground: falls again
    world.Steps(5);
    EXPECT_LT(t.Position().y, fallen - 0.01f);
}

TEST(KinematicBody, PushesADynamicBodyOutOfItsWay) {
    PhysicsScene world;
    world.Floor(2);
    SceneObject& pusher = world.Object("Pusher", {0, 0.5f, -3});
    pusher.AddComponent<RigidBody>().SetKinematic(true);
    pusher.AddComponent<BoxCollider>();
    pusher.AddComponent<StepMover>().step = {0, 0, 0.05f};
    SceneObject& crate = world.Object("Crate", {0, 0.5f, 0});
    crate.AddComponent<RigidBody>();
    crate.AddComponent<BoxCollider>();
    world.Steps(100);  // pusher at z = 1.95
    EXPECT_GT(crate.GetTransform().Position().z, 2.9f);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
}

// Something dropped onto the floor.
struct Drop {
    const char* name;
    Shape shape;
    Vec3 tiltDegrees;
    Vec3 spin;
    int stackHeight;  // dropped one above the other, each one unit tall
    float restHeight;  // of the lowest
    float tolerance;
};

class DroppedOnFloor : public ::testing::TestWithParam<Drop> {};

TEST_P(DroppedOnFloor, ComesToRestWithinBoundedSteps) {
    const Drop& drop = GetParam();
    PhysicsScene world;
    world.Floor(2);
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < drop.stackHeight; ++i) {
        SceneObject& o = world.Object("Brick" + std::to_string(i), {0, 2.0f + 1.5f * float(i), 0});
        o.GetTransform().SetEulerAngles(drop.tiltDegrees);
        auto& body = o.AddComponent<RigidBody>();
        body.SetAngularVelocity(drop.spin);
        PhysicsScene::AddShape(o, drop.shape);
        bodies.push_back(&body);
    }
    world.Steps(300);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 p = bodies[i]->GetTransform().Position();
        EXPECT_LT(glm::length(bodies[i]->Velocity()), 0.05f);
        EXPECT_TRUE(bodies[i]->IsSleeping());
        EXPECT_NEAR(p.y, drop.restHeight + float(i), drop.tolerance);  // on the floor or the one below, not in it
        EXPECT_LT(std::abs(p.x) + std::abs(p.z), 1.5f);  // settled, not thrown away
    }
    // Asleep means still: more steps change nothing.
    const Vec3 settled = bodies.back()->GetTransform().Position();
    world.Steps(50);
    EXPECT_EQ(bodies.back()->GetTransform().Position(), settled);
}

INSTANTIATE_TEST_SUITE_P(Drops, DroppedOnFloor,
                         ::testing::Values(Drop{"FlatBox", Shape::Box, {0, 0, 0}, {0, 0, 0}, 1, 0.5f, 0.01f},
                                           // Resting somewhere between flat and on a corner.
                                           Drop{"TiltedSpinningBox", Shape::Box, {20, 30, 15}, {3, 1, 2}, 1, 0.8f, 0.45f},
                                           Drop{"Sphere", Shape::Sphere, {0, 0, 0}, {0, 0, 0}, 1, 0.5f, 0.01f},
                                           Drop{"LyingCapsule", Shape::Capsule, {0, 0, 90}, {0, 0, 0}, 1, 0.5f, 0.01f},
                                           Drop{"StackOfFiveBoxes", Shape::Box, {0, 0, 0}, {0, 0, 0}, 5, 0.5f, 0.01f}),
                         CaseName());

TEST(SleepingBody, WakesWhenTheFloorUnderItGoes) {
    PhysicsScene world;
    auto& floor = world.Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    SceneObject& crate = world.Object("Crate", {0, 0.6f, 0});
    auto& body = crate.AddComponent<RigidBody>();
    crate.AddComponent<BoxCollider>();
    world.Steps(60);
    ASSERT_TRUE(body.IsSleeping());
    floor.SetEnabled(false);
    world.Steps(20);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_LT(crate.GetTransform().Position().y, 0.3f);
}

TEST(Constraints, FrozenAxesAreNotMovedOrTurnedBySimulation) {
    PhysicsScene world;
    SceneObject& o = world.Object("Runner", {0, 3, 0});
    auto& body = o.AddComponent<RigidBody>();
    o.AddComponent<BoxCollider>();
    body.SetFreezeRotation({true, false, true});
    body.SetFreezePosition({false, true, false});
    body.SetAngularVelocity({2, 3, 4});
    body.SetVelocity({1, 5, 0});
    world.Steps(20);
    const Vec3 euler = o.GetTransform().EulerAngles();
    EXPECT_NEAR(SignedDegrees(euler.x), 0.0f, 1e-3f);
    EXPECT_NEAR(SignedDegrees(euler.z), 0.0f, 1e-3f);
    EXPECT_GT(std::abs(SignedDegrees(euler.y)), 10.0f);  // free to yaw
    EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 3.0f);  // gravity cannot pull it down
    EXPECT_GT(o.GetTransform().Position().x, 0.3f);
    // An explicit turn still applies.
    body.MoveRotation(AngleAxis(30, kRight));
    world.Steps(1);
    EXPECT_NEAR(o.GetTransform().EulerAngles().x, 30.0f, 1e-2f);
}

TEST(PhysicsAwareMoves, TurnsAskedBetweenStepsAddUp) {
    PhysicsScene world;
    SceneObject& o = world.Object("Runner", {0, 0, 0});
    auto& body = o.AddComponent<RigidBody>();
    body.SetUseGravity(false);
    // Two drag turns in frames without a fixed step between them.
    body.MoveRotation(body.Rotation() * AngleAxis(10, kUp));
    body.MoveRotation(body.Rotation() * AngleAxis(15, kUp));
    EXPECT_NEAR(o.GetTransform().EulerAngles().y, 0.0f, 1e-3f);  // applied in the step, not at once
    world.Steps(1);
    EXPECT_NEAR(o.GetTransform().EulerAngles().y, 25.0f, 1e-3f);
}

// Three floating crates in a row, the last two overlapping: pushing those apart
// drives the middle one into the first, which met nothing at first and must be
// looked at again within the same step.
TEST(SeparatedBodies, ABodyPushedIntoOneThatWasClearIsSeparatedInTheSameStep) {
    PhysicsScene world;
    SceneObject* crates[3] = {};
    const float xs[3] = {0, 1.05f, 1.9f};
    for (int i = 0; i < 3; ++i) {
        crates[i] = &world.Object("Crate" + std::to_string(i), {xs[i], 5, 0});
        crates[i]->AddComponent<RigidBody>().SetUseGravity(false);
        crates[i]->AddComponent<BoxCollider>();
    }
    world.Steps(1);
    const float firstGap = crates[1]->GetTransform().Position().x - crates[0]->GetTransform().Position().x - 1;
    const float secondGap = crates[2]->GetTransform().Position().x - crates[1]->GetTransform().Position().x - 1;
    EXPECT_LT(crates[1]->GetTransform().Position().x, xs[1]);  // pushed back
    // The push drives the middle crate 0.025 into the first; the second pass over
    // the pairs takes at least half of that away (two passes leave some to the next step).
    EXPECT_GT(firstGap, -0.0125f);
    EXPECT_GT(secondGap, -0.0125f);
}

}  // namespace
}  // namespace evo::test
