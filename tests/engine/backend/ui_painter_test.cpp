/*
 * Paints canvases and text into a QuadBatch and checks the resulting vertices and runs on the CPU,
 * without drawing a picture. Scenes are built and stepped first, because layout and pointer input
 * take effect in a step; then the painter fills the batch. Small helpers read the batch back:
 * quads are found by their colour, measured by bounds or area, and traced to the run that carries
 * their clip rectangle. Each widget under test therefore needs a colour of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/backend/gles3/ui_painter.h"
#include "engine/core/errors.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/backend/fixture_font.h"
#include "tests/engine/backend/fixture_scene.h"
#include "tests/engine/ui/ui_fixture.h"

namespace evo {
namespace {

using test::PresentScene;


// The bounds of quads [first, first + count).
Rect QuadBounds(const QuadBatch& batch, std::size_t first, std::size_t count) {
    // The bounds start inside out, so the first corner replaces both. With a count of 0 they stay
    // that way and the size comes out negative.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (std::size_t i = first * 4; i < (first + count) * 4; ++i) {
        lo = glm::min(lo, Vec2(batch.Vertices()[i].position));
        hi = glm::max(hi, Vec2(batch.Vertices()[i].position));
    }
    return {lo, hi - lo};
}

// Sums the drawn area by cutting each quad into triangles a-b-c and a-c-d. Collapsed quads add
// nothing, while overlapping ones count twice, so it equals the covered area only when quads do
// not overlap.
float TriangleArea(const QuadBatch& batch) {
    float area = 0;
    for (std::size_t q = 0; q < batch.QuadCount(); ++q) {
        const auto& v = batch.Vertices();
        const Vec2 a(v[q * 4].position), b(v[q * 4 + 1].position), c(v[q * 4 + 2].position), d(v[q * 4 + 3].position);
        // Half the cross product of two edges; abs makes the winding irrelevant. For a unit square
        // each triangle gives 0.5, together 1.
        const auto tri = [](Vec2 p, Vec2 q2, Vec2 r) { return std::abs((q2.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q2.y - p.y)) / 2; };
        area += tri(a, b, c) + tri(a, c, d);
    }
    return area;
}

// The first quad drawn in `color`, or the batch's quad count.
std::size_t FirstQuadIn(const QuadBatch& batch, const Color& color) {
    // Compares only the first corner, and exactly, so it suits flat colours that reach the batch
    // unchanged. A result equal to the quad count means that nothing was painted in that colour.
    std::size_t q = 0;
    while (q < batch.QuadCount() && batch.Vertices()[q * 4].color != color) ++q;
    return q;
}

// The run that draws quad `q`.
const QuadRun& RunOf(const QuadBatch& batch, std::size_t q) {
    for (const QuadRun& run : batch.Runs()) {
        if (q >= run.firstQuad && q < run.firstQuad + run.quadCount) return run;
    }
    // A colour that FirstQuadIn did not find ends up here, since the quad count lies past the last
    // quad; the exception fails the test instead of handing back an unrelated run.
    throw std::out_of_range("no run draws that quad");
}

// An image of `color` covering `rect` (canvas units from the lower-left of `parent`).
SceneObject& AddPatch(SceneObject& parent, const char* name, Rect rect, const Color& color) {
    // The colour doubles as the key by which the test finds the patch's quad again.
    SceneObject& o = test::UiFixture::Place(parent, name, rect);
    o.AddComponent<Image>().SetColor(color);
    return o;
}

TEST(FontAtlas, AMissingFontIsAContentErrorNamingTheFile) {
    try {
        FontAtlas::Load("/nonexistent/Fonts");
        // Reached only if Load returns. An exception of another type passes the catch below and
        // fails the test too.
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/Fonts/DejaVuSans.ttf"), std::string::npos);
    }
}

TEST(UiPainter, WidgetsArePaintedWhereTheLayoutPutsThemWithThePressedTint) {
    PresentScene f(test::kFixtureScreen);
    f.BuildShowcase();
    f.Step();
    UiPainter painter(test::FixtureFontAtlas());
    QuadBatch batch;
    const Canvas& canvas = *f.scene.Find("Canvas")->GetComponent<Canvas>();
    painter.Paint(canvas, test::kFixtureScreen, batch);

    // Quads in document order: panel, its text, the button, the caption text, the badge.
    const Rect button = f.buttonImage->Owner().GetComponent<RectTransform>()->ScreenRect(test::kFixtureScreen);
    // Without this flag the loop would pass when no quad has the button's colour.
    bool found = false;
    for (std::size_t q = 0; q < batch.QuadCount(); ++q) {
        if (batch.Vertices()[q * 4].color == PresentScene::kButtonBlue) {
            // The left and top edges are enough to catch a button that is shifted.
            const Rect r = QuadBounds(batch, q, 1);
            EXPECT_NEAR(r.min.x, button.min.x, 1e-3f);
            EXPECT_NEAR(r.Max().y, button.Max().y, 1e-3f);
            found = true;
        }
    }
    EXPECT_TRUE(found);

    // The press reaches the button only in the following step, so painting before it would still
    // show the normal colour.
    f.pointer.Press(button.Center());
    f.Step();
    ASSERT_TRUE(f.button->IsPressed());
    // Removes the first frame's quads, so that the search below sees only the pressed one.
    batch.Clear();
    painter.Paint(canvas, test::kFixtureScreen, batch);
    // The pressed tint multiplies the colour channels and leaves alpha at 1: a channel of 0.5
    // would become 0.39.
    const Color pressed = Color{PresentScene::kButtonBlue.r * 0.78f, PresentScene::kButtonBlue.g * 0.78f,
                                PresentScene::kButtonBlue.b * 0.78f, 1};
    bool tinted = false;
    for (const QuadVertex& v : batch.Vertices()) {
        tinted |= std::abs(v.color.b - pressed.b) < 1e-4f && std::abs(v.color.r - pressed.r) < 1e-4f;
    }
    EXPECT_TRUE(tinted);
}

TEST(UiPainter, FilledImagesCoverTheirFillAmount) {
    struct Case {
        FillMethod method;
        float fill;
    };
    // The badge is square, so these radial fills (to a corner or an edge's middle)
    // cover their amount exactly.
    const Case cases[] = {{FillMethod::Horizontal, 0.25f}, {FillMethod::Vertical, 0.6f},
                          {FillMethod::Radial360, 0.125f}, {FillMethod::Radial360, 0.25f},
                          {FillMethod::Radial360, 0.625f}, {FillMethod::Radial360, 1},
                          {FillMethod::Horizontal, 0}};
    PresentScene f(test::kFixtureScreen);
    f.BuildShowcase();
    f.orangeImage->SetType(ImageType::Filled);
    const Rect r = f.orangeImage->Owner().GetComponent<RectTransform>()->ScreenRect(test::kFixtureScreen);
    // The radial cases rely on a square. A fill of 0.125 is a 45 degree sweep, a triangle with two
    // sides of half the edge, so its area is s/2 * s/2 / 2, an eighth of the square.
    ASSERT_NEAR(r.size.x, r.size.y, 1e-3f);
    // Only the badge: hide the rest of the canvas.
    f.scene.Find("Canvas/Panel")->SetActive(false);
    f.scene.Find("Canvas/PlayButton")->SetActive(false);
    UiPainter painter(test::FixtureFontAtlas());
    const Canvas& canvas = *f.scene.Find("Canvas")->GetComponent<Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        f.orangeImage->SetFillMethod(c.method);
        f.orangeImage->SetFillAmount(c.fill);
        // A new batch for each case, as areas left from earlier cases would add up.
        QuadBatch batch;
        painter.Paint(canvas, test::kFixtureScreen, batch);
        // The tolerance is a thousandth of the full badge, not of the fill, so it still leaves
        // some room when the fill is 0.
        EXPECT_NEAR(TriangleArea(batch), r.size.x * r.size.y * c.fill, r.size.x * r.size.y * 1e-3f);
    }
}

TEST(TextLayout, AlignsWrapsAndStylesText) {
    TextLayout layout;
    // Given as corner and size: x runs from 100 to 500 and y from 100 to 400, which puts the
    // centre at {300, 250}.
    const Rect box{{100, 100}, {400, 300}};
    struct Case {
        TextAlignment alignment;
        Vec2 expectCentre;  // of the ink, within a tolerance of the glyph padding
    };
    // Only the centred case reads its expected centre; the corner cases are measured against the
    // box's edges.
    const Case cases[] = {{TextAlignment::MiddleCenter, {300, 250}},
                          {TextAlignment::UpperLeft, {0, 0}},
                          {TextAlignment::LowerRight, {0, 0}}};
    for (const Case& c : cases) {
        QuadBatch batch;
        layout.Add(test::FixtureFontAtlas(), "HELLO", {40, c.alignment, Color::White()}, box, {}, batch);
        ASSERT_EQ(batch.QuadCount(), 5u);
        const Rect ink = QuadBounds(batch, 0, 5);
        switch (c.alignment) {
            case TextAlignment::MiddleCenter:
                EXPECT_NEAR(ink.Center().x, c.expectCentre.x, 3);
                EXPECT_NEAR(ink.Center().y, c.expectCentre.y, 8);
                break;
            case TextAlignment::UpperLeft:
                EXPECT_NEAR(ink.min.x, box.min.x, 4);
                EXPECT_LE(ink.Max().y, box.Max().y + 1);
                // With y pointing up, the ink's top has to lie above 385 and, by the line before,
                // no higher than 401.
                EXPECT_GT(ink.Max().y, box.Max().y - 15);
                break;
            default:
                // Right edge within 4 of 500, and the ink's bottom from 88 up to 115.
                EXPECT_NEAR(ink.Max().x, box.Max().x, 4);
                EXPECT_GE(ink.min.y, box.min.y - 12);  // descenders may dip under the box
                EXPECT_LT(ink.min.y, box.min.y + 15);
                break;
        }
    }

    // Words wrap at the width; a colour tag tints its words only; tags draw nothing.
    QuadBatch batch;
    layout.Add(test::FixtureFontAtlas(), "ONE <color=#00FF00>TWO</color> THREE", {40, TextAlignment::UpperLeft, Color::White()},
               {{0, 0}, {130, 200}}, {}, batch);
    // Three, three and five letters: spaces make no quads, so TWO starts at quad 3 and THREE at
    // quad 6, the indices used below.
    ASSERT_EQ(batch.QuadCount(), 11u);
    EXPECT_EQ(batch.Vertices()[3 * 4].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(batch.Vertices()[6 * 4].color, Color::White());
    const Rect first = QuadBounds(batch, 0, 3), last = QuadBounds(batch, 6, 5);
    EXPECT_GT(first.min.y - last.min.y, 60);  // three lines: THREE two lines down

    // Broken UTF-8 and unknown characters show as '?', never read past the end.
    batch.Clear();
    // E2 82 opens a three-byte sequence whose last byte is absent. The explicit length ends the
    // view there, and each of the two bytes becomes a quad of its own after the A.
    layout.Add(test::FixtureFontAtlas(), std::string_view("A\xE2\x82", 3), {40, TextAlignment::UpperLeft, Color::White()},
               {{0, 0}, {400, 100}}, {}, batch);
    EXPECT_EQ(batch.QuadCount(), 3u);
    // Compares addresses: a character the font lacks yields the very glyph stored for '?'.
    EXPECT_EQ(&test::FixtureFontAtlas().Find(0x4E2D, false), &test::FixtureFontAtlas().Find(U'?', false));
}

TEST(UiPainter, AWorldSpaceCanvasIsPlacedByItsRootTransform) {
    PresentScene f(test::kFixtureScreen);
    f.BuildMap(20);
    f.Step();
    SceneObject& badge = *f.scene.Find("Runner/Badge");
    UiPainter painter(test::FixtureFontAtlas());
    QuadBatch batch;
    painter.Paint(*badge.GetComponent<Canvas>(), test::kFixtureScreen, batch);
    // Stops here if the plate has nothing on it, before quad 0 is read.
    ASSERT_GT(batch.QuadCount(), 1u);
    // The red plate: 120 x 60 canvas units at a hundredth of a unit each, centred on the holder.
    const Rect plate = QuadBounds(batch, 0, 1);
    const Vec3 at = badge.GetTransform().Position();
    EXPECT_NEAR(plate.Center().x, at.x, 1e-4f);
    EXPECT_NEAR(plate.Center().y, at.y, 1e-4f);
    EXPECT_NEAR(plate.size.x, 1.2f, 1e-4f);
    EXPECT_NEAR(batch.Vertices()[0].position.z, at.z, 1e-4f);
}

TEST(UiPainter, AMaskCutsWhatLiesBelowItToItsRectangle) {
    constexpr Color kSpill{0.2f, 0.9f, 0.3f, 1}, kAway{0.9f, 0.2f, 0.8f, 1}, kInner{0.3f, 0.3f, 0.9f, 1};
    PresentScene f(test::kFixtureScreen);
    f.BuildShowcase();
    SceneObject& panel = *f.scene.Find("Canvas/Panel");
    panel.AddComponent<RectMask>();
    // The panel is 1000 x 300: one patch sticks out on the left, one lies wholly below,
    // and a mask inside sticks out on the right with a patch filling it.
    AddPatch(panel, "Spill", {{-100, 100}, {400, 100}}, kSpill);
    // Spans y -400 to -300 under a panel that starts at 0, so nothing is left of it after the cut.
    AddPatch(panel, "Away", {{0, -400}, {200, 100}}, kAway);
    // Runs from x 500 to 1100, 100 units past the panel's right edge. Its own image is fully
    // transparent; it is there for its mask.
    SceneObject& inner = AddPatch(panel, "Inner", {{500, 0}, {600, 300}}, Color{1, 1, 1, 0});
    inner.AddComponent<RectMask>();
    AddPatch(inner, "Fill", {{0, 0}, {600, 300}}, kInner);
    f.Step();
    UiPainter painter(test::FixtureFontAtlas());
    QuadBatch batch;
    painter.Paint(*f.scene.Find("Canvas")->GetComponent<Canvas>(), test::kFixtureScreen, batch);

    const auto screenRect = [&](const SceneObject& o) { return o.GetComponent<RectTransform>()->ScreenRect(test::kFixtureScreen); };
    const Rect panelRect = screenRect(panel);
    EXPECT_FALSE(RunOf(batch, FirstQuadIn(batch, PresentScene::kPanel)).clip) << "the mask cuts its own image";
    // The clip is the mask's whole rectangle, not the part of it that the patch covers.
    EXPECT_EQ(RunOf(batch, FirstQuadIn(batch, kSpill)).clip, panelRect);
    EXPECT_EQ(FirstQuadIn(batch, kAway), batch.QuadCount()) << "a patch wholly outside the mask is painted";
    // Nested masks intersect: in panel units the fill may show from x 500 to 1000 only.
    EXPECT_EQ(RunOf(batch, FirstQuadIn(batch, kInner)).clip, Intersection(screenRect(inner), panelRect));
    // The button is painted after the panel, so a clip that was not undone would show on it.
    EXPECT_FALSE(RunOf(batch, FirstQuadIn(batch, PresentScene::kButtonBlue)).clip) << "the cut outlives the mask";
}

}  // namespace
}  // namespace evo
