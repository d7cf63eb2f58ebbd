#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/input/pan_gesture.h"
#include "input_fixture.h"

namespace evo {
namespace {

// A widget layer that takes presses in the left half of the screen.
class LeftHalfLayer : public SceneSystem, public PointerHandler {
public:
    explicit LeftHalfLayer(std::vector<std::string>& order) : order_(order) {}
    bool HandlePointer(Scene&, const PointerEvent& event) override {
        order_.push_back("ui");
        return event.position.x < 600;
    }

private:
    std::vector<std::string>& order_;
};

TEST(InputSystem, KeepsHeldPointersWithTheirHeldTime) {
    test::InputFixture f;
    f.script.Press({10, 20}, 3);
    f.script.DragTo({40, 20}, 3, 3);
    f.script.Wait(1);
    f.script.Release(3);

    EXPECT_FALSE(f.input.IsAnyPointerDown());
    f.Step();
    ASSERT_TRUE(f.input.IsAnyPointerDown());
    const Pointer* p = f.input.FindPointer(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->heldTime, 0);
    EXPECT_EQ(p->pressPosition, Vec2(10, 20));

    f.Step(3);
    p = f.input.FindPointer(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->position, Vec2(40, 20));
    EXPECT_NEAR(p->heldTime, 3 * test::InputFixture::kFrame, 1e-5);
    // Held time is real time: a paused game does not stop it.
    f.scene.Clock().SetTimeScale(0);
    f.Step();
    ASSERT_NE(f.input.FindPointer(3), nullptr);
    EXPECT_NEAR(f.input.FindPointer(3)->heldTime, 4 * test::InputFixture::kFrame, 1e-5);

    f.PlayScript();
    EXPECT_FALSE(f.input.IsAnyPointerDown());
    EXPECT_EQ(f.input.FindPointer(3), nullptr);
}

TEST(InputSystem, PressOnAWidgetStillReachesTheGestures) {
    test::InputFixture f;
    std::vector<std::string> order;
    f.scene.AddSystem<LeftHalfLayer>(order);
    auto& pan = f.input.Gestures().AddGesture<PanGesture>();
    pan.AddListener([&](PanGesture& g) { order.push_back(g.State() == GestureState::Began ? "began" : "ended"); });

    f.script.Tap({100, 100}, 0);  // on a widget
    f.script.Tap({900, 100}, 1);  // on the 3D view
    f.Step();
    EXPECT_TRUE(f.input.FindPointer(0)->pressedOnWidget);
    f.PlayScript();
    // The UI hears each event first; the pan hears every one, taken or not.
    EXPECT_EQ(order, (std::vector<std::string>{"ui", "began", "ui", "ended", "ui", "began", "ui", "ended"}));

    f.script.Press({900, 100}, 1);
    f.Step();
    EXPECT_FALSE(f.input.FindPointer(1)->pressedOnWidget);
}

// A source that replays raw events, as a faulty backend might send them.
class RawSource : public PointerSource {
public:
    std::vector<PointerEvent> next;
    void Poll(std::vector<PointerEvent>& out) override {
        out.insert(out.end(), next.begin(), next.end());
        next.clear();
    }
};

TEST(InputSystem, DropsEventsThatCannotBeTrusted) {
    Scene scene;
    auto source = std::make_unique<RawSource>();
    RawSource& raw = *source;
    auto& input = scene.AddSystem<InputSystem>(std::move(source));
    auto& pan = input.Gestures().AddGesture<PanGesture>();
    std::vector<GestureState> states;
    pan.AddListener([&](PanGesture& g) { states.push_back(g.State()); });
    const float nan = std::numeric_limits<float>::quiet_NaN();

    raw.next = {
        {7, PointerPhase::Up, {1, 1}},                // lift of a finger never pressed
        {7, PointerPhase::Move, {1, 1}},              // move of a finger never pressed
        {1, PointerPhase::Down, {nan, 3}},            // not a position
        {2, PointerPhase::Down, {5, 5}},
        {2, PointerPhase::Down, {6, 6}},              // pressed twice
        {2, PointerPhase::Move, {std::numeric_limits<float>::infinity(), 0}},
    };
    scene.Tick(1 / 60.f);
    ASSERT_EQ(input.Pointers().size(), 1u);
    EXPECT_EQ(input.Pointers()[0].id, 2);
    EXPECT_EQ(input.Pointers()[0].position, Vec2(5, 5));
    EXPECT_EQ(states, std::vector<GestureState>{GestureState::Began});
    EXPECT_EQ(pan.Position(), Vec2(5, 5));
}

TEST(InputSystem, ScreenSizeKeepsTheLastUsableValue) {
    InputSystem input;
    EXPECT_EQ(input.ScreenSize(), kReferenceScreenSize);
    input.SetScreenSize({720, 1280});
    const Vec2 unusable[] = {{0, 0}, {-720, 1280}, {720, 0}, {std::numeric_limits<float>::quiet_NaN(), 1280}};
    for (Vec2 size : unusable) {
        input.SetScreenSize(size);
        EXPECT_EQ(input.ScreenSize(), Vec2(720, 1280));
    }
}

}  // namespace
}  // namespace evo
