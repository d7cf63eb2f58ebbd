/*
 * Checks the scene's clock through a script that counts fixed steps, and the random generator
 * through replay and bounds. Ticks feed the clock, which scales and caps the time before the fixed
 * steps are run.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scene.h"

namespace evo {
namespace {

class StepCounter : public Script {
    EVO_TYPE(StepCounter)

public:
    int steps = 0;
    float seenDelta = 0;
    void OnFixedStep() override {
        ++steps;
        seenDelta = GetScene().Clock().DeltaTime();
    }
};

TEST(FrameClock, FixedStepsFollowScaledTimeAndALongFrameIsCapped) {
    Scene scene;
    auto& counter = scene.CreateObject("C").AddComponent<StepCounter>();
    scene.Tick(0.0f);  // first-frame step
    // Ten ticks of 0.01 s make 0.1 s, which is five steps of 0.02 s.
    for (int i = 0; i < 10; ++i) scene.Tick(0.01f);
    EXPECT_EQ(counter.steps, 5);
    EXPECT_FLOAT_EQ(counter.seenDelta, 0.02f);

    scene.Clock().SetTimeScale(0);
    // At scale zero this half second adds no steps.
    for (int i = 0; i < 10; ++i) scene.Tick(0.05f);
    EXPECT_EQ(counter.steps, 5);

    scene.Clock().SetTimeScale(1);
    scene.Tick(5.0f);  // capped at the maximum delta (0.1 s): five steps, not 250
    EXPECT_EQ(counter.steps, 10);
    EXPECT_FLOAT_EQ(scene.Clock().UnscaledDeltaTime(), 0.1f);
}

TEST(Random, SameSeedReplaysAndRangesHoldTheirBounds) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextU64(), b.NextU64());
    int seen[5] = {};
    for (int i = 0; i < 5000; ++i) {
        const int v = a.Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        ++seen[v];
        const float f = a.Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
    // An even spread gives about 1000 of each value; 800 leaves room for chance.
    for (int count : seen) EXPECT_GT(count, 800);
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.Range(3, 3), 3);
}

}  // namespace
}  // namespace evo
