/*
 * Feeds a pitch counter chosen play times and checks the pitch it returns: rising by a step within
 * the allowed gap, capped at the top.
 */
#include "core/rising_pitch.h"

#include <gtest/gtest.h>

namespace evo::test {
namespace {

TEST(RisingPitch, ClimbsWhilePlaysComeInARowUpToItsTop) {
    RisingPitch pitch(0.1f, 1.25f, 0.5);
    EXPECT_FLOAT_EQ(pitch.Next(10.0), 1.0f);
    EXPECT_FLOAT_EQ(pitch.Next(10.4), 1.1f);
    EXPECT_FLOAT_EQ(pitch.Next(10.8), 1.2f);
    EXPECT_FLOAT_EQ(pitch.Next(11.2), 1.25f);
}

TEST(RisingPitch, StartsLowAgainOnceTheRowBreaks) {
    RisingPitch pitch(0.1f, 2, 0.5);
    pitch.Next(0);
    pitch.Next(0.3);
    // 0.9 comes 0.6 after 0.3, past the 0.5 gap.
    EXPECT_FLOAT_EQ(pitch.Next(0.9), 1.0f);
}

TEST(RisingPitch, TheFirstPlayStartsLowAtAnyTime) {
    RisingPitch pitch(0.1f, 2, 0.5);
    EXPECT_FLOAT_EQ(pitch.Next(0), 1.0f);
}

}  // namespace
}  // namespace evo::test
