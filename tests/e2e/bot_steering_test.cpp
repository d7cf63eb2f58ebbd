// The bot's finger on a turn wider than one slide: it slides to the edge of its
// reach, then lifts and touches down in the middle to slide on; it never stays
// lifted while the runner still has to turn.

#include <gtest/gtest.h>

#include "app/bot/bot_finger.h"
#include "app/bot/steering.h"

namespace evo::test {
namespace {

constexpr Vec2 kScreen{720, 1280};
// A low sensitivity: the full turn toward a far lane takes more pixels than one slide reaches.
constexpr float kSensitivity = 0.05f;

TEST(BotSteering, AWideTurnSlidesToTheReachThenLiftsAndSlidesAgain) {
    BotFinger finger;
    const Vec2 rest = SteeringRestPoint(kScreen);
    Steer(finger, kScreen, 0, 0, 5, kSensitivity);
    ASSERT_TRUE(finger.IsDown());
    EXPECT_EQ(finger.Position().x, rest.x);

    Steer(finger, kScreen, 0, 0, 5, kSensitivity);
    ASSERT_TRUE(finger.IsDown()) << "the finger lifted instead of turning";
    const float firstSlide = finger.Position().x - rest.x;
    EXPECT_GT(firstSlide, 0);
    EXPECT_LE(firstSlide, 0.35f * kScreen.x);

    // Held at the edge with the turn not done: it lifts, then touches down in the middle and slides on.
    Steer(finger, kScreen, 0, 1, 5, kSensitivity);
    EXPECT_FALSE(finger.IsDown());
    Steer(finger, kScreen, 0, 1, 5, kSensitivity);
    Steer(finger, kScreen, 0, 1, 5, kSensitivity);
    ASSERT_TRUE(finger.IsDown());
    EXPECT_GT(finger.Position().x, rest.x);
}

TEST(BotSteering, ARunnerOnItsLaneAndHeadingStraightLeavesTheFingerStill) {
    BotFinger finger;
    Steer(finger, kScreen, 2, 0, 2, kSensitivity);
    const Vec2 touched = finger.Position();
    Steer(finger, kScreen, 2, 0, 2, kSensitivity);
    EXPECT_TRUE(finger.IsDown());
    EXPECT_EQ(finger.Position().x, touched.x);
}

}  // namespace
}  // namespace evo::test
