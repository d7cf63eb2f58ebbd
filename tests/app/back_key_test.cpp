// The platform's back key (Escape, the browser's back) on the real main scene:
// it works the back button of whichever screen is on top, and does nothing
// where the screen has none.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/game.h"
#include "engine/backend/back_button.h"
#include "engine/ui/ui_system.h"
#include "menus/bosses_menu.h"
#include "menus/heroes_menu.h"
#include "menus/menu_home.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// Frames a screen may take to show or to go after a press.
constexpr int kScreenFrames = 600;

class BackKey : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.TickUntil([&] { return rig.TheGame().state() == States::Home; }, kScreenFrames));
        rig.Tick(kScreenFrames / 60);
    }
    // The key goes down and the press reaches the screen in the next frame's input.
    void PressBack() {
        BackButton& back = *rig.scene->FindSystem<BackButton>();
        back.Press();
        rig.TickUntil([&] { return back.PendingPresses() == 0; }, kScreenFrames);
        rig.Tick();
    }
    bool Shown(const std::string& path) const { return rig.Object(path).ActiveInHierarchy(); }

    MainSceneRig rig;
};

TEST_F(BackKey, ClosesTheSettingsPanelAndLeavesHomeAsItIs) {
    rig.Click("Canvas/MenuHome/Settings");
    ASSERT_TRUE(Shown("Kit/SettingsPanel"));
    PressBack();
    EXPECT_FALSE(Shown("Kit/SettingsPanel"));
    EXPECT_EQ(rig.TheGame().state(), States::Home);
    // Home itself has no back button: a second press changes nothing.
    EXPECT_FALSE(rig.scene->FindSystem<UiSystem>()->PressBack());
    EXPECT_TRUE(rig.TheGame().menuHome->Owner().ActiveInHierarchy());
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

TEST_F(BackKey, ClosesTheCollectionsAndTheControls) {
    const MenuHome& home = *rig.TheGame().menuHome;
    const std::pair<const char*, const SceneObject*> panels[] = {{"OpenHeroes", &home.heroesMenu->Owner()},
                                                                 {"OpenBosses", &home.bossesMenu->Owner()},
                                                                 {"OpenControls", home.controlsMenu.Get()}};
    for (const auto& [opener, panel] : panels) {
        SCOPED_TRACE(opener);
        rig.Click(std::string("Canvas/MenuHome/") + opener);
        ASSERT_TRUE(panel->ActiveInHierarchy());
        PressBack();
        EXPECT_FALSE(panel->ActiveInHierarchy());
    }
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

TEST_F(BackKey, InARunGoesBackHome) {
    rig.Click("Canvas/MenuHome/Play");
    ASSERT_EQ(rig.TheGame().state(), States::Playing);
    PressBack();
    ASSERT_TRUE(rig.TickUntil([&] { return rig.TheGame().state() == States::Home; }, kScreenFrames))
        << "the run's back button was not pressed";
    EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << rig.log.Text();
}

}  // namespace
}  // namespace evo::test
