/*
 * Plays scripted pointer input against a canvas with one button and checks who receives the click.
 * A raycast picks the topmost graphic that accepts raycasts, and the press goes to the widget on
 * that graphic or above it in the hierarchy. A click then needs the release to land on the same
 * widget, still able to take it. Script calls only queue input; Step and PlayScript run the frames
 * that consume it, so tests step partway to look at the pressed state. The remaining tests cover
 * failing listeners, pan gestures sharing the press, and a changed screen size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/input/pan_gesture.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace evo {
namespace {

const Rect kButtonRect{{100, 100}, {300, 120}};
const Vec2 kOnButton{250, 160};

// A button on the fixture's canvas that counts its clicks.
struct ButtonFixture : test::UiFixture {
    Button& button;
    int clicks = 0;

    // The base fixture is built first, so its canvas exists when the button is added. The listener
    // captures `this`, which ties the fixture to its address.
    ButtonFixture() : button(AddWidget<Button>("Play", kButtonRect)) {
        button.OnClick().AddListener([this] { ++clicks; });
    }
};

TEST(UiPointerRouting, TopmostRaycastTargetDecidesWhetherTheButtonIsClicked) {
    struct Case {
        const char* name;
        std::function<void(test::UiFixture&)> cover;
        bool clicked;
    };
    // Spans y 0 to 400 across the full width, so it covers the whole button, including kOnButton
    // at its centre.
    const Rect over{{0, 0}, {1248, 400}};
    const Case cases[] = {
        {"nothing over it", [](test::UiFixture&) {}, true},
        {"an image drawn after it", [&](test::UiFixture& f) { f.AddImage(f.canvasObject, "Cover", over); }, false},
        {"an image that is no raycast target",
         [&](test::UiFixture& f) { f.AddImage(f.canvasObject, "Cover", over).SetRaycastTarget(false); }, true},
        {"an inactive image",
         [&](test::UiFixture& f) { f.AddImage(f.canvasObject, "Cover", over).Owner().SetActive(false); }, true},
        {"a disabled image", [&](test::UiFixture& f) { f.AddImage(f.canvasObject, "Cover", over).SetEnabled(false); }, true},
        {"an image drawn before it",
         [&](test::UiFixture& f) { f.AddImage(f.canvasObject, "Cover", over).Owner().SetSiblingIndex(0); }, true},
        {"an image on a canvas sorted above",
         [&](test::UiFixture& f) {
             SceneObject& top = test::UiFixture::MakeCanvas(f.scene, "Popup");
             top.GetComponent<Canvas>()->SetSortOrder(1);
             f.AddImage(top, "Cover", over);
         },
         false},
        {"an image on a canvas sorted below",
         [&](test::UiFixture& f) {
             SceneObject& back = test::UiFixture::MakeCanvas(f.scene, "Backdrop");
             back.GetComponent<Canvas>()->SetSortOrder(-1);
             f.AddImage(back, "Cover", over);
         },
         true},
        {"an image on a world-space canvas",
         [&](test::UiFixture& f) {
             SceneObject& world = test::UiFixture::MakeCanvas(f.scene, "Badge");
             world.GetComponent<Canvas>()->SetRenderMode(CanvasRenderMode::WorldSpace);
             f.AddImage(world, "Cover", over);
         },
         true},
        {"a non-interactable button over it",
         [&](test::UiFixture& f) { f.AddWidget<Button>("Other", over).SetInteractable(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonFixture f;
        // The cover is added after the button and so is drawn over it by default; cases that
        // expect a click have to undo that or take the image out of raycasting.
        c.cover(f);
        f.Click(kOnButton);
        EXPECT_EQ(f.clicks, c.clicked ? 1 : 0);
    }
}

TEST(UiPointerRouting, ButtonThatCannotTakePointersIsNotClicked) {
    struct Case {
        const char* name;
        std::function<void(Button&)> disable;
    };
    // An empty function marks the case that is not set up beforehand: the loop below switches the
    // button off halfway through a press instead.
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.SetInteractable(false); }},
        {"component disabled", [](Button& b) { b.SetEnabled(false); }},
        {"object inactive", [](Button& b) { b.Owner().SetActive(false); }},
        {"switched off during the press", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonFixture f;
        if (c.disable) {
            c.disable(f.button);
            f.Click(kOnButton);
        } else {
            f.script.Press(kOnButton);
            f.Step();
            EXPECT_TRUE(f.button.IsPressed());
            // The press was already accepted, so switching off now must both cancel the click and
            // clear the pressed state by the time the script has played out.
            f.button.SetInteractable(false);
            f.script.Release();
            f.PlayScript();
        }
        EXPECT_EQ(f.clicks, 0);
        EXPECT_FALSE(f.button.IsPressed());
    }
}

TEST(UiPointerRouting, ClickNeedsPressAndReleaseOnTheSameButton) {
    ButtonFixture f;
    Button& other = f.AddWidget<Button>("Other", {{600, 100}, {300, 120}});
    int otherClicks = 0;
    other.OnClick().AddListener([&] { ++otherClicks; });

    f.Click(kOnButton, {700, 160});  // pressed on one, released on the other
    EXPECT_EQ(f.clicks, 0);
    EXPECT_EQ(otherClicks, 0);
    f.Click({700, 160}, {50, 50});   // released on nothing
    EXPECT_EQ(otherClicks, 0);

    // Leaving and coming back before the release still clicks.
    f.script.Press(kOnButton);
    f.script.MoveTo({1000, 1000});
    f.script.MoveTo(kOnButton);
    f.script.Release();
    // A single Step leaves the script unfinished, with the button still held, so the pressed tint
    // can be seen before PlayScript brings the release.
    f.Step();
    EXPECT_TRUE(f.button.IsPressed());
    EXPECT_EQ(f.button.Tint(), (Color{0.78f, 0.78f, 0.78f, 1}));
    f.PlayScript();
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(f.button.Tint(), Color::White());
}

TEST(UiPointerRouting, LabelInsideAButtonPassesTheClickUp) {
    ButtonFixture f;
    // The label is placed relative to the button, covering (110, 110) to (390, 210) on the screen,
    // so it lies on top at kOnButton. The hit reports the text as the graphic but the button above
    // it as the widget.
    SceneObject& label = test::UiFixture::Place(f.button.Owner(), "Label", {{10, 10}, {280, 100}});
    label.AddComponent<Text>().SetText("PLAY");
    const UiHit hit = f.ui.Raycast(kOnButton);
    EXPECT_EQ(hit.graphic, label.GetComponent<Text>());
    EXPECT_EQ(hit.widget, &f.button);
    f.Click(kOnButton);
    EXPECT_EQ(f.clicks, 1);
}

TEST(UiPointerRouting, ClickListenersAreGuardedAndMayDestroyTheirButton) {
    ButtonFixture f;
    LogCapture log;
    // Listeners run in the order they were added: the fixture's counter, this throwing one, then
    // the one that destroys the button. The last still has to run, so the exception must be caught
    // around each listener and not around the whole list.
    f.button.OnClick().AddListener([] { throw DeadReferenceError("menu gone"); });
    int after = 0;
    f.button.OnClick().AddListener([&] {
        ++after;
        // The button is destroyed while its own click is being delivered. From here `f.button`
        // dangles and the test must not use it again.
        f.scene.Destroy(f.button.Owner());
    });
    f.Click(kOnButton);
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("Button on 'Canvas/Play' failed in onClick: menu gone"));
    // The button is gone; a click where it was reaches nothing and breaks nothing.
    f.Click(kOnButton);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(f.ui.Raycast(kOnButton).graphic, nullptr);
}

TEST(UiPointerRouting, PressOnAButtonStillReachesThePan) {
    ButtonFixture f;
    auto& pan = f.input.Gestures().AddGesture<PanGesture>();
    int began = 0;
    int ended = 0;
    pan.AddListener([&](PanGesture& g) {
        // A true comparison adds 1, so these count how often each state is reported over the whole
        // test.
        began += g.State() == GestureState::Began;
        ended += g.State() == GestureState::Ended;
    });
    f.script.Press(kOnButton);
    f.Step();
    EXPECT_TRUE(f.input.FindPointer(0)->pressedOnWidget);
    // The pan begins on the press frame, before any movement. Being on a widget only sets the
    // pointer's flag and does not withhold the press from gestures.
    EXPECT_EQ(began, 1);
    f.script.Release();
    f.PlayScript();
    EXPECT_EQ(f.clicks, 1);
    EXPECT_EQ(ended, 1);

    f.script.Press({900, 2000});  // off every widget
    f.Step();
    EXPECT_FALSE(f.input.FindPointer(0)->pressedOnWidget);
    EXPECT_EQ(began, 2);
}

TEST(UiPointerRouting, LayoutFollowsTheScreenSize) {
    ButtonFixture f;
    f.canvas.SetMatchWidthOrHeight(0);
    // The scale becomes 624 / 1248 = 0.5, so the button now spans (50, 50) to (200, 110). The old
    // point (250, 160) misses it, while half of it, (125, 80), is the new centre.
    f.input.SetScreenSize({624, 1344});  // half the pixels: the button sits at half the place
    f.Click(kOnButton);
    EXPECT_EQ(f.clicks, 0);
    f.Click(kOnButton * 0.5f);
    EXPECT_EQ(f.clicks, 1);
}

}  // namespace
}  // namespace evo
