/*
 * Pins down on which frame a tween starts, what value it has after a given number of frames and
 * when it completes. The fixture steps the scene in sixteenths of a second, so the expected values
 * follow from frame count, duration, delay, loops and ease. Starting a tween writes nothing; the
 * first value comes with a later tween step, and the completion runs after the final value is set.
 * Tests with several cases share one scene, so they reset the position or frame counter they
 * depend on and kill tweens that would run on into the next case.
 */
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace evo {
namespace {

using TweenTimingTest = TweenFixture;

TEST_F(TweenTimingTest, ALinearMoveIsWhereItsTimeSaysAndCompletesOnceAtTheEnd) {
    int completions = 0;
    Tween move = tweens.LocalMove(transform, {16, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    EXPECT_EQ(X(), 0) << "nothing moves inside the call";
    // Sixteen units in sixteen frames make one unit per frame, so x equals the number of frames
    // run.
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1);
    Frames(7);
    EXPECT_FLOAT_EQ(X(), 8);
    Frames(7);
    EXPECT_FLOAT_EQ(X(), 15);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 16);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
    Frames(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTimingTest, FloatFramesStillEndOnTheFrameThatReachesTheDuration) {
    // Three float steps of 0.1 add up to a hair less than the float 0.3.
    struct Case {
        float dt, duration;
        int frames;
    } cases[] = {{1.0f / 60, 1, 60}, {0.1f, 0.3f, 3}, {0.1f, 0.7f, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        // The fixture's counter keeps running across cases, and the completion frame is measured
        // from zero.
        frame = 0;
        int completedOnFrame = 0;
        tweens.LocalMove(transform, {1, 0, 0}, c.duration).OnComplete([&] { completedOnFrame = frame; });
        // One frame more than needed: a late completion is recorded as a number one too high
        // rather than left at zero.
        Frames(c.frames + 1, c.dt);
        EXPECT_EQ(completedOnFrame, c.frames);
    }
}

TEST_F(TweenTimingTest, TheEaseShapesTheMoveAndOutQuadIsTheDefault) {
    struct Case {
        const char* name;
        bool setEase;
        Ease ease;
        int frames;
        float x;
    } cases[] = {
        {"default", false, Ease::Linear, 8, 0.75f},
        {"OutBack overshoots", true, Ease::OutBack, 12, 1.0641365f},
        {"InOutCubic", true, Ease::InOutCubic, 4, 0.0625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transform.SetLocalPosition({0, 0, 0});
        Tween tween = tweens.LocalMove(transform, {1, 0, 0}, 1);
        if (c.setEase) tween.SetEase(c.ease);
        Frames(c.frames);
        EXPECT_NEAR(X(), c.x, 1e-5f);
        // The frames above stop before the end of the tween, which would otherwise keep writing x
        // during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTimingTest, ADelayWaitsAndTheStartIsReadWhenItEnds) {
    tweens.LocalMove(transform, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    Frames(2);
    EXPECT_EQ(X(), 0);
    // The delay has two frames left. The start is read after them, so the move covers 2 to 10 and
    // stands at 6 after half of its time; a start read at the call would give 5.
    transform.SetLocalPosition({2, 0, 0});  // moved by someone else while the tween waits
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 2);
    Frames(4);
    EXPECT_FLOAT_EQ(X(), 6);
    Frames(4);
    EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(TweenTimingTest, TimeLeftOverFromTheDelayGoesToTheFirstStep) {
    tweens.LocalMove(transform, {1, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.05f);
    Frames(1);
    // The first frame is 0.0625 s long and the delay uses 0.05 of it, so 0.0125 s goes into the
    // move.
    EXPECT_NEAR(X(), kStep - 0.05f, 1e-6f);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    // Frame numbers count from the start of the case and must rise, because the test runs the
    // difference between one entry and the next.
    std::vector<std::pair<int, float>> xAtFrame;  // after that many frames of 1/16 s
    int completesOnFrame;                         // 0: never
};

// Plays of 0.25 s (four frames) from x 0 to x 1, linear.
const LoopCase kLoops[] = {
    {"restart twice", 2, LoopType::Restart, {{2, 0.5f}, {4, 0}, {6, 0.5f}, {8, 1}}, 8},
    {"yoyo twice", 2, LoopType::Yoyo, {{2, 0.5f}, {4, 1}, {7, 0.25f}, {8, 0}}, 8},
    {"yoyo three times", 3, LoopType::Yoyo, {{6, 0.5f}, {9, 0.25f}, {12, 1}}, 12},
    {"yoyo forever", -1, LoopType::Yoyo, {{401, 0.25f}, {405, 0.75f}, {800, 0}}, 0},
    {"restart forever", -1, LoopType::Restart, {{403, 0.75f}, {404, 0}}, 0},
    {"zero loops play once", 0, LoopType::Yoyo, {{4, 1}}, 4},
};

// Inner play ends belong to the next play: with restart, frame 4 already shows 0, while the last
// play stays at 1 on frame 8. For the endless yoyo, frame 401 is one frame into play 101, on the
// way out at 0.25, and frame 405 is one frame into the way back at 0.75.
TEST_F(TweenTimingTest, LoopsRestartOrComeBackAndCompleteAfterTheLastPlay) {
    for (const LoopCase& c : kLoops) {
        SCOPED_TRACE(c.name);
        transform.SetLocalPosition({0, 0, 0});
        frame = 0;
        int completedOnFrame = 0;
        Tween tween = tweens.LocalMove(transform, {1, 0, 0}, 0.25f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { completedOnFrame = frame; });
        for (const auto& [at, x] : c.xAtFrame) {
            Frames(at - frame);
            EXPECT_NEAR(X(), x, 1e-5f) << "after frame " << at;
        }
        // Extra frames give a second completion the chance to overwrite the recorded frame.
        Frames(4);
        EXPECT_EQ(completedOnFrame, c.completesOnFrame);
        EXPECT_EQ(tween.IsActive(), c.completesOnFrame == 0);
        // The endless cases are still running here and would fight the next case over x.
        tween.Kill();
    }
}

TEST_F(TweenTimingTest, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
    SceneObject& other = scene.CreateObject("Other");
    tweens.LocalMove(transform, {1, 0, 0}, 1).SetEase(Ease::Linear);
    tweens.LocalMove(other.GetTransform(), {1, 0, 0}, 1).SetEase(Ease::Linear).SetRealTime().SetDelay(0.25f);
    scene.Clock().SetTimeScale(0);
    Frames(8);
    EXPECT_EQ(X(), 0);
    // Eight frames are 0.5 s of real time; the delay takes 0.25 and the move gets the rest.
    EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 0.25f) << "its delay counts in real time too";
    scene.Clock().SetTimeScale(0.5f);
    Frames(8);
    // At half speed these eight frames are 0.25 s of game time, but a full 0.5 s for the real-time
    // tween, which goes from 0.25 to 0.75.
    EXPECT_FLOAT_EQ(X(), 0.25f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 0.75f);
}

// Starts one move from within a script's frame step, so that the order of script steps and tween
// steps can be observed.
class Starter : public Script {
    EVO_TYPE(Starter)

public:
    void OnFrame() override {
        // The step runs again on later frames, and without the flag each would start another move.
        if (started) return;
        started = true;
        Tweens(GetScene()).LocalMove(GetTransform(), {16, 0, 0}, 1).SetEase(Ease::Linear);
    }
    bool started = false;
};

TEST_F(TweenTimingTest, ATweenStartedInAFrameStepTakesItsFirstStepInThatFrame) {
    object.AddComponent<Starter>();
    Frames(1);
    // One unit after one frame means that the tween step comes after the script step of the same
    // frame.
    EXPECT_FLOAT_EQ(X(), 1);
}

TEST_F(TweenTimingTest, CompletionSeesTheFinalValueAndAChainedTweenStartsNextFrame) {
    float seenAtCompletion = -1;
    tweens.LocalMove(transform, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        seenAtCompletion = X();
        // Started during the tween step of frame 4, this move waits for frame 5. X is still 1 at
        // the end of frame 4, then a quarter of the way from 1 to 2.
        tweens.LocalMove(transform, {2, 0, 0}, 0.25f).SetEase(Ease::Linear);
    });
    Frames(4);
    EXPECT_FLOAT_EQ(seenAtCompletion, 1);
    EXPECT_FLOAT_EQ(X(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1.25f);
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(TweenTimingTest, AZeroDurationTweenLandsAtTheNextTweenStepNotInsideTheCall) {
    bool done = false;
    tweens.LocalMove(transform, {3, 0, 0}, 0).OnComplete([&] { done = true; });
    EXPECT_EQ(X(), 0);
    // A duration of zero still takes one tween step, which sets the end value and completes.
    Frames(1);
    EXPECT_EQ(X(), 3);
    EXPECT_TRUE(done);
}

TEST_F(TweenTimingTest, AFlashOfFourIsAtItsTargetAtAQuarterAndBackAtTheStartAtTheEnd) {
    Color color = Color::White();
    bool done = false;
    tweens.To(object, color, Color{1, 0, 0, 1}, 1, [&](const Color& c) { color = c; })
        .SetEase(Ease::Flash, 4)
        .OnComplete([&] { done = true; });
    Frames(2);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    Frames(2);
    EXPECT_EQ(color, (Color{1, 0, 0, 1}));
    Frames(4);
    EXPECT_EQ(color, Color::White());
    Frames(8);
    EXPECT_EQ(color, Color::White());
    EXPECT_TRUE(done);
}

TEST_F(TweenTimingTest, GenericValuesInterpolateByKind) {
    float f = 0;
    Vec2 v2{0, 0};
    Quat q{1, 0, 0, 0};
    tweens.To(object, 0.0f, 8.0f, 1, [&](const float& v) { f = v; }).SetEase(Ease::Linear);
    tweens.To(object, Vec2{0, 0}, Vec2{2, -4}, 1, [&](const Vec2& v) { v2 = v; }).SetEase(Ease::Linear);
    tweens.To(object, q, AngleAxis(90, kUp), 1, [&](const Quat& v) { q = v; }).SetEase(Ease::Linear);
    Frames(8);
    EXPECT_FLOAT_EQ(f, 4);
    EXPECT_FLOAT_EQ(v2.x, 1);
    EXPECT_FLOAT_EQ(v2.y, -2);
    EXPECT_NEAR(QuatToEuler(q).y, 45, 1e-3f);
    // A rotation must stay a unit quaternion. A plain average of these two would have a length of
    // about 0.92.
    EXPECT_NEAR(glm::length(q), 1, 1e-5f);
}

TEST_F(TweenTimingTest, AGetterIsReadWhenTheTweenStartsAfterItsDelay) {
    float fill = 0.2f;
    // The start comes from a getter, called when the delay ends. Half of the way from the changed
    // 0.6 to 1 is 0.8; reading 0.2 at the call would give 0.6.
    tweens.To<float>(object, [&] { return fill; }, [&](const float& v) { fill = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Frames(4);
    fill = 0.6f;  // changed while the tween waits
    Frames(8);
    EXPECT_FLOAT_EQ(fill, 0.8f);
}

TEST(TweensTest, TheEngineIsAddedOnceOnFirstUse) {
    Scene scene;
    // Looking the system up does not create it; the first call of Tweens does, and the second
    // returns the same engine.
    EXPECT_EQ(scene.FindSystem<TweenEngine>(), nullptr);
    TweenEngine& engine = Tweens(scene);
    EXPECT_EQ(&Tweens(scene), &engine);
    EXPECT_EQ(scene.FindSystem<TweenEngine>(), &engine);
}

}  // namespace
}  // namespace evo
