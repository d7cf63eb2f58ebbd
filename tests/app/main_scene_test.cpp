// The main scene as evorun builds it, on the real content: start-up reaches the
// home screen with one level built, and the home screen's buttons work through
// the UI's pointer routing.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "core/map.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "menus/menu_game.h"
#include "menus/menu_home.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// Start-up plus the first Home entry and the map copy's own set-up.
constexpr int kStartFrames = 10;
// Enough frames for a click to reach its handler and the state to settle.
constexpr int kSettleFrames = 5;

class MainScene : public ::testing::Test {
protected:
    void Tick(int frames = 1) { rig.Tick(frames); }
    SceneObject& Object(const std::string& path) const { return rig.Object(path); }
    Game& TheGame() const { return rig.TheGame(); }
    MenuHome& Home() const { return *TheGame().menuHome; }
    // The button the player sees at `path` (not the one a script holds).
    const Button& ButtonAt(const std::string& path) const {
        const Button* button = Object(path).GetComponent<Button>();
        if (button == nullptr) throw std::runtime_error("'" + path + "' is not a button");
        return *button;
    }
    // A press and a release at the centre of `button`'s screen rectangle.
    void Click(const Button& button) {
        const Vec2 screen = rig.input->ScreenSize();
        rig.pointer->Tap(button.Owner().GetComponent<RectTransform>()->ScreenRect(screen).Center());
        while (rig.pointer->PendingFrames() > 0) Tick();
        Tick(kSettleFrames);
    }
    int MapCopies() const { return rig.MapCopies(); }
    void ExpectNoErrors() const { EXPECT_EQ(rig.scene->UncaughtErrorCount(), 0) << log.Text(); }

    MainSceneRig rig;
    LogCapture& log = rig.log;
};

TEST_F(MainScene, StartsAtHomeWithOneLevelAndTheSettingsButtonOpensThePanel) {
    Tick(kStartFrames);
    ExpectNoErrors();
    ASSERT_EQ(TheGame().state(), States::Home);
    EXPECT_EQ(MapCopies(), 1);
    EXPECT_TRUE(Home().Owner().ActiveInHierarchy());
    EXPECT_FALSE(TheGame().menuGame->Owner().ActiveInHierarchy());
    // The music is on from the first frame, through the kit's sound manager.
    const AudioSource* music = Object("Kit/Sound/AudioSourceMusics").GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());

    SceneObject& panel = Object("Kit/SettingsPanel");
    ASSERT_FALSE(panel.ActiveSelf());
    Click(ButtonAt("Canvas/MenuHome/Settings"));
    EXPECT_TRUE(panel.ActiveSelf());
    // The panel covers the home screen; its close button hands it back.
    Click(ButtonAt("Kit/SettingsPanel/Box/Close"));
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(TheGame().state(), States::Home);
    ExpectNoErrors();
}

TEST_F(MainScene, ThePlayButtonStartsTheRun) {
    Tick(kStartFrames);
    ASSERT_EQ(TheGame().state(), States::Home);

    Click(ButtonAt("Canvas/MenuHome/Play"));
    ASSERT_EQ(TheGame().state(), States::Playing) << log.Text();
    EXPECT_FALSE(Home().Owner().ActiveInHierarchy());
    EXPECT_TRUE(TheGame().menuGame->Owner().ActiveInHierarchy());
    EXPECT_NE(rig.scene->Find("Kit/Sound/AudioSourceEffects-Click"), nullptr) << "the start of the run is silent";
    // The runner sets off along the track, on the level built at Home.
    const float startZ = Object("Runner").GetTransform().Position().z;
    Tick(30);
    EXPECT_GT(Object("Runner").GetTransform().Position().z, startZ + 1);
    EXPECT_EQ(MapCopies(), 1);
    ExpectNoErrors();
}

}  // namespace
}  // namespace evo::test
