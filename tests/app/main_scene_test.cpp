// The main scene as evorun builds it, on the real content: start-up reaches the
// home screen with one level built, and the home screen's buttons work through
// the UI's pointer routing.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/engine_systems.h"
#include "app/type_setup.h"
#include "core/game.h"
#include "core/map.h"
#include "core/map_instantiation.h"
#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"
#include "engine/net/fake_web_client.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/test_platform.h"
#include "engine/prefs/memory_store.h"
#include "engine/services/simulated_services.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "kit/core/kit_settings.h"
#include "menus/menu_game.h"
#include "menus/menu_home.h"
#include "tests/core/scoped_preferences.h"

namespace evo::test {
namespace {

constexpr const char* kContentDir = EVO_SOURCE_DIR "/content";
constexpr float kFrame = 1 / 60.f;
// Start-up plus the first Home entry and the map copy's own set-up.
constexpr int kStartFrames = 10;
// Enough frames for a click to reach its handler and the state to settle.
constexpr int kSettleFrames = 5;

class MainScene : public ::testing::Test {
protected:
    MainScene() {
        SetPlatform(platform.Services());
        KitSettings::Get().Configure(kContentDir, [](const char*) -> const char* { return nullptr; }, {});
        RegisterAllTypes();
        InstantiateMapsFromContent();
        AddEngineSystems(*scene, kContentDir, web, services.Set());
        pointer = static_cast<ScriptedPointerSource*>(scene->FindSystem<InputSystem>()->Source());
        Resources::Of(*scene).LoadScene("Scenes/Main");
    }
    ~MainScene() override {
        scene.reset();
        SetMapInstantiator({});
        ResetPlatform();
        KitSettings::Get().Clear();
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene->Tick(kFrame);
    }
    SceneObject& Object(const std::string& path) const {
        SceneObject* object = scene->Find(path);
        if (object == nullptr) throw std::runtime_error("no object '" + path + "' in the main scene");
        return *object;
    }
    Game& TheGame() const { return *Object("Game").GetComponent<Game>(); }
    MenuHome& Home() const { return *TheGame().menuHome; }
    // The button the player sees at `path` (not the one a script holds).
    const Button& ButtonAt(const std::string& path) const {
        const Button* button = Object(path).GetComponent<Button>();
        if (button == nullptr) throw std::runtime_error("'" + path + "' is not a button");
        return *button;
    }
    // A press and a release at the centre of `button`'s screen rectangle.
    void Click(const Button& button) {
        const Vec2 screen = scene->FindSystem<InputSystem>()->ScreenSize();
        pointer->Tap(button.Owner().GetComponent<RectTransform>()->ScreenRect(screen).Center());
        while (pointer->PendingFrames() > 0) Tick();
        Tick(kSettleFrames);
    }
    // The map copies built under the game object.
    int MapCopies() const {
        int count = 0;
        for (SceneObject* child : Object("Game").Children()) {
            if (child->GetComponent<Map>() != nullptr) ++count;
        }
        return count;
    }
    void ExpectNoErrors() const { EXPECT_EQ(scene->UncaughtErrorCount(), 0) << log.Text(); }

    LogCapture log;
    MemoryStore store;
    ScopedPreferences usingStore{store};
    TestPlatform platform;
    FakeWebClient web;
    SimulatedServices services;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    ScriptedPointerSource* pointer = nullptr;
};

TEST_F(MainScene, StartsAtHomeWithOneLevelAndTheSettingsButtonOpensThePanel) {
    Tick(kStartFrames);
    ExpectNoErrors();
    ASSERT_EQ(TheGame().state(), States::Home);
    EXPECT_EQ(MapCopies(), 1);
    EXPECT_TRUE(Home().Owner().ActiveInHierarchy());
    EXPECT_FALSE(TheGame().menuGame->Owner().ActiveInHierarchy());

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
    // The runner sets off along the track, on the level built at Home.
    const float startZ = Object("Runner").GetTransform().Position().z;
    Tick(30);
    EXPECT_GT(Object("Runner").GetTransform().Position().z, startZ + 1);
    EXPECT_EQ(MapCopies(), 1);
    ExpectNoErrors();
}

}  // namespace
}  // namespace evo::test
