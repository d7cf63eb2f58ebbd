/*
 * Checks the arithmetic that turns a screen size into a canvas scale, and the scale, anchors and
 * offsets into element rects. Coordinates run upward from the bottom-left corner, and the expected
 * numbers are written out by hand for the 1248 x 2688 reference screen. The first tests feed
 * tables of cases through a canvas or a RectTransform. The later ones follow one element through a
 * chain of changes, so each expectation there depends on the calls before it. World-space canvases
 * are covered last, where the object's transform takes the place of the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

namespace evo {
namespace {

// Compares the lower-left corner and the size, with a tolerance because the values pass through
// float scaling.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3);
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3);
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3);
}

TEST(Canvas, ScaleFactorBlendsWidthAndHeight) {
    struct Case {
        Vec2 screen;
        float match;
        Vec2 reference;
        float scale;
    };
    const Vec2 ref = kReferenceScreenSize;
    // The expected scales fit (width ratio)^(1 - match) * (height ratio)^match. At 2496 x 2688 the
    // ratios are 2 and 1, so a match of 0.5 gives sqrt(2), where a plain average would give 1.5.
    // At 2496 x 1344 they are 2 and 0.5 and cancel to 1. A zero screen or reference size has no
    // usable ratio and falls back to 1.
    const Case cases[] = {
        {{1248, 2688}, 0.5f, ref, 1},
        {{624, 1344}, 0.5f, ref, 0.5f},
        {{2496, 2688}, 0, ref, 2},               // match width
        {{2496, 2688}, 1, ref, 1},               // match height
        {{2496, 2688}, 0.5f, ref, std::sqrt(2.0f)},
        {{2496, 1344}, 0.5f, ref, 1},            // twice as wide, half as tall
        {{0, 0}, 0.5f, ref, 1},                  // no screen yet
        {{720, 1280}, 0.5f, {0, 2688}, 1},       // broken reference size
    };
    Scene scene;
    auto& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        // One canvas serves the whole table, so both settings are written for each case; otherwise
        // a value would carry over from the row before.
        canvas.SetMatchWidthOrHeight(c.match);
        canvas.SetReferenceResolution(c.reference);
        EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.scale, 1e-5);
    }
    canvas.SetRenderMode(CanvasRenderMode::WorldSpace);
    EXPECT_EQ(canvas.ScaleFactor({624, 1344}), 1);
}

TEST(RectTransform, AnchorsOffsetsAndPivotAtTwoScreenSizes) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, offsetMin, offsetMax, pivot;
        Rect onReference;  // 1248 x 2688
        Rect onShortScreen;  // 1248 x 1344, width matched: the canvas is half as tall
    };
    // Each edge is the parent's size times the anchor, plus the offset. For the stretched case the
    // upper corner is (1248 - 30, 2688 - 40) = (1218, 2648), and taking away the lower corner (10,
    // 20) leaves 1208 x 2628. On the short screen only the height changes: 1344 - 40 - 20 = 1284.
    const Case cases[] = {
        {"fixed size at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -50}, {100, 50}, {0.5f, 0.5f},
         {{524, 1294}, {200, 100}}, {{524, 622}, {200, 100}}},
        {"stretched with insets", {0, 0}, {1, 1}, {10, 20}, {-30, -40}, {0.5f, 0.5f},
         {{10, 20}, {1208, 2628}}, {{10, 20}, {1208, 1284}}},
        {"top-right corner", {1, 1}, {1, 1}, {-110, -60}, {-10, -10}, {1, 1},
         {{1138, 2628}, {100, 50}}, {{1138, 1284}, {100, 50}}},
        {"bottom bar", {0, 0}, {1, 0}, {0, 0}, {0, 200}, {0.5f, 0},
         {{0, 0}, {1248, 200}}, {{0, 0}, {1248, 200}}},
    };
    Scene scene;
    SceneObject& root = test::UiFixture::MakeCanvas(scene, "Canvas");
    // Matching width alone keeps the scale at 1 on both 1248-wide screens, so the short one simply
    // yields a canvas 1344 units high. Any weight on height would change the scale there and with
    // it the expected rects.
    root.GetComponent<Canvas>()->SetMatchWidthOrHeight(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rt = scene.CreateObject(c.name, &root).AddComponent<RectTransform>();
        rt.SetAnchorMin(c.anchorMin);
        rt.SetAnchorMax(c.anchorMax);
        rt.SetOffsetMin(c.offsetMin);
        rt.SetOffsetMax(c.offsetMax);
        rt.SetPivot(c.pivot);
        ExpectRect(rt.ScreenRect({1248, 2688}), c.onReference);
        ExpectRect(rt.ScreenRect({1248, 1344}), c.onShortScreen);
        // Half the pixels each way: the same canvas rect, half the screen rect.
        ExpectRect(rt.CanvasRect({624, 1344}), c.onReference);
        // The scale here is 624 / 1248 = 0.5, and 1344 / 0.5 gives back the full canvas height of
        // 2688. Layout is therefore unchanged in canvas units, and only the step to pixels halves
        // it.
        ExpectRect(rt.ScreenRect({624, 1344}), {c.onReference.min * 0.5f, c.onReference.size * 0.5f});
    }
}

TEST(RectTransform, TransformMovesAndScalesTheElementAndItsChildren) {
    Scene scene;
    SceneObject& root = test::UiFixture::MakeCanvas(scene, "Canvas");
    SceneObject& panel = test::UiFixture::Place(root, "Panel", {{100, 100}, {400, 200}});
    auto& child = scene.CreateObject("Child", &panel).AddComponent<RectTransform>();
    // Stretched to the panel with no insets, the child starts with exactly the panel's rect, so
    // later differences come from the transforms alone.
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({1, 1});
    child.SetOffsetMin({0, 0});
    child.SetOffsetMax({0, 0});
    const Vec2 screen = kReferenceScreenSize;
    ExpectRect(child.ScreenRect(screen), {{100, 100}, {400, 200}});

    // A punch on the panel's scale grows both about the panel's pivot (its centre, 300, 200).
    panel.GetTransform().SetLocalScale({2, 2, 1});
    // The half size grows from (200, 100) to (400, 200) around (300, 200), which puts the lower
    // corner at (-100, 0).
    ExpectRect(child.ScreenRect(screen), {{-100, 0}, {800, 400}});
    // A child's local position moves it from its layout place, in its parent's units.
    child.GetTransform().SetLocalPosition({10, 0, 0});
    // The 10 units are measured inside the panel, which is scaled by 2, so the child moves 20
    // pixels: -100 + 20 = -80.
    ExpectRect(child.ScreenRect(screen), {{-80, 0}, {800, 400}});
    // A plain object between them passes the panel's frame through.
    SceneObject& plain = scene.CreateObject("Plain", &panel);
    // Plain has no RectTransform, so the child's anchors must still resolve against the panel's
    // rect rather than against its direct parent.
    child.Owner().SetParent(&plain, false);
    ExpectRect(child.ScreenRect(screen), {{-80, 0}, {800, 400}});
}

TEST(RectTransform, EdgeHelpersSetOneOffsetComponent) {
    struct Case {
        const char* edge;
        void (RectTransform::*set)(float);
        Vec2 offsetMin, offsetMax;
    };
    // Left and bottom go straight into offsetMin, while right and top are insets from the far edge
    // and are stored negated in offsetMax: SetRight(5) gives x = -5.
    const Case cases[] = {
        {"left", &RectTransform::SetLeft, {5, 2}, {3, 4}},
        {"right", &RectTransform::SetRight, {1, 2}, {-5, 4}},
        {"top", &RectTransform::SetTop, {1, 2}, {3, -5}},
        {"bottom", &RectTransform::SetBottom, {1, 5}, {3, 4}},
    };
    Scene scene;
    auto& rt = scene.CreateObject("Panel").AddComponent<RectTransform>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        // The four starting values all differ and are restored for each case, so a helper that
        // touches a second component, or the wrong one, shows up.
        rt.SetOffsetMin({1, 2});
        rt.SetOffsetMax({3, 4});
        (rt.*c.set)(5);
        EXPECT_EQ(rt.OffsetMin(), c.offsetMin);
        EXPECT_EQ(rt.OffsetMax(), c.offsetMax);
    }
}

TEST(RectTransform, SizeDeltaAnchoredPositionAndPivotKeepEachOther) {
    Scene scene;
    SceneObject& root = test::UiFixture::MakeCanvas(scene, "Canvas");
    auto& rt = scene.CreateObject("Badge", &root).AddComponent<RectTransform>();
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({30, -40});
    rt.SetSizeDelta({200, 80});
    // With the pivot at the top-left, the size extends right and down from the anchored position:
    // x runs from 30 to 30 + 200, and y from -40 - 80 = -120 up to -40. Setting the size after the
    // position must leave the position alone.
    EXPECT_EQ(rt.AnchoredPosition(), Vec2(30, -40));
    EXPECT_EQ(rt.OffsetMin(), Vec2(30, -120));
    EXPECT_EQ(rt.OffsetMax(), Vec2(230, -40));
    rt.SetAnchoredPosition({0, 0});
    EXPECT_EQ(rt.SizeDelta(), Vec2(200, 80));

    const Rect before = rt.ScreenRect(kReferenceScreenSize);
    // Changing the pivot keeps the rect still and moves the anchored position instead: the centre
    // of a 200 x 80 box hung from (0, 0) is (100, -40).
    rt.SetPivot({0.5f, 0.5f});
    ExpectRect(rt.ScreenRect(kReferenceScreenSize), before);
    EXPECT_EQ(rt.AnchoredPosition(), Vec2(100, -40));
}

TEST(RectTransform, WorldSpaceCanvasPlacesCornersWithItsTransform) {
    Scene scene;
    SceneObject& badge = scene.CreateObject("Badge");
    auto& rootRect = badge.AddComponent<RectTransform>();
    badge.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
    rootRect.SetSizeDelta({200, 100});
    badge.GetTransform().SetPosition({0, 2, 0});
    badge.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    auto& label = scene.CreateObject("Label", &badge).AddComponent<RectTransform>();
    // Anchors from the middle to the far corner give the label the upper-right quarter of the
    // badge.
    label.SetAnchorMin({0.5f, 0.5f});
    label.SetAnchorMax({1, 1});
    label.SetOffsetMin({0, 0});
    label.SetOffsetMax({0, 0});

    // The 200 x 100 rect scaled by 0.01 is 2 x 1 world units centred on (0, 2), so x spans -1 to 1
    // and y 1.5 to 2.5. Corner 0 is the lower left and corner 2 the upper right.
    const auto root = rootRect.WorldCorners({720, 1280});
    EXPECT_NEAR(root[0].x, -1, 1e-5);
    EXPECT_NEAR(root[0].y, 1.5, 1e-5);
    EXPECT_NEAR(root[2].x, 1, 1e-5);
    EXPECT_NEAR(root[2].y, 2.5, 1e-5);
    // The screen does not matter to a world-space canvas.
    const auto upperRight = label.WorldCorners({1, 1});
    EXPECT_NEAR(upperRight[0].x, 0, 1e-5);
    EXPECT_NEAR(upperRight[0].y, 2, 1e-5);
    EXPECT_NEAR(upperRight[2].x, 1, 1e-5);
    EXPECT_NEAR(upperRight[2].y, 2.5, 1e-5);
}

}  // namespace
}  // namespace evo
