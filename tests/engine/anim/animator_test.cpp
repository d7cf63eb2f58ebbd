// Animators stepped by the frame: parameters, transitions, triggers and speed.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

// A sixteenth of a second is exact in binary, so frame times add up without rounding: 8 frames are
// exactly 0.5 s, the length of Dash.
constexpr float kFrame = 1 / 16.f;

// A body: idle and running on "Moving", a dash on "Dash" that ends by exit time,
// death on "Die" from anywhere.
constexpr const char* kBody = R"({
  "type": "AnimatorController",
  "parameters": [
    { "name": "Moving", "type": "Bool" },
    { "name": "Start", "type": "Trigger" },
    { "name": "Dash", "type": "Trigger" },
    { "name": "Die", "type": "Trigger" }
  ],
  "states": [
    { "name": "Idle" },
    { "name": "Run", "speed": 2 },
    { "name": "Dash", "length": 0.5, "loop": false },
    { "name": "Die", "loop": false }
  ],
  "defaultState": "Idle",
  "transitions": [
    { "from": "Idle", "to": "Run", "conditions": [ { "parameter": "Moving", "mode": "If" } ] },
    { "from": "Run", "to": "Idle", "conditions": [ { "parameter": "Moving", "mode": "IfNot" } ] },
    { "from": "Idle", "to": "Idle", "conditions": [ { "parameter": "Start", "mode": "If" } ] },
    { "from": "Run", "to": "Dash", "conditions": [ { "parameter": "Dash", "mode": "If" } ] },
    { "from": "Dash", "to": "Run", "hasExitTime": true, "exitTime": 1 },
    { "from": "*", "to": "Die", "conditions": [ { "parameter": "Die", "mode": "If" } ] }
  ]
})";

// Each test gets its own scene with one animator, "Hero", driven through parameters and then
// stepped with Run. Most checks follow at least one frame, because setting a parameter only takes
// effect on the state at the next tick.
class AnimAnimator : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so both the controller and the animator exist
    // by now.
    AnimAnimator() { animator.SetController(controller.get()); }

    // Adds a further animator on the fixture's controller. The scene owns it, so the reference is
    // good only while its object lives.
    Animator& MakeAnimator(const char* name) {
        auto& a = scene.CreateObject(name).AddComponent<Animator>();
        a.SetController(controller.get());
        return a;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
    }

    // The order of these members matters: the system and the animator are references into the
    // scene, so the scene is built first and destroyed last. The controller therefore goes before
    // the animators that use it.
    Scene scene;
    AnimatorSystem& system = scene.AddSystem<AnimatorSystem>();
    std::unique_ptr<AnimatorController> controller = AnimatorController::FromJson("Anims/Body", kBody);
    Animator& animator = scene.CreateObject("Hero").AddComponent<Animator>();
};

TEST_F(AnimAnimator, StartsInTheDefaultStateWithDefaults) {
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FALSE(animator.GetBool("Moving"));
    // Exact comparison is fine here, since no frame has run yet.
    EXPECT_EQ(animator.NormalizedTime(), 0);
}

TEST_F(AnimAnimator, BoolParametersDriveTransitionsBothWays) {
    animator.SetBool("Moving", true);
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    // Moving still holds during these frames, and Run has no transition on it being true.
    Run(3);
    EXPECT_EQ(animator.CurrentStateName(), "Run") << "a bool that holds does not re-enter";
    animator.SetBool("Moving", false);
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

// Setting a trigger twice before a frame must leave one request, not a queue of two. The
// transition that tests the trigger clears it.
TEST_F(AnimAnimator, ATriggerIsConsumedOnceByTheTransitionThatTestsIt) {
    animator.SetBool("Moving", true);
    Run(1);
    animator.SetTrigger("Dash");
    animator.SetTrigger("Dash");
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Dash");
    EXPECT_FALSE(animator.IsTriggerSet("Dash"));
    // The frame that enters Dash leaves its time at 0. Eight more frames give 0.5 s over a length
    // of 0.5, which is normalized time 1, the exit time.
    Run(8);
    EXPECT_EQ(animator.CurrentStateName(), "Run") << "the dash ends at its exit time";
    // A leftover trigger would enter Dash on the first of these frames and still be there after
    // the other seven, at 7/16 s of 0.5 s. A ninth frame would let it return to Run and hide the
    // mistake.
    Run(8);
    EXPECT_EQ(animator.CurrentStateName(), "Run") << "two sets in a frame are still one trigger";
}

// Idle has no transition on Dash, so the trigger stays set across frames until a state that tests
// it is reached.
TEST_F(AnimAnimator, ATriggerNoTransitionTestsYetWaitsForOne) {
    animator.SetTrigger("Dash");
    Run(4);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(animator.IsTriggerSet("Dash"));
    animator.SetBool("Moving", true);
    // One frame takes one transition here: Idle goes to Run first, and the waiting trigger is used
    // on the frame after.
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Dash");
}

TEST_F(AnimAnimator, ResetTriggerWithdrawsIt) {
    animator.SetBool("Moving", true);
    Run(1);
    animator.SetTrigger("Dash");
    // The reset comes before any tick, so Run never sees the trigger; otherwise the next frame
    // would enter Dash.
    animator.ResetTrigger("Dash");
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
}

// Idle to Idle on Start counts as a real transition: it uses up the trigger and sets the time back
// to 0.
TEST_F(AnimAnimator, ASelfTransitionRestartsTheState) {
    Run(4);
    EXPECT_GT(animator.NormalizedTime(), 0);
    animator.SetTrigger("Start");
    // With Moving false the Idle to Run transition cannot fire, which leaves Start as the one way
    // to move.
    animator.SetBool("Moving", false);
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // The time is exactly 0 because the frame that enters a state does not also advance it.
    EXPECT_EQ(animator.NormalizedTime(), 0);
    EXPECT_FALSE(animator.IsTriggerSet("Start"));
}

// The "*" transition must work from Idle and from Run, yet not re-enter Die once there.
TEST_F(AnimAnimator, AnyStateTransitionsLeaveEveryOtherStateButNotTheirOwn) {
    for (bool moving : {false, true}) {
        Animator& a = MakeAnimator(moving ? "Runner" : "Stander");
        a.SetBool("Moving", moving);
        // This frame brings the runner into Run before Die is set, so the two rounds start from
        // different states.
        Run(1);
        a.SetTrigger("Die");
        Run(1);
        EXPECT_EQ(a.CurrentStateName(), "Die") << "from " << (moving ? "Run" : "Idle");
        a.SetTrigger("Die");
        // Die has no transition of its own and "*" skips its target, so nothing consumes the
        // second trigger.
        Run(2);
        EXPECT_EQ(a.CurrentStateName(), "Die");
        EXPECT_TRUE(a.IsTriggerSet("Die")) << "no transition into the state it is in consumed it";
    }
}

struct SpeedCase {
    const char* name;
    bool moving;
    float speed;
    int frames;
    // How far normalized time moves over the frames, not where it ends up.
    float expected;
};

class AnimAnimatorSpeed : public AnimAnimator, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimAnimatorSpeed, NormalizedTimeRunsAtSpeedTimesStateSpeedOverLength) {
    const SpeedCase& c = GetParam();
    animator.SetBool("Moving", c.moving);
    // The transition into Run has to happen before the speed is set, as a speed of 0 would hold it
    // back.
    Run(1);
    animator.SetSpeed(c.speed);
    // Idle has already advanced by one frame here while a freshly entered Run is at 0, so the
    // difference is what gets measured.
    const float before = animator.NormalizedTime();
    Run(c.frames);
    EXPECT_FLOAT_EQ(animator.NormalizedTime() - before, c.expected);
}

// The gain is frames / 16 * speed * state speed, as both states have length 1. Both gives 8 / 16 *
// 0.5 * 2 = 0.5, and LoopsCount gives 24 / 16 = 1.5, which shows that the time counts whole loops
// instead of wrapping at 1.
INSTANTIATE_TEST_SUITE_P(Cases, AnimAnimatorSpeed,
                         ::testing::Values(SpeedCase{"Idle", false, 1, 4, 0.25f},
                                           SpeedCase{"FasterAnimator", false, 1.5f, 4, 0.375f},
                                           SpeedCase{"StateSpeed", true, 1, 4, 0.5f},
                                           SpeedCase{"Both", true, 0.5f, 8, 0.5f},
                                           SpeedCase{"LoopsCount", false, 1, 24, 1.5f},
                                           SpeedCase{"Frozen", true, 0, 8, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// A frozen animator tests no transitions, but the bool keeps its value and is acted on in the
// first frame at normal speed.
TEST_F(AnimAnimator, SpeedZeroHoldsTransitionsUntilItComesBack) {
    animator.SetSpeed(0);
    animator.SetBool("Moving", true);
    Run(4);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetSpeed(1);
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
}

// Parameters can be set while the animator is disabled; they are acted on once it is enabled
// again.
TEST_F(AnimAnimator, ADisabledAnimatorStandsStillAndKeepsItsParameters) {
    animator.SetEnabled(false);
    animator.SetBool("Moving", true);
    Run(4);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(animator.NormalizedTime(), 0);
    animator.SetEnabled(true);
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Run");
}

TEST_F(AnimAnimator, AMissingOrMistypedParameterIsLoggedOncePerAnimatorAndName) {
    LogCapture log;
    Animator& other = MakeAnimator("Boss");
    // Three rounds, to show that repeats add no further lines.
    for (int i = 0; i < 3; ++i) {
        animator.SetBool("Swimming", true);
        animator.SetTrigger("Swimming");
        EXPECT_FALSE(animator.GetBool("Swimming"));
        other.SetTrigger("Swimming");
        // Die is a trigger. Had this call set it, the "*" transition would fire on the next frame.
        animator.SetBool("Die", true);
    }
    // One line from Hero and one from Boss. The setters and the getter share one report per name,
    // so Hero's three kinds of call count once.
    EXPECT_EQ(log.Count("'Swimming' does not exist"), 2) << log.Text();
    // One line for Swimming and one for Die.
    EXPECT_EQ(log.Count("Hero"), 2) << log.Text();
    EXPECT_EQ(log.Count("'Die' is a Trigger, not a Bool"), 1) << log.Text();
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "the mistyped set changed nothing";
}

// Two sets and two frames give a single line, so setters and ticks share the same report.
TEST_F(AnimAnimator, WithoutAControllerEverythingIsIgnoredAndLoggedOnce) {
    LogCapture log;
    Animator& bare = scene.CreateObject("Bare").AddComponent<Animator>();
    bare.SetTrigger("Die");
    bare.SetTrigger("Die");
    Run(2);
    EXPECT_EQ(bare.CurrentStateName(), "");
    EXPECT_EQ(log.Count("no usable controller"), 1);
}

TEST_F(AnimAnimator, ADestroyedControllerStopsTheAnimatorSafely) {
    // The animator still points at the controller here; it must notice the loss and read as having
    // none.
    controller.reset();
    Run(1);
    EXPECT_EQ(animator.CurrentStateName(), "");
    EXPECT_EQ(animator.Controller(), nullptr);
}

// Follows a fade from start to end: weight 0 on the frame of the transition, between 0 and 1 on
// the next, then 1 with the previous state dropped.
TEST_F(AnimAnimator, ATransitionCrossFadesFromTheStateItLeaves) {
    Run(4);
    const float idleTime = animator.NormalizedTime();
    ASSERT_GT(idleTime, 0);
    EXPECT_EQ(animator.PreviousState(), nullptr);
    // Full weight with no previous state is the resting condition outside a fade.
    EXPECT_EQ(animator.BlendWeight(), 1);
    animator.SetBool("Moving", true);
    Run(1);
    ASSERT_NE(animator.CurrentState(), nullptr);
    EXPECT_EQ(animator.CurrentState()->name, "Run");
    ASSERT_NE(animator.PreviousState(), nullptr) << "the default fade is a short one";
    EXPECT_EQ(animator.PreviousState()->name, "Idle");
    EXPECT_EQ(animator.BlendWeight(), 0);
    Run(1);
    EXPECT_GT(animator.BlendWeight(), 0);
    EXPECT_LT(animator.BlendWeight(), 1);
    EXPECT_GT(animator.PreviousNormalizedTime(), idleTime) << "the state left keeps playing while it fades";
    // Five frames after the transition the fade is over, so the default one lasts longer than one
    // frame and at most five.
    Run(4);
    EXPECT_EQ(animator.BlendWeight(), 1);
    EXPECT_EQ(animator.PreviousState(), nullptr);
}

TEST_F(AnimAnimator, AFrozenAnimatorHoldsItsCrossFade) {
    animator.SetBool("Moving", true);
    Run(2);
    const float weight = animator.BlendWeight();
    // The fade must still be under way, since a finished one would keep its weight at 1 with or
    // without the freeze.
    ASSERT_LT(weight, 1);
    animator.SetSpeed(0);
    Run(5);
    EXPECT_EQ(animator.BlendWeight(), weight);
}

}  // namespace
}  // namespace evo
