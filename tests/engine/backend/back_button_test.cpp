/*
 * Checks that presses made between frames are held until Scene::Tick and then reach the listeners
 * once each, and that a listener's exception is reported without stopping the one after it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/backend/back_button.h"
#include "engine/core/scene.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

TEST(BackButton, PressesReachListenersInTheNextInputPhaseOnceEach) {
    Scene scene;
    auto& back = scene.AddSystem<BackButton>();
    int heard = 0;
    back.OnPressed().AddListener([&] { ++heard; });
    back.Press();
    back.Press();
    EXPECT_EQ(heard, 0);  // never inside the backend's callback
    scene.Tick(1 / 60.f);
    EXPECT_EQ(heard, 2);
    scene.Tick(1 / 60.f);
    EXPECT_EQ(heard, 2);
}

TEST(BackButton, AThrowingListenerIsReportedAndTheNextStillRuns) {
    LogCapture log;
    Scene scene;
    auto& back = scene.AddSystem<BackButton>();
    int heard = 0;
    back.OnPressed().AddListener([] { throw std::runtime_error("menu gone"); });
    back.OnPressed().AddListener([&] {
        ++heard;
        back.Press();  // a press made while raising waits for the next frame
    });
    back.Press();
    scene.Tick(1 / 60.f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(scene.UncaughtErrorCount(), 1);
    EXPECT_TRUE(log.Contains("menu gone"));
    // The second listener's own press arrives in this tick, so the count goes from 1 to 2.
    scene.Tick(1 / 60.f);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace evo
