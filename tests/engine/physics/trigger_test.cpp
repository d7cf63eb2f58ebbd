#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/physics_fixture.h"

namespace evo::test {
namespace {

using Names = std::vector<std::string>;

// A runner crossing a gate trigger at z = 0, from z = -3, 0.1 per step.
struct Crossing {
    const char* name;
    bool kinematic;         // else dynamic without gravity
    bool colliderOnChild;   // the runner's collider sits on a child of the body's object
    bool runnerIsTrigger;   // trigger against trigger, one side with a body
};

class TriggerCrossing : public ::testing::TestWithParam<Crossing> {
protected:
    void SetUp() override {
        const Crossing& c = GetParam();
        runner = &world.Object("Runner", {0, 0, -3});
        auto& body = runner->AddComponent<RigidBody>();
        body.SetKinematic(c.kinematic);
        body.SetUseGravity(false);
        runnerLog = &runner->AddComponent<TriggerLog>();
        mover = &runner->AddComponent<StepMover>();
        SceneObject& carrier = c.colliderOnChild ? world.Object("RunnerBody", {0, 0, -3}, runner) : *runner;
        runnerCollider = &carrier.AddComponent<BoxCollider>();
        runnerCollider->SetTrigger(c.runnerIsTrigger);
        if (c.colliderOnChild) childLog = &carrier.AddComponent<TriggerLog>();
        gate = &world.Box("Gate", {0, 0, 0}, {4, 2, 0.5f});
        gate->SetTrigger(true);
        gateLog = &gate->Owner().AddComponent<TriggerLog>();
        mover->step = {0, 0, 0.1f};
    }
    const std::string& CarrierName() const { return runnerCollider->Owner().Name(); }

    PhysicsScene world;
    SceneObject* runner = nullptr;
    BoxCollider* runnerCollider = nullptr;
    BoxCollider* gate = nullptr;
    StepMover* mover = nullptr;
    TriggerLog* runnerLog = nullptr;
    TriggerLog* childLog = nullptr;
    TriggerLog* gateLog = nullptr;
};

TEST_P(TriggerCrossing, FiresOncePerEntryOnBothSides) {
    world.Steps(20);  // runner at z = -1.1, short of the gate
    EXPECT_EQ(gateLog->entered, Names{});
    world.Steps(10);  // z = -0.1, inside for several steps
    EXPECT_EQ(gateLog->entered, Names{CarrierName()});
    EXPECT_EQ(runnerLog->entered, Names{"Gate"});
    if (childLog != nullptr) {
        EXPECT_EQ(childLog->entered, Names{"Gate"});
    }
    world.Steps(50);  // through and away
    EXPECT_EQ(gateLog->entered.size(), 1u);
    EXPECT_EQ(runnerLog->entered.size(), 1u);
    EXPECT_EQ(world.scene.UncaughtErrorCount(), 0);
}

TEST_P(TriggerCrossing, ComingBackAfterLeavingIsANewEntry) {
    world.Steps(70);  // through, now at z around 3.9
    mover->step = {0, 0, -0.1f};
    world.Steps(80);  // back through to z around -4
    EXPECT_EQ(gateLog->entered, (Names{CarrierName(), CarrierName()}));
    EXPECT_EQ(runnerLog->entered, (Names{"Gate", "Gate"}));
}

TEST_P(TriggerCrossing, ADisabledColliderTakesNoPartAndReenablingInsideIsAnEntry) {
    gate->SetEnabled(false);
    world.Steps(32);  // runner centre at z around 0.1, inside the gate's volume
    EXPECT_TRUE(gateLog->entered.empty());
    EXPECT_TRUE(runnerLog->entered.empty());
    mover->step = {0, 0, 0};
    gate->SetEnabled(true);
    world.Steps(3);
    EXPECT_EQ(runnerLog->entered, Names{"Gate"});
    // Deactivating the runner's object is an exit; coming back inside enters again.
    runner->SetActive(false);
    world.Steps(3);
    runner->SetActive(true);
    world.Steps(3);
    EXPECT_EQ(gateLog->entered, (Names{CarrierName(), CarrierName()}));
}

INSTANTIATE_TEST_SUITE_P(Arrangements, TriggerCrossing,
                         ::testing::Values(Crossing{"DynamicSolidRunner", false, false, false},
                                           Crossing{"KinematicSolidRunner", true, false, false},
                                           Crossing{"DynamicTriggerRunner", false, false, true},
                                           Crossing{"ColliderOnChildOfBody", false, true, true},
                                           Crossing{"KinematicColliderOnChild", true, true, false}),
                         CaseName());

TEST(Triggers, PairsNeedATriggerAndABodyAndNeverJoinOneBody) {
    PhysicsScene world;
    // Static trigger over a static solid: no body, no contact.
    world.Box("StaticTrigger", {0, 0, 0}, {1, 1, 1}).SetTrigger(true);
    auto& staticLog = world.Box("StaticSolid", {0, 0, 0}, {1, 1, 1}).Owner().AddComponent<TriggerLog>();
    // A body whose own trigger overlaps its own solid collider.
    SceneObject& body = world.Object("Body", {5, 0, 0});
    body.AddComponent<RigidBody>().SetUseGravity(false);
    auto& bodyLog = body.AddComponent<TriggerLog>();
    body.AddComponent<BoxCollider>();
    world.Box("OwnTrigger", {5, 0, 0}, {1, 1, 1}, &body).SetTrigger(true);
    // Two solids, one with a body: blocking, not a trigger contact.
    SceneObject& solid = world.Object("SolidBody", {10, 0, 0});
    solid.AddComponent<RigidBody>().SetKinematic(true);
    auto& solidLog = solid.AddComponent<TriggerLog>();
    solid.AddComponent<BoxCollider>();
    world.Box("Wall", {10.5f, 0, 0}, {1, 1, 1});
    world.Steps(5);
    EXPECT_TRUE(staticLog.entered.empty());
    EXPECT_TRUE(bodyLog.entered.empty());
    EXPECT_TRUE(solidLog.entered.empty());
}

TEST(Triggers, ABodyRestingOnASurfaceTouchesItOnce) {
    PhysicsScene world;
    auto& deadly = world.Box("Death", {0, -0.5f, 0}, {10, 1, 10});
    auto& surfaceLog = deadly.Owner().AddComponent<TriggerLog>();
    SceneObject& runner = world.Object("Runner", {0, 0.6f, 0});
    runner.AddComponent<RigidBody>();
    runner.AddComponent<BoxCollider>();
    world.Box("Sensor", {0, 0.6f, 0}, {1, 1, 1}, &runner).SetTrigger(true);
    world.Steps(100);  // lands, rests, sleeps
    EXPECT_EQ(surfaceLog.entered, Names{"Sensor"});
}

// Which side destroys its own object inside its trigger callback.
class DestroyedInOwnCallback : public ::testing::TestWithParam<bool> {};

TEST_P(DestroyedInOwnCallback, BothSidesHearOnceAndTheColliderLeavesTheWorld) {
    const bool gateDestroys = GetParam();
    PhysicsScene world;
    SceneObject& runner = world.Object("Runner", {0, 0, -2});
    runner.AddComponent<RigidBody>().SetKinematic(true);
    runner.AddComponent<BoxCollider>();
    auto& runnerLog = runner.AddComponent<TriggerLog>();
    runner.AddComponent<StepMover>().step = {0, 0, 0.1f};
    auto& gate = world.Box("Gem", {0, 0, 0}, {1, 1, 1});
    gate.SetTrigger(true);
    auto& gateLog = gate.Owner().AddComponent<TriggerLog>();
    Names journal;
    runnerLog.journal = &journal;
    gateLog.journal = &journal;
    (gateDestroys ? gateLog : runnerLog).destroySelf = true;
    const std::size_t before = world.world.ColliderCount();

    world.Steps(15);
    EXPECT_EQ(world.world.ColliderCount(), before - 1);
    const std::string gone = gateDestroys ? "Gem" : "Runner";
    EXPECT_EQ(world.scene.Find(gone), nullptr);
    world.Steps(30);
    EXPECT_EQ(world.scene.UncaughtErrorCount(), 0);
    // Nothing of the destroyed side is left to hit.
    RaycastHit hit;
    EXPECT_FALSE(world.world.Raycast({0, 5, gateDestroys ? 0.0f : -0.5f}, {0, -1, 0}, 10, hit) &&
                 hit.collider->Owner().Name() == gone);
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (Names{"Gem<-Runner", "Runner<-Gem"}));
}

INSTANTIATE_TEST_SUITE_P(Sides, DestroyedInOwnCallback, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& row) { return std::string(row.param ? "Gate" : "Runner"); });

}  // namespace
}  // namespace evo::test
