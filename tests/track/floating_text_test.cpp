/*
 * Takes a floating text through its life: it climbs by floatCoeff units, fades its label and hides
 * its object when the climb ends. The cases keep the two timings apart: the fade lasts
 * floatDuration, while the climb takes one second unless useLocalPos is set, which makes it last
 * floatDuration as well.
 */
#include "track/floating_text.h"

#include <gtest/gtest.h>

#include "engine/ui/text_label.h"
#include "tests/track/toolkit_scene.h"

namespace evo::test {
namespace {

struct FloatCase {
    bool useLocalPos;
    float floatDuration;
    // When the rise ends and the text hides.
    float hiddenAfter;
};

class FloatingTextTest : public ::testing::TestWithParam<FloatCase> {
protected:
    ToolkitScene t;
};

TEST_P(FloatingTextTest, RisesFadesAndHidesWhenTheRiseEnds) {
    const FloatCase c = GetParam();
    SceneObject& object = t.h.scene.CreateObject("Float", &t.game->trash->Owner());
    object.GetTransform().SetPosition({0, 2, 0});
    auto& label = object.AddComponent<TextLabel>();
    auto& text = object.AddComponent<FloatingText>();
    text.tFloatingText = &label;
    text.floatCoeff = 3;
    text.floatDuration = c.floatDuration;
    text.useLocalPos = c.useLocalPos;
    text.SetTextValue("+8");

    t.h.StepSeconds(c.hiddenAfter / 2);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_NEAR(object.GetTransform().Position().y, 2 + 1.5f, 0.1f);
    // In the second case the text is halfway up at 0.5 s but only a quarter through its 2 s fade:
    // 1 - 0.5 / 2 = 0.75.
    EXPECT_NEAR(label.GetColor().a, 1 - c.hiddenAfter / 2 / c.floatDuration, 0.05f);
    t.h.StepSeconds(c.hiddenAfter / 2 + 0.02f);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_NEAR(object.GetTransform().Position().y, 5, 1e-4f);
    EXPECT_EQ(label.GetText(), "+8");
    // Hidden, not destroyed: it goes with its parent.
    EXPECT_FALSE(object.IsDestroyPending());
}

INSTANTIATE_TEST_SUITE_P(Modes, FloatingTextTest,
                         ::testing::Values(FloatCase{false, 1, 1}, FloatCase{false, 2, 1}, FloatCase{true, 2, 2}));

}  // namespace
}  // namespace evo::test
