/*
 * Exercises delayed callbacks that a script starts on itself: when they fire, which clock they
 * follow and what stops them. Each test schedules the shared counting action, or one of its own,
 * then drives the scene in frames of 1/60 s and compares the number of runs. The parameterised
 * suites reuse the same fixture, varying the clock or the way the script is stopped while a
 * callback is pending.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/qz_behaviour.h"
#include "engine/core/scene.h"
#include "tests/core/case_name.h"

namespace evo {
namespace {

class Delayer : public QZBehaviour {
    EVO_TYPE(Delayer)
};

class InvokeCallbackTest : public ::testing::Test {
protected:
    void Tick() { scene.Tick(1 / 60.f); }
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& object = scene.CreateObject("Delayer", &parent);
    Delayer& script = object.AddComponent<Delayer>();
    int runs = 0;
    std::function<void()> count = [this] { ++runs; };
};

TEST_F(InvokeCallbackTest, ZeroDelayRunsOnALaterFrameNotInsideTheCall) {
    Tick();
    script.InvokeCallback(0, count);
    EXPECT_EQ(runs, 0);
    Tick();
    EXPECT_EQ(runs, 1);
    Tick();
    EXPECT_EQ(runs, 1) << "runs once";
}

TEST_F(InvokeCallbackTest, WaitsItsDelayInGameTime) {
    script.InvokeCallback(0.5f, count);
    // 29 frames make 29/60, about 0.483 s, just under the delay. The thirtieth lands on 0.5 s,
    // where float rounding could go either way, so two more ticks are made before the run is
    // expected.
    for (int frame = 0; frame < 29; ++frame) Tick();
    EXPECT_EQ(runs, 0) << "29 frames are short of half a second";
    Tick();
    Tick();
    EXPECT_EQ(runs, 1);
}

struct TimeScaleCase {
    const char* name;
    bool unscaleTIme;
    int expectedRuns;
};

class InvokeAtTimeScaleZero : public InvokeCallbackTest, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(InvokeAtTimeScaleZero, OnlyRealTimeCallbacksFire) {
    scene.Clock().SetTimeScale(0);
    script.InvokeCallback(0.25f, count, GetParam().unscaleTIme);
    // 120 frames make 2 s, far beyond the 0.25 s delay, yet at time scale zero the game clock does
    // not move at all.
    for (int frame = 0; frame < 120; ++frame) Tick();
    EXPECT_EQ(runs, GetParam().expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(Clocks, InvokeAtTimeScaleZero,
                         ::testing::Values(TimeScaleCase{"GameTime", false, 0}, TimeScaleCase{"RealTime", true, 1}),
                         test::CaseName{});

struct StopCase {
    const char* name;
    std::function<void(Scene&, SceneObject& parent, SceneObject& object)> stop;
};

class InvokeStopsWithItsScript : public InvokeCallbackTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(InvokeStopsWithItsScript, TheActionNeverRuns) {
    script.InvokeCallback(0.1f, count);
    // One frame of the six that 0.1 s takes, so the callback is still pending when the stop is
    // applied.
    Tick();
    GetParam().stop(scene, parent, object);
    // Half a second, five times the delay, so a callback that survived the stop would show up in
    // the count.
    for (int frame = 0; frame < 30; ++frame) Tick();
    EXPECT_EQ(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, InvokeStopsWithItsScript,
    ::testing::Values(
        StopCase{"ObjectDeactivated", [](Scene&, SceneObject&, SceneObject& o) { o.SetActive(false); }},
        StopCase{"ParentDeactivated", [](Scene&, SceneObject& p, SceneObject&) { p.SetActive(false); }},
        StopCase{"DeactivatedThenReactivated",
                 [](Scene&, SceneObject&, SceneObject& o) {
                     o.SetActive(false);
                     // Reactivating does not bring the pending callback back; deactivation drops
                     // it for good.
                     o.SetActive(true);
                 }},
        StopCase{"ObjectDestroyed", [](Scene& s, SceneObject&, SceneObject& o) { s.Destroy(o); }},
        StopCase{"ScriptDestroyed",
                 [](Scene& s, SceneObject&, SceneObject& o) { s.Destroy(*o.GetComponent<Delayer>()); }}),
    test::CaseName{});

TEST_F(InvokeCallbackTest, ACancelledHandleNeverFiresAndLeavesOthersAlone) {
    const TimerHandle cancelled = script.InvokeCallback(0.1f, count);
    int otherRuns = 0;
    script.InvokeCallback(0.1f, [&] { ++otherRuns; });
    script.CancelInvoke(cancelled);
    for (int frame = 0; frame < 30; ++frame) Tick();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(otherRuns, 1);
}

TEST_F(InvokeCallbackTest, ANullActionIsRefused) {
    EXPECT_THROW(script.InvokeCallback(0, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace evo
