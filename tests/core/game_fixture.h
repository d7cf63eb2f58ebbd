#pragma once
// A small scene with Game and stand-ins for everything Game calls: the run
// menus, the booster panel, the level flow controller, the camera, the runner
// and the kit core. Each stand-in writes its calls to one log, so a test can
// check what Game did and in what order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_types.h"
#include "core/full_game_controller.h"
#include "core/game.h"
#include "core/map.h"
#include "core/map_instantiation.h"
#include "core/resources_manager.h"
#include "engine/core/scene.h"
#include "engine/prefs/memory_store.h"
#include "kit/kit_types.h"
#include "kit/core/qz_manager.h"
#include "menus/menu_game.h"
#include "menus/menu_home.h"
#include "menus/menu_lose.h"
#include "menus/menu_win.h"
#include "menus/menus_types.h"
#include "progression/bm_reward.h"
#include "progression/data_manager.h"
#include "progression/progression_types.h"
#include "runner/cam.h"
#include "runner/character.h"
#include "runner/player.h"
#include "runner/runner_types.h"
#include "tests/core/scoped_preferences.h"

namespace evo::test {

inline std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}
inline void Record(std::string call) { CallLog().push_back(std::move(call)); }

// The stand-ins keep their base's type name, so they take its execution order.
template <class Menu>
class RecordedMenu : public Menu {
public:
    void Display() override { Record(std::string(Menu::kTypeName) + ".Display"); }
    void Hide() override { Record(std::string(Menu::kTypeName) + ".Hide"); }
};

class RecordedController : public FullGameController {
public:
    Ref<Map> mapTemplate;
    Ref<Map> GetMap() override {
        Record("GetMap");
        return mapTemplate;
    }
};

class RecordedCam : public Cam {
public:
    void ResetCam() override { Record("ResetCam"); }
};

class RecordedCharacter : public Character {
public:
    void ResetCharacter() override { Record("ResetCharacter"); }
    void ClearPlayerVfx() override { Record("ClearPlayerVfx"); }
};

class RecordedKit : public QZManager {
public:
    void OnGameStarted(int level) override { Record("OnGameStarted(" + std::to_string(level) + ")"); }
    void OnGameFinished(bool levelComplete, float score) override {
        Record(std::string("OnGameFinished(") + (levelComplete ? "true" : "false") + "," +
               std::to_string(static_cast<int>(score)) + ")");
    }
};

// Stands in for the content library's instantiate: an empty copy with a Map.
inline SceneObject& CopyMapTemplate(SceneObject& mapTemplate, SceneObject& parent) {
    Record("Instantiate " + mapTemplate.Name());
    SceneObject& copy = parent.GetScene().CreateObject(mapTemplate.Name() + " copy", &parent);
    copy.AddComponent<Map>();
    return copy;
}

// The four menu hides every entry into a menu state starts with.
inline const std::vector<std::string> kHideAll = {"MenuHome.Hide", "MenuGame.Hide", "MenuLose.Hide", "MenuWin.Hide"};

// Concatenates call lists.
inline std::vector<std::string> Calls(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCoreTypes();
        RegisterProgressionTypes();
        RegisterMenusTypes();
        RegisterRunnerTypes();
        RegisterKitTypes();
        SetMapInstantiator(CopyMapTemplate);
        CallLog().clear();
        Build();
        game->onStateChanged.AddListener([this](States s) {
            Record("event " + std::string(EnumName(s)) + ", state " + std::string(EnumName(game->state())));
        });
    }
    void TearDown() override {
        SetMapInstantiator({});
    }

    void Tick() { scene.Tick(1 / 60.f); }
    // The calls logged since the last TakeLog.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> log;
        log.swap(CallLog());
        return log;
    }
    // Children of the Game object named `name`.
    int ChildrenNamed(const std::string& name) const {
        int count = 0;
        for (SceneObject* child : game->Owner().Children()) count += child->Name() == name;
        return count;
    }
    // Map scripts under the Game object (the live map copies).
    std::size_t MapCopies() const {
        std::vector<Map*> maps;
        game->Owner().GetComponentsInChildren<Map>(maps, true);
        return maps.size();
    }

public:
    // The scene and its pieces, open to the case tables of the tests.
    MemoryStore store;
    ScopedPreferences usingStore{store};
    Scene scene;
    RecordedKit* kit = nullptr;
    DataManager* data = nullptr;
    ResourcesManager* resources = nullptr;
    Map* mapTemplate = nullptr;
    RecordedController* controller = nullptr;
    RecordedCam* cam = nullptr;
    RecordedCharacter* character = nullptr;
    Player* player = nullptr;
    Game* game = nullptr;

private:
    void Build() {
        Scene::BuildScope build(scene);
        kit = &scene.CreateObject("Kit").AddComponent<RecordedKit>();
        data = &scene.CreateObject("Data").AddComponent<DataManager>();
        resources = &scene.CreateObject("Resources").AddComponent<ResourcesManager>();
        SceneObject& templateObject = scene.CreateObject("Map3");
        templateObject.SetActive(false);
        mapTemplate = &templateObject.AddComponent<Map>();
        controller = &scene.CreateObject("Controller").AddComponent<RecordedController>();
        controller->mapTemplate = mapTemplate;
        cam = &scene.CreateObject("Cam").AddComponent<RecordedCam>();
        character = &scene.CreateObject("Runner").AddComponent<RecordedCharacter>();
        player = &scene.CreateObject("Player").AddComponent<Player>();
        player->character = character;

        SceneObject& menus = scene.CreateObject("Menus");
        auto& home = scene.CreateObject("Home", &menus).AddComponent<RecordedMenu<MenuHome>>();
        home.bonusMenu = &scene.CreateObject("Bonus", &menus).AddComponent<RecordedMenu<BMReward>>();
        game = &scene.CreateObject("Game").AddComponent<Game>();
        game->menuHome = &home;
        game->menuGame = &scene.CreateObject("InRun", &menus).AddComponent<RecordedMenu<MenuGame>>();
        game->menuLose = &scene.CreateObject("Lose", &menus).AddComponent<RecordedMenu<MenuLose>>();
        game->menuWin = &scene.CreateObject("Win", &menus).AddComponent<RecordedMenu<MenuWin>>();
        game->fullGameController = controller;
    }
};

}  // namespace evo::test
