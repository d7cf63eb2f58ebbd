// The back key clicks the topmost back-key button that a tap could reach.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace evo {
namespace {

struct BackKeyFixture : test::UiFixture {
    // A back-key button covering `rect` that counts its clicks in `clicks`.
    Button& AddBackKey(const char* name, Rect rect, int& clicks, SceneObject* parent = nullptr) {
        Button& button = AddWidget<Button>(name, rect, parent);
        button.SetBackKey(true);
        // The listener keeps a reference to `clicks`, so the counter must still exist whenever
        // this button can be clicked.
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST(UiBackKey, ClicksThePanelsCloseAndNotTheScreensBackItCovers) {
    BackKeyFixture f;
    int screenBack = 0, panelClose = 0;
    f.AddBackKey("Back", {{20, 2500}, {200, 120}}, screenBack);
    SceneObject& panel = test::UiFixture::MakeCanvas(f.scene, "Panel");
    panel.GetComponent<Canvas>()->SetSortOrder(1);
    // This image, not Close, is what hides Back: Close spans x 1000 to 1200 and Back x 20 to 220,
    // so without the full-screen Dim a tap could still reach Back.
    f.AddImage(panel, "Dim", {{0, 0}, {1248, 2688}});
    f.AddBackKey("Close", {{1000, 2400}, {200, 120}}, panelClose, &panel);
    f.Step();

    EXPECT_TRUE(f.ui.PressBack());
    EXPECT_EQ(panelClose, 1);
    EXPECT_EQ(screenBack, 0) << "the panel covers the screen's back button";

    panel.SetActive(false);
    // No Step runs between hiding the panel and the next press, so the canvas change is announced
    // by hand here.
    f.ui.MarkCanvasesChanged();
    EXPECT_TRUE(f.ui.PressBack());
    EXPECT_EQ(screenBack, 1);
}

TEST(UiBackKey, PassesOverPlainButtonsAndOnesThatTakeNoTaps) {
    BackKeyFixture f;
    int clicks = 0, plain = 0;
    Button& back = f.AddBackKey("Back", {{20, 2500}, {200, 120}}, clicks);
    f.AddWidget<Button>("Play", {{400, 1000}, {400, 200}}).OnClick().AddListener([&plain] { ++plain; });
    // Back is the one back-key button in this scene. With it switched off PressBack finds nothing
    // to click and returns false; Play never had SetBackKey called, so it is no fallback.
    back.SetInteractable(false);
    f.Step();
    EXPECT_FALSE(f.ui.PressBack());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(plain, 0);
    back.SetInteractable(true);
    EXPECT_TRUE(f.ui.PressBack());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace evo
