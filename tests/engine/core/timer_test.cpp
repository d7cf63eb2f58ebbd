/*
 * Exercises callbacks that a script schedules with Invoke, in a real Scene whose frames are
 * stepped by hand. The fixture makes one object with a Host script; a test schedules callbacks on
 * it, moves time on with Frames, and compares counters or a string that the callbacks changed.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace evo {
namespace {

class Host : public Script {
    EVO_TYPE(Host)
};

struct TimerFixture : ::testing::Test {
    Scene scene;
    // Refers to a component inside scene, so scene must stay declared above it.
    Host& host = scene.CreateObject("Host").AddComponent<Host>();
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Tick(dt);
    }
};

TEST_F(TimerFixture, ZeroDelayRunsOnALaterFrameNeverInsideTheCall) {
    int runs = 0;
    host.Invoke(0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerFixture, GameTimeStopsAtTimeScaleZeroRealTimeDoesNot) {
    int game = 0, real = 0;
    host.Invoke(0.25f, [&] { ++game; });
    host.Invoke(0.25f, [&] { ++real; }, true);
    scene.Clock().SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    scene.Clock().SetTimeScale(1);
    // Game time reaches 0.1, 0.2 and 0.3 s, so the 0.25 s delay ends on the third frame.
    Frames(3);
    EXPECT_EQ(game, 1);
}

TEST_F(TimerFixture, DeactivatedOrDestroyedOwnerNeverFires) {
    int runs = 0;
    host.Invoke(0.1f, [&] { ++runs; });
    // Switching the owner off drops the timer for good; switching it on again does not bring it
    // back.
    host.Owner().SetActive(false);
    host.Owner().SetActive(true);
    Frames(5);
    EXPECT_EQ(runs, 0);

    host.Invoke(0.1f, [&] { ++runs; });
    scene.Destroy(host.Owner());
    Frames(5);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerFixture, CancelledHandleNeverFiresAndDueOrderIsKept) {
    std::string order;
    // Scheduled as b, c, a, so the result shows order by due time, not by call.
    TimerHandle b = host.Invoke(0.2f, [&] { order += "b"; });
    host.Invoke(0.3f, [&] { order += "c"; });
    host.Invoke(0.1f, [&] { order += "a"; });
    host.CancelInvoke(b);
    EXPECT_FALSE(scene.Timers().IsPending(b));
    Frames(5);
    EXPECT_EQ(order, "ac");
}

TEST_F(TimerFixture, ThrowingCallbackIsReportedAndOthersRun) {
    int runs = 0;
    host.Invoke(0.1f, [] { throw std::runtime_error("bad"); });
    host.Invoke(0.1f, [&] { ++runs; });
    Frames(2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scene.UncaughtErrorCount(), 1);
}

}  // namespace
}  // namespace evo
