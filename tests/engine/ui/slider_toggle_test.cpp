/*
 * Checks which value a slider or toggle ends up with, and which changes its listeners hear, when
 * it is driven from code and by a scripted pointer. The slider tests share a fixture that records
 * raised values in order, so one comparison of the list covers both the values and the number of
 * events. Pointer steps are queued on the script and take effect only when it is played, so
 * results are read after that.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace evo {
namespace {

// A slider over 0..10 whose value-changed events are recorded.
struct SliderFixture : test::UiFixture {
    Slider& slider;
    std::vector<float> changes;

    // The rectangle is a corner and a size: x runs from 100 to 500 and y from 1000 to 1060. The
    // pointer positions in the drag test are worked out from these numbers.
    SliderFixture() : slider(AddWidget<Slider>("Sensitivity", {{100, 1000}, {400, 60}})) {
        // The range is set before the listener is added, so this call can leave nothing in
        // changes.
        slider.SetMaxValue(10);
        slider.OnValueChanged().AddListener([this](float v) {
            // Listeners see the value already stored.
            EXPECT_EQ(v, slider.Value());
            changes.push_back(v);
        });
    }
};

TEST(Slider, ValueFromCodeIsClampedAndRaisesOnlyOnChange) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float start;
        bool wholeNumbers;
        float set;
        float value;
        bool raised;
    };
    // Every case starts from a fresh fixture. The not-a-number case expects plain 0, the bottom of
    // the range, because NaN never compares equal to itself and could not be checked with
    // EXPECT_EQ.
    const Case cases[] = {
        {"inside the range", 2, false, 4.5f, 4.5f, true},
        {"the same value", 4.5f, false, 4.5f, 4.5f, false},
        {"above the range", 2, false, 15, 10, true},
        {"above the range when already at the top", 10, false, 15, 10, false},
        {"below the range", 2, false, -3, 0, true},
        {"whole numbers round", 2, true, 2.6f, 3, true},
        {"whole numbers round to the current value", 2, true, 2.4f, 2, false},
        {"not a number", 2, false, nan, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderFixture f;
        f.slider.SetWholeNumbers(c.wholeNumbers);
        // The start value goes in silently, so that any recorded event belongs to the SetValue
        // under test.
        f.slider.SetValueWithoutNotify(c.start);
        ASSERT_TRUE(f.changes.empty());
        f.slider.SetValue(c.set);
        EXPECT_EQ(f.slider.Value(), c.value);
        EXPECT_EQ(f.changes, c.raised ? std::vector<float>{c.value} : std::vector<float>{});
    }
}

TEST(Slider, NarrowingTheRangeMovesTheValueAndSaysSo) {
    SliderFixture f;
    f.slider.SetValue(8);
    f.slider.SetMaxValue(5);
    EXPECT_EQ(f.slider.Value(), 5);
    f.slider.SetMaxValue(10);  // wider again: the value stays
    f.slider.SetMinValue(6);
    EXPECT_EQ(f.slider.Value(), 6);
    f.slider.SetMaxValue(2);   // reversed: 2..6 still bounds the value, which is inside
    f.slider.SetValue(1);
    EXPECT_EQ(f.slider.Value(), 2);
    // 8 comes from the first set, 5 and 6 from the range closing in on the value, and 2 from
    // clamping 1. Widening the range and reversing it around 6 leave the value alone and add
    // nothing.
    EXPECT_EQ(f.changes, (std::vector<float>{8, 5, 6, 2}));
}

TEST(Slider, PointerDragSetsTheValueAcrossItsRectangle) {
    SliderFixture f;
    // The fill starts with both anchors at zero. The slider shows its value by moving the fill's
    // upper anchor, as a fraction of the range.
    RectTransform* fill = test::UiFixture::Place(f.slider.Owner(), "Fill", {{0, 0}, {0, 60}}).GetComponent<RectTransform>();
    f.slider.SetFillRect(fill);
    f.script.Press({300, 1030});       // the middle
    f.script.DragTo({400, 1030}, 2);   // three quarters
    f.script.MoveTo({900, 1030});      // past the end: the maximum
    f.script.Release();
    f.PlayScript();
    // The press, the two drag steps and the last move raise one event each, and the release raises
    // none. At x 400 the value is (400 - 100) / 400 of 10, which is 7.5.
    ASSERT_EQ(f.changes.size(), 4u);
    EXPECT_FLOAT_EQ(f.changes[0], 5);
    EXPECT_FLOAT_EQ(f.changes[2], 7.5f);
    EXPECT_FLOAT_EQ(f.changes[3], 10);
    EXPECT_EQ(fill->AnchorMax().x, 1);
    f.slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
}

TEST(Toggle, ClickFlipsItAndValueChangedFollowsRealChanges) {
    test::UiFixture f;
    Toggle& toggle = f.AddWidget<Toggle>("Analytics", {{100, 100}, {100, 100}});
    // The check covers 110 to 190 on both axes of the canvas, so a click at 150, 150 lands on it
    // whenever it is enabled.
    Image& check = f.AddImage(toggle.Owner(), "Check", {{10, 10}, {80, 80}});
    toggle.SetGraphic(&check);
    std::vector<bool> changes;
    toggle.OnValueChanged().AddListener([&](bool on) { changes.push_back(on); });

    f.Click({150, 150});
    // The toggle starts on, so the first click turns it off and hides the check.
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(check.Enabled());
    toggle.SetIsOn(false);          // unchanged
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.Enabled());
    f.Click({150, 150});            // the check mark passes the click up
    // One false per click. The unchanged set and the silent set to true add no entry.
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
    EXPECT_FALSE(toggle.IsOn());
}

}  // namespace
}  // namespace evo
