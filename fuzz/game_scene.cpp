/*
 * Builds a game scene for a fuzz run and takes it apart again. The store, platform, settings and
 * map instantiator are set for the whole process and cleared by the destructor, so only one
 * GameScene may live at a time.
 */
#include "fuzz/game_scene.h"

#include "app/engine_systems.h"
#include "app/type_setup.h"
#include "core/map_instantiation.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "engine/prefs/preference_store.h"
#include "kit/core/kit_settings.h"

namespace evo::fuzz {

GameScene::GameScene(const std::string& contentDir, MemoryStore& store) {
    // A fuzzer's inputs make every script complain; the log would only slow it.
    Log::SetStderrEnabled(false);
    SetPreferences(&store);
    SetPlatform(platform.Services());
    KitSettings::Get().Configure(contentDir, [](const char*) -> const char* { return nullptr; }, {});
    RegisterAllTypes();
    InstantiateMapsFromContent();
    AddEngineSystems(*scene, contentDir, web, services.Set());
}

GameScene::~GameScene() {
    // The scene goes first, while the store, platform and settings that its scripts may read are
    // still in place.
    scene.reset();
    SetMapInstantiator({});
    ResetPlatform();
    KitSettings::Get().Clear();
    SetPreferences(nullptr);
}

void GameScene::Tick(int frames) {
    for (int i = 0; i < frames; ++i) scene->Tick(kFrame);
}

std::string GameContent() { return EVO_SOURCE_DIR "/content"; }

}  // namespace evo::fuzz
