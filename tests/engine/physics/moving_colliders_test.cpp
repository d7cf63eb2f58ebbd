#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace evo::test {
namespace {

using Names = std::vector<std::string>;

// Turns its object about the up axis every fixed step (a spinning pickup).
class Spinner : public Script {
    EVO_TYPE(Spinner)

public:
    float degreesPerStep = 7;
    void OnFixedStep() override {
        Transform& t = GetTransform();
        t.SetRotation(AngleAxis(degreesPerStep, {0, 1, 0}) * t.Rotation());
    }
};

// Moves its object by `step` every fixed step (a floating pickup, no body).
class Drifter : public Script {
    EVO_TYPE(Drifter)

public:
    Vec3 step{0, 0, 0};
    void OnFixedStep() override { GetTransform().Translate(step); }
};

// A body resting where spinning and drifting triggers pass.
struct MovingTriggers : PhysicsScene {
    SceneObject& runner = Object("Runner", {0, 0, 0});
    TriggerLog& runnerLog = runner.AddComponent<TriggerLog>();

    MovingTriggers() {
        auto& body = runner.AddComponent<RigidBody>();
        body.SetKinematic(true);
        runner.AddComponent<BoxCollider>();
    }
    // A trigger box on a new object with a log.
    TriggerLog& Trigger(const std::string& name, const Vec3& position, const Vec3& size) {
        BoxCollider& box = Box(name, position, size);
        box.SetTrigger(true);
        return box.Owner().AddComponent<TriggerLog>();
    }
};

TEST(MovingTriggers, ASpinningTriggerAroundABodyEntersOnce) {
    MovingTriggers w;
    TriggerLog& pickup = w.Trigger("Pickup", {0, 0, 0}, {1.5f, 1, 0.4f});
    pickup.Owner().AddComponent<Spinner>();
    w.Steps(200);
    EXPECT_EQ(pickup.entered, Names{"Runner"});
    EXPECT_EQ(w.runnerLog.entered, Names{"Pickup"});
}

TEST(MovingTriggers, ADriftingTriggerEntersOncePerPassAndTheRestAreUntouched) {
    MovingTriggers w;
    TriggerLog& pickup = w.Trigger("Pickup", {0, 0, -3}, {1, 1, 1});
    auto& drifter = pickup.Owner().AddComponent<Drifter>();
    drifter.step = {0, 0, 0.1f};
    // Many still triggers far away, so the grid holds more than the one that moves.
    for (int i = 0; i < 50; ++i) w.Trigger("Far" + std::to_string(i), {20.0f + float(i % 10) * 3, 0, float(i / 10) * 3}, {1, 1, 1});
    w.Steps(60);  // from z = -3 to 3: through the runner once
    EXPECT_EQ(pickup.entered, Names{"Runner"});
    drifter.step = {0, 0, -0.1f};
    w.Steps(60);  // and back through it: a second entry
    EXPECT_EQ(pickup.entered, (Names{"Runner", "Runner"}));
    EXPECT_EQ(w.runnerLog.entered, (Names{"Pickup", "Pickup"}));
}

TEST(MovingColliders, AKinematicPlatformRisingCarriesTheBodyOnIt) {
    PhysicsScene w;
    SceneObject& platform = w.Object("Platform", {0, -0.5f, 0});
    auto& lift = platform.AddComponent<RigidBody>();
    lift.SetKinematic(true);
    platform.AddComponent<BoxCollider>().SetSize({4, 1, 4});
    SceneObject& crate = w.Object("Crate", {0, 0.5f, 0});
    crate.AddComponent<RigidBody>();
    crate.AddComponent<BoxCollider>();
    w.Steps(40);  // settles and falls asleep on the platform
    const float restingY = crate.GetTransform().Position().y;
    EXPECT_NEAR(restingY, 0.5f, 0.05f);
    for (int i = 0; i < 50; ++i) {
        lift.MovePosition(lift.Position() + Vec3{0, 0.02f, 0});
        w.Steps(1);
    }
    EXPECT_NEAR(crate.GetTransform().Position().y, restingY + 1.0f, 0.1f);
}

TEST(AttachedRigidBody, FollowsBodiesAndParentsAsTheyChange) {
    PhysicsScene w;
    SceneObject& holder = w.Object("Holder", {0, 0, 0});
    SceneObject& other = w.Object("Other", {5, 0, 0});
    BoxCollider& box = w.Box("Box", {0, 0, 0}, {1, 1, 1}, &holder);
    w.Steps(1);
    EXPECT_EQ(box.AttachedRigidBody(), nullptr);

    RigidBody& body = holder.AddComponent<RigidBody>();
    EXPECT_EQ(box.AttachedRigidBody(), &body);
    box.Owner().SetParent(&other);
    EXPECT_EQ(box.AttachedRigidBody(), nullptr);
    RigidBody& otherBody = other.AddComponent<RigidBody>();
    EXPECT_EQ(box.AttachedRigidBody(), &otherBody);
    // A body on the collider's own object comes before one above it.
    RigidBody& own = box.Owner().AddComponent<RigidBody>();
    EXPECT_EQ(box.AttachedRigidBody(), &own);
    w.scene.Destroy(own);
    EXPECT_EQ(box.AttachedRigidBody(), &otherBody);
    other.SetActive(false);
    other.SetActive(true);
    EXPECT_EQ(box.AttachedRigidBody(), &otherBody);
    box.Owner().SetParent(&holder);
    EXPECT_EQ(box.AttachedRigidBody(), &body);
    w.Steps(1);
    EXPECT_EQ(box.AttachedRigidBody(), &body);
}

TEST(AttachedRigidBody, AColliderMovedUnderABodyStartsMeetingTriggers) {
    PhysicsScene w;
    BoxCollider& gate = w.Box("Gate", {0, 0, 0}, {2, 2, 2});
    gate.SetTrigger(true);
    TriggerLog& gateLog = gate.Owner().AddComponent<TriggerLog>();
    SceneObject& carrier = w.Object("Carrier", {0, 0, 0});
    auto& carrierBody = carrier.AddComponent<RigidBody>();
    carrierBody.SetKinematic(true);
    BoxCollider& loose = w.Box("Loose", {0, 0, 0}, {1, 1, 1});
    w.Steps(2);
    EXPECT_EQ(gateLog.entered, Names{});  // no body: no pair
    loose.Owner().SetParent(&carrier);
    w.Steps(2);
    EXPECT_EQ(gateLog.entered, Names{"Loose"});
}

}  // namespace
}  // namespace evo::test
