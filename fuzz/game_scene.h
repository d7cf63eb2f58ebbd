#pragma once
// GameScene: a scene with every engine system and every type of the game, on a
// memory store and the simulated outside services, as evorun builds it
// headless. The fuzz targets that run the game's scripts build one per input,
// so no input leaves state behind for the next.

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/net/fake_web_client.h"
#include "engine/platform/test_platform.h"
#include "engine/prefs/memory_store.h"
#include "engine/services/simulated_services.h"

namespace evo::fuzz {

class GameScene {
public:
    static constexpr float kFrame = 1 / 60.f;

    // The scene's content is read from `contentDir`; `store` is the game's store meanwhile.
    GameScene(const std::string& contentDir, MemoryStore& store);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    void Tick(int frames);

    TestPlatform platform;
    FakeWebClient web;
    SimulatedServices services;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
};

// The shipped content folder.
std::string GameContent();

}  // namespace evo::fuzz
