/*
 * Checks the easing function against fixed numbers, without a scene or a running tween. A shared
 * table gives the value of each listed curve at its middle, and one test also holds those curves
 * to 0 at the start and 1 at the end. Further points cover what the middle cannot tell apart, and
 * Flash is tested on its own because its end value depends on its count.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace evo {
namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

// Values at the middle from the published curves: a wrong constant or a swapped
// In/Out shows here.
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},  {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
};

TEST(EaseTest, EveryCurveRunsFromStartToEndThroughItsMiddleValue) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(std::string(EnumName(c.ease)));
        EXPECT_NEAR(EvaluateEase(c.ease, 0), 0, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1), 1, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
}

// The symmetric InOut curves all give 0.5 at the middle, so a wrong power shows up at the
// quarters: InOutQuad gives 2 * 0.25 * 0.25 = 0.125 there and InOutCubic 4 * 0.25^3 = 0.0625.
TEST(EaseTest, QuarterPointsPinTheAsymmetricCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::OutBounce, 0.9f, 0.988125f},    {Ease::OutBack, 0.75f, 1.0641f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST(EaseTest, OutQuadIsTheDefault) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

// The count is the number of legs, alternately out and back. With 4, t 0.125 is half of the first
// leg and gives 0.5, and t 0.75 ends the third leg at 1. An even count therefore ends at 0 and an
// odd one at 1.
TEST(EaseTest, FlashRunsToTheEndAndBackOnceEachHalfCycle) {
    struct Case {
        int count;
        float t, expected;
    } cases[] = {
        {4, 0.25f, 1}, {4, 0.5f, 0},  {4, 0.75f, 1},    {4, 1, 0},     {4, 0.125f, 0.5f},
        {3, 1, 1},     {1, 0.5f, 0.5f}, {1, 1, 1},      {2, 0.75f, 0.5f},
        // A count below one flashes once instead of dividing by zero.
        {0, 0.5f, 0.5f}, {-3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count) + " at " + std::to_string(c.t));
        EXPECT_NEAR(EvaluateEase(Ease::Flash, c.t, c.count), c.expected, 1e-6f);
    }
}

}  // namespace
}  // namespace evo
