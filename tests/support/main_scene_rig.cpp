#include "tests/support/main_scene_rig.h"

#include <stdexcept>

#include "app/engine_systems.h"
#include "app/type_setup.h"
#include "core/map.h"
#include "core/map_instantiation.h"
#include "engine/content/resources.h"
#include "engine/platform/platform_services.h"
#include "kit/core/kit_settings.h"

namespace evo::test {

namespace {
constexpr const char* kContentDir = EVO_SOURCE_DIR "/content";
}  // namespace

MainSceneRig::MainSceneRig(PreferenceStore* store) {
    usingStore_.emplace(store != nullptr ? *store : ownStore);
    SetPlatform(platform.Services());
    KitSettings::Get().Configure(kContentDir, [](const char*) -> const char* { return nullptr; }, {});
    RegisterAllTypes();
    InstantiateMapsFromContent();
    AddEngineSystems(*scene, kContentDir, web, services.Set());
    input = scene->FindSystem<InputSystem>();
    pointer = static_cast<ScriptedPointerSource*>(input->Source());
    Resources::Of(*scene).LoadScene("Scenes/Main");
}

MainSceneRig::~MainSceneRig() {
    scene.reset();
    SetMapInstantiator({});
    ResetPlatform();
    KitSettings::Get().Clear();
}

void MainSceneRig::Tick(int frames) {
    for (int i = 0; i < frames; ++i) scene->Tick(kFrame);
}

bool MainSceneRig::TickUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Tick();
    }
    return done();
}

SceneObject& MainSceneRig::Object(const std::string& path) const {
    SceneObject* object = scene->Find(path);
    if (object == nullptr) throw std::runtime_error("no object '" + path + "' in the main scene");
    return *object;
}

Game& MainSceneRig::TheGame() const { return *Object("Game").GetComponent<Game>(); }

int MainSceneRig::MapCopies() const {
    int count = 0;
    for (SceneObject* child : Object("Game").Children()) {
        if (child->GetComponent<Map>() != nullptr) ++count;
    }
    return count;
}

}  // namespace evo::test
