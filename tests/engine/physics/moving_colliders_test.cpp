#include <gtest/gtest.h>

#include <functional>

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

// A body that does not move does not look for triggers itself: a trigger drifting
// onto a hovering one must find it, however far the other bodies are.
TEST(MovingTriggers, ATriggerDriftingOntoABodyAtRestEntersIt) {
    PhysicsScene w;
    TriggerLog* logs[2] = {};
    for (int i = 0; i < 2; ++i) {
        SceneObject& hovering = w.Object("Hovering" + std::to_string(i), {i == 0 ? 0.0f : -60.0f, 2, 0});
        hovering.AddComponent<RigidBody>().SetUseGravity(false);
        hovering.AddComponent<BoxCollider>();
        logs[i] = &hovering.AddComponent<TriggerLog>();
    }
    BoxCollider& pickup = w.Box("Pickup", {0, 2, -3}, {1, 1, 1});
    pickup.SetTrigger(true);
    pickup.Owner().AddComponent<Drifter>().step = {0, 0, 0.1f};
    w.Steps(15);  // still short of the first body
    EXPECT_EQ(logs[0]->entered, Names{});
    w.Steps(15);
    EXPECT_EQ(logs[0]->entered, Names{"Pickup"});
    EXPECT_EQ(logs[1]->entered, Names{});
}

// A collider whose settings change where it stands is seen anew: each case starts
// clear of a still kinematic body (or, solid, pairless with it) and is then changed
// so that it meets it.
struct SettingChange {
    const char* name;
    std::function<Collider&(SceneObject&)> make;
    std::function<void(Collider&)> change;
};

class ChangedSettings : public ::testing::TestWithParam<SettingChange> {};

TEST_P(ChangedSettings, AreTakenUpWithoutAMove) {
    MovingTriggers w;
    SceneObject& o = w.Object("Changed", {1.4f, 0, 0});
    Collider& collider = GetParam().make(o);
    TriggerLog& log = o.AddComponent<TriggerLog>();
    w.Steps(5);
    EXPECT_EQ(log.entered, Names{});
    GetParam().change(collider);
    w.Steps(1);
    EXPECT_EQ(log.entered, Names{"Runner"});
}

Collider& TriggerBox(SceneObject& o) {
    auto& box = o.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    return box;
}

Collider& TriggerCapsule(SceneObject& o, CapsuleDirection direction, float height) {
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.SetTrigger(true);
    capsule.SetRadius(0.3f);
    capsule.SetDirection(direction);
    capsule.SetHeight(height);
    return capsule;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ChangedSettings,
    ::testing::Values(
        SettingChange{"BoxGrown", TriggerBox, [](Collider& c) { static_cast<BoxCollider&>(c).SetSize({3, 1, 1}); }},
        SettingChange{"CentreMoved", TriggerBox, [](Collider& c) { c.SetCenter({-1, 0, 0}); }},
        SettingChange{"SolidMadeATrigger",
                      [](SceneObject& o) -> Collider& {
                          o.GetTransform().SetPosition({0.9f, 0, 0});
                          return o.AddComponent<BoxCollider>();
                      },
                      [](Collider& c) { c.SetTrigger(true); }},
        SettingChange{"SphereGrown",
                      [](SceneObject& o) -> Collider& {
                          auto& sphere = o.AddComponent<SphereCollider>();
                          sphere.SetTrigger(true);
                          return sphere;
                      },
                      [](Collider& c) { static_cast<SphereCollider&>(c).SetRadius(1.2f); }},
        SettingChange{"CapsuleLaidDown",
                      [](SceneObject& o) -> Collider& { return TriggerCapsule(o, CapsuleDirection::Y, 2); },
                      [](Collider& c) { static_cast<CapsuleCollider&>(c).SetDirection(CapsuleDirection::X); }},
        SettingChange{"CapsuleLengthened",
                      [](SceneObject& o) -> Collider& { return TriggerCapsule(o, CapsuleDirection::X, 0.8f); },
                      [](Collider& c) { static_cast<CapsuleCollider&>(c).SetHeight(2.4f); }}),
    CaseName());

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
