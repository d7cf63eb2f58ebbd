/*
 * Checks that registered script types can be created by name and that start-up order does not
 * depend on the order in which objects are listed. The second test builds a whole scene inside one
 * build scope, with wrapper scripts noting in a shared list whether the data slot was filled when
 * they were created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_types.h"
#include "core/full_game_controller.h"
#include "core/game.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/prefs/memory_store.h"
#include "kit/kit_types.h"
#include "kit/core/qz_manager.h"
#include "menus/menus_types.h"
#include "progression/data_manager.h"
#include "progression/progression_types.h"
#include "runner/cam.h"
#include "runner/player.h"
#include "runner/runner_types.h"
#include "track/track_types.h"
#include "tests/core/scoped_preferences.h"

namespace evo {
namespace {

void RegisterAll() {
    RegisterCoreTypes();
    RegisterProgressionTypes();
    RegisterMenusTypes();
    RegisterRunnerTypes();
    RegisterTrackTypes();
    RegisterKitTypes();
}

TEST(Registration, ContentCanNameEveryScriptType) {
    RegisterAll();
    // The list is kept by hand, so a new script type is covered only once its name is added here.
    for (const char* name : {"Game", "Map", "ResourcesManager", "FullGameController", "DataManager", "BonusMenu",
                             "BMReward", "MenuHome", "MenuGame", "MenuLose", "MenuWin", "Character", "Player", "Cam",
                             "VfxManager", "QZManager"}) {
        const TypeInfo* info = TypeRegistry::Get().Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->create()->TypeName(), name);
    }
}

// Global because the scene constructs the readers itself and cannot pass them a list; a test
// clears it before use.
std::vector<std::string> g_created;

// Records, at its creation, which slots its readers rely on.
template <class Base>
class Reader : public Base {
public:
    void OnCreate() override {
        // The base runs first, so the note describes the state after the script's own creation
        // step.
        Base::OnCreate();
        g_created.push_back(std::string(Base::kTypeName) + (QZBehaviour::DATAMANAGER != nullptr ? " sees data" : ""));
    }
};

TEST(Registration, StartUpOrderHoldsWhateverTheDocumentOrder) {
    RegisterAll();
    g_created.clear();
    MemoryStore store;
    test::ScopedPreferences usingStore(store);
    {
        Scene scene;
        {
            // Holds back the creation callbacks until the closing brace, when they run by
            // execution order. Without it, Player would be created at once, before any
            // DataManager.
            Scene::BuildScope build(scene);
            // Listed in the worst order: readers first, their sources last.
            scene.CreateObject("Player").AddComponent<Reader<Player>>();
            scene.CreateObject("Cam").AddComponent<Reader<Cam>>();
            scene.CreateObject("Controller").AddComponent<Reader<FullGameController>>();
            scene.CreateObject("Game").AddComponent<Game>();
            scene.CreateObject("Data").AddComponent<DataManager>();
            scene.CreateObject("Kit").AddComponent<QZManager>();
        }
        EXPECT_EQ(g_created,
                  (std::vector<std::string>{"Player sees data", "Cam sees data", "FullGameController sees data"}));
        EXPECT_NE(QZBehaviour::QZMANAGER, nullptr) << "the kit core is created before the first game script";
    }
}

}  // namespace
}  // namespace evo
