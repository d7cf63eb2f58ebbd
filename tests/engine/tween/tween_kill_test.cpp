/*
 * Covers the ways a tween can end early: a kill by target or by handle, a destroyed target, and
 * callbacks that kill or throw while the engine is stepping. The tests start tweens through the
 * fixture, interrupt them part way, then run more frames to show that nothing is written or
 * completed afterwards. A completing kill differs from a plain one in that the end value and the
 * completion arrive within the call. Completion counters tell a tween that finished once from one
 * that finished twice or was dropped.
 */
#include <stdexcept>
#include <string>

#include "engine/platform/log.h"
#include "tests/engine/tween/tween_fixture.h"

namespace evo {
namespace {

using TweenKillTest = TweenFixture;

TEST_F(TweenKillTest, KillStopsWhereItIsOrJumpsToTheEndAndCompletesAtOnce) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "not completing");
        transform.SetLocalPosition({0, 0, 0});
        int completions = 0;
        tweens.LocalMove(transform, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        // Four of sixteen frames with a linear ease leave x at 0.25, which is where the plain kill
        // must hold it.
        Frames(4);
        // Kill returns how many tweens it stopped.
        EXPECT_EQ(tweens.Kill(transform, complete), 1);
        // The caller reads the value right after the kill.
        EXPECT_FLOAT_EQ(X(), complete ? 1 : 0.25f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        // More frames show that the kill is final: the value holds and no second completion comes.
        Frames(4);
        EXPECT_FLOAT_EQ(X(), complete ? 1 : 0.25f);
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(TweenKillTest, KillByTargetStopsEveryTweenOfThatTargetAndNoOther) {
    Transform& other = scene.CreateObject("Other").GetTransform();
    tweens.LocalMove(transform, {1, 0, 0}, 1);
    // A tween still waiting in its delay belongs to its target too, which is why the kill below
    // counts 2.
    tweens.Scale(transform, 2, 1).SetDelay(0.5f);
    tweens.LocalMove(other, {1, 0, 0}, 1).SetEase(Ease::Linear);
    // A tween on the object is not a tween on its transform.
    EXPECT_EQ(tweens.Kill(object), 0);
    EXPECT_EQ(tweens.Kill(transform), 2);
    Frames(8);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(transform.LocalScale(), Vec3(1));
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 0.5f);
}

TEST_F(TweenKillTest, CompletingABlinkPutsTheColourBackAndANewBlinkStartsFromThere) {
    Color color = Color::White();
    auto blink = [&] {
        // The old blink has to be finished before `color` is read as the new start. Otherwise a
        // second blink begun half way would take the tinted colour as the one to return to.
        tweens.Kill(object, true);
        tweens.To(object, color, Color{1, 0, 0, 1}, 0.5f, [&](const Color& c) { color = c; }).SetEase(Ease::Flash, 2);
    };
    blink();
    Frames(3);
    EXPECT_LT(color.g, 1);
    blink();
    // The kill restored white, and the new tween has written nothing yet because it waits for a
    // frame.
    EXPECT_EQ(color, Color::White());
    Frames(4);
    EXPECT_EQ(color, (Color{1, 0, 0, 1}));
    Frames(4);
    EXPECT_EQ(color, Color::White());
}

TEST_F(TweenKillTest, CompletingLoopsJumpsToWhereTheLastPlayEnds) {
    struct Case {
        int loops;
        // Two yoyo plays finish back at the start and three finish at the target; restarted plays
        // finish at the target. An end of 0 stands for the starting value, which is x 0.5 below.
        LoopType type;
        float end;
    } cases[] = {{2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 1}, {2, LoopType::Restart, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        transform.SetLocalPosition({0.5f, 0, 0});
        tweens.LocalMoveX(transform, 1, 1).SetLoops(c.loops, c.type).SetDelay(2).SetEase(Ease::Linear);
        tweens.Kill(transform, true);
        EXPECT_FLOAT_EQ(X(), c.end == 0 ? 0.5f : 1.0f) << "a tween still in its delay jumps too";
    }
}

TEST_F(TweenKillTest, ADestroyedTargetEndsItsTweensSilently) {
    int completions = 0;
    tweens.LocalMove(transform, {1, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    tweens.Scale(transform, 3, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(2);
    scene.Destroy(object);
    // Ten more frames go past the point where the move would have completed, and the endless scale
    // tween must be gone as well.
    Frames(10);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(scene.UncaughtErrorCount(), 0);
}

class Holder : public Script {
    EVO_TYPE(Holder)

public:
    float value = 0;
};

TEST_F(TweenKillTest, ASetterIsNeverCalledOnceItsTargetIsGone) {
    SceneObject& other = scene.CreateObject("Holder");
    Holder& holder = other.AddComponent<Holder>();
    // The raw pointer knows nothing of the holder's lifetime, so it is the engine's check of the
    // target that keeps the setter from running.
    Holder* raw = &holder;
    int completions = 0;
    // A freed holder written through `raw` would be a use after free.
    tweens.To(holder, 0.0f, 1.0f, 1, [raw](const float& v) { raw->value = v; }).OnComplete([&] { ++completions; });
    Frames(2);
    scene.Destroy(other);
    Frames(20);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenKillTest, ACompletionMayKillOtherTweensAndItsOwnTarget) {
    Transform& other = scene.CreateObject("Other").GetTransform();
    int otherCompletions = 0;
    // This tween was started first and so completes before the other takes its fourth step. The
    // other therefore stays at 0.75, its value after three frames.
    tweens.LocalMove(transform, {1, 0, 0}, 0.25f).OnComplete([&] {
        tweens.Kill(other);
        // The tween being completed belongs to this target, so the call must not complete it again
        // and re-enter this callback.
        tweens.Kill(transform, true);
    });
    tweens.LocalMove(other, {1, 0, 0}, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++otherCompletions; });
    Frames(4);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 0.75f) << "killed before its own step of the frame";
    EXPECT_EQ(otherCompletions, 0);
}

TEST_F(TweenKillTest, ASetterKillingItsOwnTargetCompletingFinishesOnce) {
    int completions = 0;
    float value = 0;
    std::string seen;
    // Captures too big to sit inside the function object: freeing the setter while it
    // runs would show as a use after free.
    const std::string label(64, 'x');
    tweens.To(object, 0.0f, 1.0f, 0.25f, [&, label](const float& v) {
        value = v;
        // The first step is far from the end, so the kill has to bring in the end value through
        // this same setter, which then asks for the kill again. The tween must still complete just
        // once.
        tweens.Kill(object, true);
        seen = label;
    }).OnComplete([&] { ++completions; });
    Frames(8);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(seen, label);
}

TEST_F(TweenKillTest, ThrowingCallbacksAreReportedAndTheFrameGoesOn) {
    LogCapture log;
    int setterCalls = 0;
    bool otherDone = false;
    tweens.LocalMove(transform, {1, 0, 0}, 0.125f).OnComplete([] { throw std::runtime_error("no banner"); });
    tweens.To(object, 0.0f, 1.0f, 1, [&](const float&) {
        ++setterCalls;
        throw std::runtime_error("bad setter");
    });
    // Started after both throwing tweens, so it gets its steps only if the engine carries on past
    // their exceptions.
    tweens.Scale(transform, 2, 0.25f).OnComplete([&] { otherDone = true; });
    Frames(8);
    // One error comes from the completion and one from the setter.
    EXPECT_EQ(scene.UncaughtErrorCount(), 2);
    EXPECT_TRUE(log.Contains("no banner"));
    EXPECT_TRUE(log.Contains("'Box'"));
    EXPECT_EQ(setterCalls, 1) << "a throwing setter stops its tween";
    EXPECT_TRUE(otherDone);
}

TEST_F(TweenKillTest, AStaleHandleLeavesTheTweenThatReusedItsSlotAlone) {
    // The duration is exactly one frame, so the tween is over when its handle is used again below.
    Tween first = tweens.LocalMove(transform, {1, 0, 0}, 0.0625f);
    Frames(2);
    ASSERT_FALSE(first.IsActive());
    Tween second = tweens.Scale(transform, 2, 1);
    // If this reached the second tween, the scale would jump to its end and the tween would no
    // longer be active.
    first.Kill(true);
    first.SetLoops(-1).OnComplete([] { FAIL() << "a stale handle reached a live tween"; });
    EXPECT_TRUE(second.IsActive());
    Frames(16);
    EXPECT_EQ(transform.LocalScale(), Vec3(2));
    second.Kill(true);  // finished already: nothing happens
    // A default handle refers to no tween, and calls on it do nothing.
    Tween none;
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
}

}  // namespace
}  // namespace evo
