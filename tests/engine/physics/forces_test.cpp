#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace evo::test {
namespace {

// A body at rest at (distance, 0, 0), no gravity, one explosion at the origin,
// then one 0.02 s step: the velocity it leaves with.
struct Blast {
    const char* name;
    float distance;
    float radius;
    float upwards;
    ForceMode mode;
    float mass;
    Vec3 velocity;
};

class ExplosionForce : public ::testing::TestWithParam<Blast> {};

TEST_P(ExplosionForce, PushesByModeLiftsAndFadesToNothingAtTheRadius) {
    const Blast& blast = GetParam();
    PhysicsScene world;
    world.world.SetGravity({0, 0, 0});
    SceneObject& brick = world.Object("Brick", {blast.distance, 0, 0});
    auto& body = brick.AddComponent<RigidBody>();
    body.SetMass(blast.mass);
    brick.AddComponent<BoxCollider>();
    body.AddExplosionForce(10, {0, 0, 0}, blast.radius, blast.upwards, blast.mode);
    world.Steps(1);
    const Vec3 v = body.Velocity();
    EXPECT_NEAR(v.x, blast.velocity.x, 1e-3f);
    EXPECT_NEAR(v.y, blast.velocity.y, 1e-3f);
    EXPECT_NEAR(v.z, blast.velocity.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Blasts, ExplosionForce,
    ::testing::Values(
        // Half way to the radius: half strength, all of it at once.
        Blast{"ImpulseHalfWay", 2, 4, 0, ForceMode::Impulse, 1, {5, 0, 0}},
        // The same push as a force is spread over the step.
        Blast{"ContinuousForceHalfWay", 2, 4, 0, ForceMode::Force, 1, {0.1f, 0, 0}},
        Blast{"ImpulseOnHeavierBody", 2, 4, 0, ForceMode::Impulse, 2, {2.5f, 0, 0}},
        Blast{"VelocityChangeIgnoresMass", 2, 4, 0, ForceMode::VelocityChange, 2, {5, 0, 0}},
        // Seen from 1 below the centre: the direction (2, 1, 0) / sqrt(5), strength 5.
        Blast{"UpwardModifierLifts", 2, 4, 1, ForceMode::Impulse, 1, {4.4721f, 2.2361f, 0}},
        Blast{"NothingAtTheRadius", 4, 4, 0, ForceMode::Impulse, 1, {0, 0, 0}},
        Blast{"NothingBeyondTheRadius", 6, 4, 1, ForceMode::Impulse, 1, {0, 0, 0}},
        Blast{"RadiusZeroIsFullStrengthEverywhere", 6, 0, 0, ForceMode::Impulse, 1, {10, 0, 0}}),
    CaseName());

TEST(AddForce, ForcesAddUpInOneStepAndAreUsedOnlyOnce) {
    PhysicsScene world;
    world.world.SetGravity({0, 0, 0});
    SceneObject& o = world.Object("Boss", {0, 0, 0});
    auto& body = o.AddComponent<RigidBody>();
    body.SetMass(4);
    body.AddForce({0, 0, 8}, ForceMode::Impulse);        // +2 m/s
    body.AddForce({0, 3, 0}, ForceMode::VelocityChange);  // +3 m/s
    body.AddForce({0, 0, 200}, ForceMode::Force);        // 50 m/s^2 for 0.02 s: +1 m/s
    body.AddForce({10, 0, 0}, ForceMode::Acceleration);  // +0.2 m/s
    world.Steps(1);
    EXPECT_NEAR(body.Velocity().x, 0.2f, 1e-4f);
    EXPECT_NEAR(body.Velocity().y, 3.0f, 1e-4f);
    EXPECT_NEAR(body.Velocity().z, 3.0f, 1e-4f);
    world.Steps(10);  // no drag, no gravity: it keeps that velocity and no more
    EXPECT_NEAR(body.Velocity().z, 3.0f, 1e-4f);
    EXPECT_NEAR(o.GetTransform().Position().z, 3.0f * 0.22f, 1e-3f);
}

TEST(AddForce, AKnockedAwayBodyFliesFallsAndLandsOnTheFloor) {
    PhysicsScene world;
    world.Floor(6);
    SceneObject& boss = world.Object("Boss", {0, 1, 0});
    auto& body = boss.AddComponent<RigidBody>();
    auto& collider = boss.AddComponent<CapsuleCollider>();
    collider.SetHeight(2);
    world.Steps(20);
    body.AddForce({0, 3, 8}, ForceMode::Impulse);
    world.Steps(10);
    EXPECT_GT(boss.GetTransform().Position().y, 1.1f);  // in the air
    world.Steps(200);
    const Vec3 p = boss.GetTransform().Position();
    EXPECT_NEAR(p.y, 1.0f, 0.02f);  // landed, standing on the floor
    EXPECT_GT(p.z, 2.0f);           // carried forward, then stopped by friction
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
}

}  // namespace
}  // namespace evo::test
