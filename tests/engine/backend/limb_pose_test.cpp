/*
 * Checks the limb poses on two levels. The LimbPose tests call PoseKindOf and PoseAt directly,
 * with no scene. The PoseOverrides tests use PosedBody, a small hierarchy with an animator: a test
 * sets a parameter, Step ticks the scene and then updates the overrides, and Drawn tells where an
 * object would appear. Comparing that with the transform's own position shows the effect of the
 * pose.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/anim/animator.h"
#include "engine/backend/gles3/limb_pose.h"
#include "engine/backend/gles3/pose_overrides.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace evo {
namespace {

// The transition from * leads to Die without naming a source state, so the Die test need not set
// Moving first.
constexpr const char* kController = R"({
  "type": "AnimatorController",
  "parameters": [ { "name": "Moving", "type": "Bool" }, { "name": "Die", "type": "Trigger" } ],
  "states": [ { "name": "Idle" }, { "name": "Moving", "length": 0.5 }, { "name": "Die", "loop": false } ],
  "transitions": [ { "from": "Idle", "to": "Moving", "conditions": [ { "parameter": "Moving", "mode": "If" } ] },
                   { "from": "*", "to": "Die", "conditions": [ { "parameter": "Die", "mode": "If" } ] } ]
})";

bool SamePose(const BodyPose& a, const BodyPose& b) {
    for (std::size_t i = 0; i < kLimbCount; ++i) {
        if (glm::length(a.limbs[i].rotation - b.limbs[i].rotation) > 1e-3f) return false;
        if (glm::length(a.limbs[i].translation - b.limbs[i].translation) > 1e-4f) return false;
    }
    return true;
}

TEST(LimbPose, EveryStateTheGameNamesHasItsOwnMotion) {
    struct Case {
        const char* state;
        PoseKind kind;
    };
    const Case cases[] = {
        {"Idle", PoseKind::Idle}, {"Start", PoseKind::Idle}, {"Moving", PoseKind::Run}, {"Run", PoseKind::Run},
        {"Swim", PoseKind::Swim}, {"Swimming", PoseKind::Swim}, {"Land", PoseKind::Land}, {"Fly", PoseKind::Fly},
        {"Fire", PoseKind::Fire}, {"Tripping", PoseKind::Tripping}, {"Dancing", PoseKind::Dancing},
        {"Die", PoseKind::Die}, {"Punching", PoseKind::Punching}, {"Dash", PoseKind::Dash},
        {"PunchCharge", PoseKind::PunchCharge}, {"StartCast", PoseKind::StartCast}, {"EndCast", PoseKind::EndCast},
        {"Attack", PoseKind::Attack}, {"TakeHit", PoseKind::TakeHit}, {"SomethingNew", PoseKind::Idle},
    };
    const BodyPose idle = PoseAt(PoseKind::Idle, 0.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(PoseKindOf(c.state), c.kind);
        // Each family moves the limbs somewhere in its clip, differently from idle.
        if (c.kind == PoseKind::Idle) continue;
        // One of the four times is enough: a motion may cross the idle pose at some moment, so a
        // single sample could match by chance.
        bool differs = false;
        for (float t : {0.15f, 0.3f, 0.5f, 0.75f}) differs |= !SamePose(PoseAt(c.kind, t), idle);
        EXPECT_TRUE(differs);
    }
}

TEST(LimbPose, RunSwingsTheLegsAgainstEachOtherAndOneShotsHoldTheirEnd) {
    const BodyPose run = PoseAt(PoseKind::Run, 0.25f);
    EXPECT_GT(run[Limb::LegL].rotation.x, 20);
    EXPECT_FLOAT_EQ(run[Limb::LegR].rotation.x, -run[Limb::LegL].rotation.x);
    // Run repeats with a period of 1, so 1.25 gives the pose of 0.25.
    EXPECT_TRUE(SamePose(PoseAt(PoseKind::Run, 0.25f), PoseAt(PoseKind::Run, 1.25f)));
    // A death does not stand back up when its time runs on.
    EXPECT_TRUE(SamePose(PoseAt(PoseKind::Die, 1), PoseAt(PoseKind::Die, 7.5f)));
    EXPECT_LT(PoseAt(PoseKind::Die, 1)[Limb::Body].rotation.x, -80);
}

// Later members use earlier ones, so their order matters: the scene comes before the objects, each
// parent before its child. The controller is declared ahead of the scene and so is destroyed after
// it, as the animator is given a raw pointer to it.
struct PosedBody {
    std::unique_ptr<AnimatorController> controller = AnimatorController::FromJson("Anims/Body", kController);
    Scene scene;
    AnimatorSystem& animators = scene.AddSystem<AnimatorSystem>();
    SceneObject& body = scene.CreateObject("Hero");
    Animator& animator = body.AddComponent<Animator>();
    SceneObject& torso = scene.CreateObject("Body", &body);
    SceneObject& head = scene.CreateObject("Head", &torso);
    SceneObject& leg = scene.CreateObject("LegL", &body);
    SceneObject& foot = scene.CreateObject("Foot", &leg);
    PoseOverrides poses;

    PosedBody() {
        animator.SetController(controller.get());
        body.GetTransform().SetPosition({3, 0, 5});
        torso.GetTransform().SetLocalPosition({0, 1, 0});
        head.GetTransform().SetLocalPosition({0, 0.6f, 0});
        leg.GetTransform().SetLocalPosition({-0.2f, 0.8f, 0});
        foot.GetTransform().SetLocalPosition({0, -0.7f, 0});
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(1 / 60.f);
        // Updated once after the last tick, so the overrides reflect the animators' final state.
        poses.Update(animators);
    }
    Vec3 Drawn(const SceneObject& o) const {
        // The change is applied to the world position, with w = 1 so that its translation counts.
        // Null means that the object is drawn where the scene has it.
        const Mat4* change = poses.ChangeFor(o);
        const Vec3 at = o.GetTransform().Position();
        return change ? Vec3(*change * Vec4(at, 1)) : at;
    }
};

TEST(PoseOverrides, LimbsMoveWhereTheStatePutsThemAndTheSceneIsUntouched) {
    PosedBody f;
    f.animator.SetBool("Moving", true);
    f.Step(8);
    ASSERT_EQ(f.animator.CurrentStateName(), "Moving");
    const Vec3 footInScene = f.foot.GetTransform().Position();
    // Body, Head and LegL count as limbs. Foot does not, yet it is drawn with the leg it hangs
    // from.
    EXPECT_EQ(f.poses.LimbCount(), 3u);
    // The foot hangs below its hip, which swings: it is drawn off its scene place,
    // at the same distance from the hip.
    const Vec3 hip = f.leg.GetTransform().Position();
    EXPECT_GT(glm::length(f.Drawn(f.foot) - footInScene), 0.05f);
    // 0.7 is the foot's offset below the leg; a rotation about the hip keeps that length.
    EXPECT_NEAR(glm::length(f.Drawn(f.foot) - hip), 0.7f, 1e-4f);
    EXPECT_EQ(f.foot.GetTransform().Position(), footInScene);
    // Nothing outside a limb moves.
    EXPECT_EQ(f.poses.ChangeFor(f.body), nullptr);
}

TEST(PoseOverrides, AHeadFollowsItsPosedBody) {
    PosedBody f;
    f.animator.SetTrigger("Die");
    // Ninety frames make 1.5 s, time for the fall to get well under way before the head is
    // measured.
    f.Step(90);
    ASSERT_EQ(f.animator.CurrentStateName(), "Die");
    // The body falls back: its head, above it in the scene, is drawn low behind it.
    const Vec3 head = f.Drawn(f.head);
    EXPECT_LT(head.y, f.head.GetTransform().Position().y - 0.5f);
    EXPECT_LT(head.z, f.head.GetTransform().Position().z - 0.3f);
}

TEST(PoseOverrides, PlaybackSpeedScalesThePhaseAndZeroFreezesIt) {
    PosedBody slow, fast;
    for (PosedBody* f : {&slow, &fast}) f->animator.SetBool("Moving", true);
    fast.animator.SetSpeed(2);
    slow.Step(1);
    fast.Step(1);  // both enter Moving on their first frame
    // Slow plays 10 frames at speed 1 and fast 5 frames at speed 2: both advance by 10/60 s of the
    // clip, so the feet must be displaced equally.
    slow.Step(10);
    fast.Step(5);
    EXPECT_NEAR(glm::length(slow.Drawn(slow.foot) - slow.foot.GetTransform().Position()),
                glm::length(fast.Drawn(fast.foot) - fast.foot.GetTransform().Position()), 1e-4f);

    fast.animator.SetSpeed(0);
    const Vec3 frozen = fast.Drawn(fast.foot);
    fast.Step(13);
    EXPECT_LT(glm::length(fast.Drawn(fast.foot) - frozen), 1e-5f);
}

}  // namespace
}  // namespace evo
