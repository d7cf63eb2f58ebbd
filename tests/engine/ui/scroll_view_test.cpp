// The scroll view: a finger drags its content, clamped at both ends and gliding
// a little after a flick; the mask on its viewport keeps rows scrolled out of
// sight from being pressed, while a tap on a visible row still works it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace evo {
namespace {

// The viewport, in canvas units (one per pixel on the fixture's screen).
const Rect kViewport{{100, 1000}, {600, 500}};
constexpr float kRowHeight = 100;
// Inside the viewport, away from its edges.
const Vec2 kGrip{400, 1250};

// A masked list of toggle rows, the first at the viewport's top.
struct ListFixture : test::UiFixture {
    ScrollView& scroll;
    RectTransform& content;
    std::vector<Toggle*> rows;

    explicit ListFixture(int rowCount = 10)
        : scroll(MakeViewport(canvasObject).AddComponent<ScrollView>()), content(MakeContent(scroll, rowCount)) {
        scroll.content = &content;
        for (int i = 0; i < rowCount; ++i) {
            const float top = kRowHeight * static_cast<float>(rowCount - i);
            rows.push_back(&AddWidget<Toggle>("Row", {{0, top - kRowHeight}, {600, kRowHeight}}, &content.Owner()));
            rows.back()->SetIsOnWithoutNotify(false);
        }
    }

    // The middle of row `index` on the screen, where it stands now.
    Vec2 RowCentre(int index) const {
        const auto* rect = rows[static_cast<std::size_t>(index)]->Owner().GetComponent<RectTransform>();
        return rect->ScreenRect(ui.ScreenSize()).Center();
    }

    // A finger drags from `from` by `dy` over `frames` frames, rests, and lifts.
    void DragBy(Vec2 from, float dy, int frames = 10) {
        script.Press(from);
        script.DragTo(from + Vec2(0, dy), frames);
        script.Wait(20);
        script.Release();
        PlayScript();
        Step();
    }

private:
    static SceneObject& MakeViewport(SceneObject& canvas) {
        SceneObject& viewport = Place(canvas, "List", kViewport);
        viewport.AddComponent<RectMask>();
        // A clear backdrop, so a finger between rows still grabs the list.
        viewport.AddComponent<Image>().SetColor({0, 0, 0, 0});
        return viewport;
    }
    static RectTransform& MakeContent(ScrollView& scroll, int rowCount) {
        SceneObject& object = scroll.GetScene().CreateObject("Content", &scroll.Owner());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({1, 1});
        rect.SetOffsetMin({0, -kRowHeight * static_cast<float>(rowCount)});
        rect.SetOffsetMax({0, 0});
        return rect;
    }
};

TEST(ScrollView, AFingerDragsTheContentClampedAtBothEnds) {
    struct Case {
        int rows;
        float dy;
        float position;
    };
    // Ten rows of 100 in a viewport of 500 scroll by 500 at most.
    const Case cases[] = {
        {10, 300, 300}, {10, 2000, 500}, {10, -300, 0}, {3, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows dragged by " << c.dy);
        ListFixture f(c.rows);
        f.DragBy(kGrip, c.dy);
        EXPECT_NEAR(f.scroll.ScrollPosition(), c.position, 0.5f);
        EXPECT_FALSE(f.scroll.IsDragging());
        for (Toggle* row : f.rows) EXPECT_FALSE(row->IsOn()) << "a drag toggled a row";
    }
}

TEST(ScrollView, AFingerPushedPastTheEndMovesTheListAsSoonAsItTurnsBack) {
    ListFixture f;
    f.script.Press(kGrip);
    f.script.DragTo(kGrip + Vec2(0, 900), 10);
    f.script.DragTo(kGrip + Vec2(0, 800), 5);
    f.script.Wait(20);
    f.script.Release();
    f.PlayScript();
    EXPECT_NEAR(f.scroll.ScrollPosition(), 400, 0.5f);
}

TEST(ScrollView, AFlickGlidesOnSlowsDownAndStopsInsideTheBounds) {
    ListFixture f;
    f.script.Press(kGrip);
    f.script.DragTo(kGrip + Vec2(0, 60), 6);
    f.script.Release();
    f.PlayScript();
    const float released = f.scroll.ScrollPosition();
    ASSERT_GT(f.scroll.Velocity(), 0) << "no glide after a flick";
    f.Step(10);
    const float gliding = f.scroll.ScrollPosition();
    EXPECT_GT(gliding, released);
    f.Step(300);
    EXPECT_EQ(f.scroll.Velocity(), 0);
    EXPECT_GT(f.scroll.ScrollPosition(), gliding);
    EXPECT_LE(f.scroll.ScrollPosition(), f.scroll.MaxScrollPosition());

    // A harder flick runs into the end and stops there.
    f.script.Press(kGrip);
    f.script.DragTo(kGrip + Vec2(0, 400), 3);
    f.script.Release();
    f.PlayScript();
    f.Step(300);
    EXPECT_NEAR(f.scroll.ScrollPosition(), 500, 1e-3f);
    EXPECT_EQ(f.scroll.Velocity(), 0);
}

TEST(ScrollView, OnlyRowsInsideTheViewportTakePresses) {
    ListFixture f;
    // Row 7 lies below the viewport at first.
    const Vec2 hidden = f.RowCentre(7);
    ASSERT_LT(hidden.y, kViewport.min.y);
    EXPECT_EQ(f.ui.Raycast(hidden).widget, nullptr);
    f.Click(hidden);
    EXPECT_FALSE(f.rows[7]->IsOn()) << "a row outside the viewport took a press";

    f.Click(f.RowCentre(2));
    EXPECT_TRUE(f.rows[2]->IsOn());

    // Scrolled into view, row 7 takes presses; row 0 has gone above and takes none.
    f.DragBy(kGrip, 300);
    const Vec2 gone = f.RowCentre(0);
    ASSERT_GT(gone.y, kViewport.Max().y);
    f.Click(gone);
    EXPECT_FALSE(f.rows[0]->IsOn());
    f.Click(f.RowCentre(7));
    EXPECT_TRUE(f.rows[7]->IsOn());
}

TEST(ScrollView, ATapOnAButtonInTheListClicksUnlessTheFingerMovesAway) {
    struct Case {
        float wobble;
        bool clicked;
    };
    // The drag starts past a hundredth of the screen's height (26.88 pixels here).
    const Case cases[] = {{0, true}, {8, true}, {-20, true}, {40, false}, {-60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wobble);
        ListFixture f;
        Button& button = f.AddWidget<Button>("Link", {{20, 20}, {200, 60}}, &f.rows[3]->Owner());
        int clicks = 0;
        button.OnClick().AddListener([&] { ++clicks; });
        const Vec2 at = button.Owner().GetComponent<RectTransform>()->ScreenRect(f.ui.ScreenSize()).Center();
        f.script.Press(at);
        f.script.MoveTo(at + Vec2(0, c.wobble));
        f.script.MoveTo(at);
        f.script.Release();
        f.PlayScript();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        EXPECT_FALSE(button.IsPressed());
    }
}

}  // namespace
}  // namespace evo
