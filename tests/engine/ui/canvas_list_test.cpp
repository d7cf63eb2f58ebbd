/*
 * Checks that pointer hits follow the set of live canvases as they are shown, hidden, disabled,
 * destroyed or reordered. The tests stack full-screen targets, so one point touches them all and
 * the one that reacts tells which canvas was taken as topmost. A higher sort order wins, and equal
 * orders fall back to the place in the document. Several changes are made from inside a click
 * listener, while the UI system is still delivering that click.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace evo {
namespace {

const Rect kWhole{{0, 0}, {1248, 2688}};
const Vec2 kPoint{600, 1300};

// A canvas of its own holding one button over the whole screen that counts its clicks.
struct ScreenButton {
    SceneObject& canvasObject;
    Button& button;
    int clicks = 0;

    ScreenButton(test::UiFixture& f, const char* name, int sortOrder)
        : canvasObject(test::UiFixture::MakeCanvas(f.scene, name)),
          button(f.AddWidget<Button>("Button", kWhole, &canvasObject)) {
        canvasObject.GetComponent<Canvas>()->SetSortOrder(sortOrder);
        // The listener captures this object's address, so a ScreenButton must not be copied or
        // moved while its button can be clicked.
        button.OnClick().AddListener([this] { ++clicks; });
    }
};

TEST(UiCanvasList, CanvasesShownAndHiddenBetweenPressesTakeThemAtOnce) {
    test::UiFixture f;
    ScreenButton back(f, "Back", 0);
    ScreenButton popup(f, "Popup", 1);
    popup.canvasObject.SetActive(false);
    f.Click(kPoint);
    EXPECT_EQ(back.clicks, 1);

    popup.canvasObject.SetActive(true);
    f.Click(kPoint);
    EXPECT_EQ(popup.clicks, 1);

    popup.canvasObject.GetComponent<Canvas>()->SetEnabled(false);
    f.Click(kPoint);
    EXPECT_EQ(back.clicks, 2);
    EXPECT_EQ(popup.clicks, 1);
}

TEST(UiCanvasList, CanvasesLiveBeforeTheUiSystemIsAddedAreHit) {
    test::InputFixture f;
    SceneObject& canvas = test::UiFixture::MakeCanvas(f.scene, "Early");
    SceneObject& hidden = test::UiFixture::MakeCanvas(f.scene, "Hidden");
    hidden.GetComponent<Canvas>()->SetSortOrder(1);
    // Hidden sorts above Early, so its image would win the raycast if the system, added
    // afterwards, picked up inactive canvases too.
    hidden.SetActive(false);
    UiSystem& ui = f.scene.AddSystem<UiSystem>(f.scene);
    Image& image = test::UiFixture::Place(canvas, "Image", kWhole).AddComponent<Image>();
    test::UiFixture::Place(hidden, "Image", kWhole).AddComponent<Image>();
    EXPECT_EQ(ui.Raycast(kPoint).graphic, &image);
}

TEST(UiCanvasList, ACanvasDestroyedByItsOwnButtonLeavesTheOneBelow) {
    test::UiFixture f;
    ScreenButton back(f, "Back", 0);
    ScreenButton popup(f, "Popup", 1);
    popup.button.OnClick().AddListener([&] { f.scene.Destroy(popup.canvasObject); });
    Ref<SceneObject> popupRef(popup.canvasObject);
    // After this click popup's two references dangle. Only `clicks`, which is stored in the struct
    // itself, may still be read.
    f.Click(kPoint);
    EXPECT_EQ(popup.clicks, 1);
    EXPECT_TRUE(popupRef == nullptr);

    f.Click(kPoint);
    EXPECT_EQ(back.clicks, 1);
}

TEST(UiCanvasList, ACanvasSwitchedInsideAClickSwapsWithAnother) {
    test::UiFixture f;
    ScreenButton first(f, "First", 0);
    ScreenButton second(f, "Second", 0);
    second.canvasObject.SetActive(false);
    first.button.OnClick().AddListener([&] {
        first.canvasObject.SetActive(false);
        second.canvasObject.SetActive(true);
    });
    second.button.OnClick().AddListener([&] {
        second.canvasObject.SetActive(false);
        first.canvasObject.SetActive(true);
    });
    // Each click lands on the visible canvas and swaps the two, so a pair of clicks adds one to
    // each counter and restores the starting state for the next round.
    for (int round = 1; round <= 3; ++round) {
        f.Click(kPoint);
        f.Click(kPoint);
        EXPECT_EQ(first.clicks, round);
        EXPECT_EQ(second.clicks, round);
    }
}

TEST(UiCanvasList, EqualSortOrdersGoByDocumentOrderNotByWhenTheyWereShown) {
    test::UiFixture f;
    ScreenButton earlier(f, "Earlier", 0);
    ScreenButton later(f, "Later", 0);
    later.canvasObject.SetActive(false);
    earlier.canvasObject.SetActive(false);
    // Shown in reverse of document order: if the last one shown were on top, Earlier would take
    // the click.
    later.canvasObject.SetActive(true);
    earlier.canvasObject.SetActive(true);
    f.Click(kPoint);
    EXPECT_EQ(later.clicks, 1);
    EXPECT_EQ(earlier.clicks, 0);

    // Moving a canvas in the document moves it in the drawing order too.
    later.canvasObject.SetSiblingIndex(0);
    f.Click(kPoint);
    EXPECT_EQ(earlier.clicks, 1);
}

}  // namespace
}  // namespace evo
