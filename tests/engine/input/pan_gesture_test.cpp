/*
 * Drives PanGesture with scripted touches and checks the Began, Executing and Ended updates it
 * sends, with their deltas. Tests queue pointer steps on the script, then run frames with Step or
 * PlayScript, which feed the events through the input system to the gesture. PanFixture's listener
 * records each update as it happens, and the tests read that record afterwards. Deltas are per
 * update, so their sum is the distance the pan reported.
 */
#include "engine/input/pan_gesture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/platform/log.h"
#include "input_fixture.h"

namespace evo {
namespace {

// Copied inside the listener, because the gesture itself shows just its current state and delta.
struct Update {
    GestureState state;
    Vec2 delta;
};

// A pan whose updates are recorded.
struct PanFixture : test::InputFixture {
    PanGesture& pan;
    std::vector<Update> updates;

    explicit PanFixture(float minimumDistance = 0) : pan(input.Gestures().AddGesture<PanGesture>(minimumDistance)) {
        // The listener holds this, so the fixture must stay where it was built while frames run.
        pan.AddListener([this](PanGesture& g) { updates.push_back({g.State(), {g.DeltaX(), g.DeltaY()}}); });
    }

    int CountOf(GestureState state) const {
        int n = 0;
        for (const Update& u : updates) n += u.state == state;
        return n;
    }
    Vec2 SumOfDeltas() const {
        Vec2 sum{0, 0};
        for (const Update& u : updates) sum += u.delta;
        return sum;
    }
};

TEST(PanGesture, ScriptedDragBeginsChangesWithPerUpdateDeltasAndEnds) {
    PanFixture f;
    f.script.Press({100, 500});
    f.script.DragTo({400, 380}, 6);
    f.script.Release();

    f.Step();
    // A press takes one frame of the script, so the first step gives Began alone.
    ASSERT_EQ(f.updates.size(), 1u);
    EXPECT_EQ(f.updates[0].state, GestureState::Began);  // at the touch itself
    EXPECT_EQ(f.updates[0].delta, Vec2(0, 0));

    f.Step();
    ASSERT_EQ(f.updates.size(), 2u);
    EXPECT_EQ(f.updates[1].state, GestureState::Executing);
    EXPECT_FLOAT_EQ(f.updates[1].delta.x, 50);   // one sixth of +300
    EXPECT_FLOAT_EQ(f.updates[1].delta.y, -20);  // one sixth of -120

    f.PlayScript();
    EXPECT_EQ(f.CountOf(GestureState::Began), 1);
    // One for each of the six drag frames; a lift at the position already reached adds none.
    EXPECT_EQ(f.CountOf(GestureState::Executing), 6);
    ASSERT_EQ(f.updates.back().state, GestureState::Ended);
    EXPECT_NEAR(f.SumOfDeltas().x, 300, 1e-3);
    EXPECT_NEAR(f.SumOfDeltas().y, -120, 1e-3);
    EXPECT_FALSE(f.pan.IsTracking());
}

TEST(PanGesture, MinimumDistanceHoldsThePanBackAndTheDeltasStillAddUp) {
    struct Case {
        const char* name;
        Vec2 to;
        int frames;
        bool begins;
    };
    // From (100, 500) the drags cover 30, 39 and 120 px against a threshold of 40.
    const Case cases[] = {
        {"short drag never begins", {130, 500}, 3, false},
        {"vertical drag short of the threshold", {100, 539}, 4, false},
        {"long drag begins past the threshold", {220, 500}, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanFixture f(40);
        f.script.Press({100, 500});
        f.script.DragTo(c.to, c.frames);
        f.script.Release();
        f.PlayScript();
        // A pan that never began sends nothing on release either, not even Ended.
        if (!c.begins) {
            EXPECT_TRUE(f.updates.empty());
            continue;
        }
        ASSERT_FALSE(f.updates.empty());
        EXPECT_EQ(f.updates.front().state, GestureState::Began);
        // 20 px a frame: the threshold of 40 is crossed on the second move, which carries both.
        EXPECT_FLOAT_EQ(f.updates.front().delta.x, 40);
        EXPECT_EQ(f.updates.back().state, GestureState::Ended);
        // The first delta carries the movement held back before the threshold, so the sum is the
        // full 120.
        EXPECT_NEAR(f.SumOfDeltas().x, c.to.x - 100, 1e-3);
    }
}

TEST(PanGesture, LiftPositionCountsAsTheLastMovement) {
    PanFixture f;
    f.script.Press({0, 0});
    f.script.MoveTo({10, 0});
    // The script has no release, so finger 0 is still down at (10, 0) for the lift sent by hand
    // below.
    f.PlayScript();
    // A backend may report the final position only with the lift.
    f.updates.clear();
    // Goes straight to the gestures, past the script. The lift is 15 px right and 5 px down from
    // the last known position, which must arrive as an Executing update before Ended.
    PointerEvent up{0, PointerPhase::Up, {25, 5}};
    f.input.Gestures().Dispatch(f.scene, up, {});
    ASSERT_EQ(f.updates.size(), 2u);
    EXPECT_EQ(f.updates[0].state, GestureState::Executing);
    EXPECT_EQ(f.updates[0].delta, Vec2(15, 5));
    EXPECT_EQ(f.updates[1].state, GestureState::Ended);
}

TEST(PanGesture, SecondFingerIsIgnoredAndTheHeldFingerKeepsThePanAlive) {
    PanFixture f;
    f.script.Press({100, 100}, 0);
    f.script.Press({600, 600}, 1);  // a second finger: no second pan
    // Finger 0 still holds the pan here, so these 100 px of finger 1 must not show up in the
    // deltas.
    f.script.DragTo({700, 600}, 2, 1);
    f.script.Release(0);            // the first lifts; the pan follows finger 1
    // From (700, 600) this adds 60 and 40, the whole sum expected below.
    f.script.DragTo({760, 640}, 2, 1);
    f.script.Release(1);
    f.PlayScript();

    EXPECT_EQ(f.CountOf(GestureState::Began), 1);
    EXPECT_EQ(f.CountOf(GestureState::Ended), 1);
    EXPECT_EQ(f.updates.back().state, GestureState::Ended);
    // Only finger 1's moves after the hand-over count, without a jump between the fingers.
    EXPECT_NEAR(f.SumOfDeltas().x, 60, 1e-3);
    EXPECT_NEAR(f.SumOfDeltas().y, 40, 1e-3);
}

TEST(PanGesture, CancelEndsThePanWithoutMovement) {
    PanFixture f;
    f.script.Press({0, 0});
    f.script.DragTo({30, 0}, 3);
    f.script.Cancel();
    f.PlayScript();
    // Cancelling has no state of its own for listeners: they see Ended, and the sum stays at the
    // 30 px dragged.
    EXPECT_EQ(f.updates.back().state, GestureState::Ended);
    EXPECT_NEAR(f.SumOfDeltas().x, 30, 1e-3);
    // A new press starts a new pan.
    f.script.Press({5, 5});
    f.PlayScript();
    EXPECT_EQ(f.updates.back().state, GestureState::Began);
}

TEST(PanGesture, ListenersFailSeparatelyAndDieWithTheirOwner) {
    PanFixture f;
    LogCapture log;
    // Sits between the recorder and the owned listener, so the test covers listeners on both sides
    // of the one that throws.
    f.pan.AddListener([](PanGesture&) { throw std::runtime_error("steering broke"); });
    int owned = 0;
    auto& ownerObject = f.scene.CreateObject("Owner");
    f.pan.AddListener([&](PanGesture&) { ++owned; }, &ownerObject);

    f.script.Tap({1, 1});
    f.PlayScript();
    EXPECT_EQ(f.CountOf(GestureState::Began), 1);   // the recorder ran despite the thrower
    EXPECT_EQ(f.CountOf(GestureState::Ended), 1);
    // A tap makes two updates, Began and Ended, and the listener is called for both.
    EXPECT_EQ(owned, 2);
    EXPECT_TRUE(log.Contains("steering broke"));
    EXPECT_GE(f.scene.UncaughtErrorCount(), 1);

    f.scene.Destroy(ownerObject);
    f.Step();
    f.script.Tap({1, 1});
    f.PlayScript();
    EXPECT_EQ(owned, 2);  // its owner is gone: never called again
}

TEST(PanGesture, ListenerMayRemoveItsGestureWhileHandlingIt) {
    test::InputFixture f;
    GestureSystem& gestures = f.input.Gestures();
    auto& pan = gestures.AddGesture<PanGesture>();
    int calls = 0;
    // The first call comes at the press and removes the gesture while its own update is being
    // sent. The drag then finds no gesture, so calls stays at 1, and pan must not be used after
    // that.
    pan.AddListener([&](PanGesture& g) {
        ++calls;
        gestures.RemoveGesture(g);
    });
    f.script.Press({0, 0});
    f.script.DragTo({50, 0}, 2);
    f.PlayScript();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gestures.GestureCount(), 0u);
}

}  // namespace
}  // namespace evo
