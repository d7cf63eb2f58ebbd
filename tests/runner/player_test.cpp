// Touch steering and the wallet: drags through the gesture system with the
// scripted pointer, the stored sensitivity, and the gem counter.

#include <gtest/gtest.h>

#include "engine/core/script.h"
#include "engine/input/gesture_system.h"
#include "tests/core/case_name.h"
#include "tests/runner/runner_rig.h"
#include "track/gem.h"

namespace evo::test {
namespace {

// Gives the yaw as a signed angle around zero, so that left turns compare as negative numbers. A
// yaw of 350 becomes 530, wraps to 170 and ends as -10.
float Yaw(const RunnerRig& rig) { return WrapDegrees(rig.runner->GetTransform().EulerAngles().y + 180) - 180; }

struct SensitivityCase {
    const char* name;
    float stored;
    float expected;
};

class SensitivityAtStart : public ::testing::TestWithParam<SensitivityCase> {};

TEST_P(SensitivityAtStart, AStoredZeroIsReplacedByTheDefault) {
    const SensitivityCase& c = GetParam();
    // The rig calls this function inside its own constructor, so capturing the case by reference
    // is enough.
    RunnerRig rig(HeroType::HeroFlash, [&c](MemoryStore& store) {
        store.SetFloat(StoredKey(DataManager::SENSIVITY), c.stored);
    });
    // No frame has been stepped yet: the sensitivity must be in place as soon as the rig is built.
    // The next check asks the data manager as well, so the replacement for a zero has to reach
    // storage and not just the player.
    EXPECT_FLOAT_EQ(rig.player->turn_Sensivity, c.expected);
    EXPECT_FLOAT_EQ(rig.data->GetSensivity(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, SensitivityAtStart,
                         ::testing::Values(SensitivityCase{"Zero", 0, 0.1f}, SensitivityCase{"Chosen", 0.25f, 0.25f}),
                         CaseName());

TEST(Steering, DraggingRightTurnsTheRunnerRightBySensitivityPerPixel) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    // Set after Play so that it overrides the value loaded at start-up and the angles below follow
    // from it alone.
    rig.player->AdjustTurnSensivity(0.2f);
    // 100 pixels to the right at 0.2 degrees per pixel give a yaw of 20.
    rig.Swipe({600, 1300}, {700, 1300}, 10);
    EXPECT_NEAR(Yaw(rig), 20, 1e-2f);
    EXPECT_TRUE(rig.powerBar->canDrop) << "a lift lets the power bar drain";

    // 150 pixels to the left take off 30 degrees, from 20 to -10. The frame count differs from the
    // first swipe, so the turn must depend on distance and not on the number of frames.
    rig.Swipe({700, 1300}, {550, 1300}, 5);
    EXPECT_NEAR(Yaw(rig), -10, 1e-2f);
}

TEST(Steering, TouchesOutsidePlayingNeitherTurnNorTouchThePowerBar) {
    RunnerRig rig(HeroType::HeroFlash);
    // Start stops at Home and never enters Playing, so the 300 pixel drag must leave both the yaw
    // and the power bar as they were.
    rig.Start();
    rig.Swipe({600, 1300}, {900, 1300}, 5);
    EXPECT_NEAR(Yaw(rig), 0, 1e-4f);
    EXPECT_FALSE(rig.powerBar->canDrop);
}

TEST(Steering, ADragStopsActingOnceTheRunEnds) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    rig.player->AdjustTurnSensivity(0.1f);
    // Scripted by hand because Swipe would lift the finger. The touch has to stay down while the
    // game changes state.
    rig.h.Press({600, 1300});
    rig.h.DragTo({700, 1300}, 5);
    rig.h.PlayPointer();
    rig.h.Step();
    const float turned = Yaw(rig);
    EXPECT_NEAR(turned, 10, 1e-2f);
    rig.game->SetState(States::Lose);
    // The same touch moves another 200 pixels, which would add 20 degrees if the drag still
    // steered.
    rig.h.DragTo({900, 1300}, 5);
    rig.h.Release();
    rig.h.PlayPointer();
    rig.h.Step(3);
    EXPECT_NEAR(Yaw(rig), turned, 1e-4f);
}

TEST(Steering, ThePanStartsWithoutThresholdAndHidesTheTouchMarkers) {
    RunnerRig rig(HeroType::HeroFlash);
    EXPECT_EQ(rig.h.input.Gestures().GestureCount(), 1u);
    EXPECT_FALSE(rig.h.input.Gestures().ShowTouches());
}

// The data manager is read straight after each call with no frame in between, so a write put off
// to a later frame would fail. The balance goes 7, 8, 20 and then 20 - 25 = -5.
TEST(Wallet, EveryChangeIsStoredAtOnce) {
    RunnerRig rig(HeroType::HeroFlash, [](MemoryStore& store) {
        store.SetInt(StoredKey(DataManager::PLAYERGEMS), 7);
    });
    EXPECT_EQ(rig.player->gems, 7);
    rig.player->AddGem();
    EXPECT_EQ(rig.data->GetPlayerGems(), 8);
    rig.player->AddGems(12);
    EXPECT_EQ(rig.data->GetPlayerGems(), 20);
    rig.player->PayPrice(25);
    EXPECT_EQ(rig.player->gems, -5) << "the price is not checked against the balance";
    EXPECT_EQ(rig.data->GetPlayerGems(), -5);
}

TEST(Wallet, AGemContactAddsOneGem) {
    RunnerRig rig(HeroType::HeroFlash);
    rig.Play();
    // The box is a trigger that spans z from 0.75 to 1.25, while the rig's hull reaches 0.4 ahead
    // of the runner's origin. The runner has to cover the gap by its own forward motion within the
    // 20 frames below.
    Gem& gem = rig.AddBox("Gem", {0, 0.5f, 1}, {0.5f, 0.5f, 0.5f}, "Gem", true).Owner().AddComponent<Gem>();
    rig.h.Step(20);
    EXPECT_FALSE(gem.Owner().ActiveSelf()) << "collected";
    EXPECT_EQ(rig.player->gems, 1);
    EXPECT_EQ(rig.data->GetPlayerGems(), 1);
}

}  // namespace
}  // namespace evo::test
