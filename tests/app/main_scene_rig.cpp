#include "tests/app/main_scene_rig.h"

#include "app/engine_systems.h"
#include "app/type_setup.h"
#include "core/game.h"
#include "core/map_instantiation.h"
#include "engine/content/resources.h"
#include "engine/core/random.h"
#include "engine/platform/platform_services.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "kit/core/kit_settings.h"

namespace evo::test {
namespace {

constexpr std::uint64_t kSeed = 20240605;
// Start-up plus the first Home entry and the map copy's own set-up.
constexpr int kStartFrames = 10;
// Enough frames for a click to reach its handler and the state to settle.
constexpr int kSettleFrames = 5;
// A short sideways drag from the middle of the screen and back, each over this many frames.
constexpr float kSteerPixels = 80;
constexpr int kSteerFrames = 10;

}  // namespace

MainSceneRig::MainSceneRig(Vec2 screen) {
    const std::string content = EVO_SOURCE_DIR "/content";
    GameRandom().Seed(kSeed);
    SetPlatform(platform_.Services());
    KitSettings::Get().Configure(content, [](const char*) -> const char* { return nullptr; }, {});
    RegisterAllTypes();
    InstantiateMapsFromContent();
    scene_ = std::make_unique<Scene>();
    AddEngineSystems(*scene_, content, web_, services_.Set());
    input_ = scene_->FindSystem<InputSystem>();
    input_->SetScreenSize(screen);
    pointer_ = static_cast<ScriptedPointerSource*>(input_->Source());
    Resources::Of(*scene_).LoadScene("Scenes/Main");
    Tick(kStartFrames);
}

MainSceneRig::~MainSceneRig() {
    scene_.reset();
    SetMapInstantiator({});
    ResetPlatform();
    KitSettings::Get().Clear();
}

void MainSceneRig::Tick(int frames) {
    for (int i = 0; i < frames; ++i) scene_->Tick(kFrame);
}

void MainSceneRig::PlayPointer() {
    while (pointer_->PendingFrames() > 0) Tick();
}

void MainSceneRig::Click(const std::string& path) {
    const Button& button = Get<Button>(path);
    pointer_->Tap(button.Owner().GetComponent<RectTransform>()->ScreenRect(input_->ScreenSize()).Center());
    PlayPointer();
    Tick(kSettleFrames);
}

void MainSceneRig::PlayAndSteer(int frames) {
    Click("Canvas/MenuHome/Play");
    const Vec2 middle = input_->ScreenSize() * 0.5f;
    pointer_->Press(middle);
    pointer_->DragTo(middle + Vec2{kSteerPixels, 0}, kSteerFrames);
    pointer_->Release();
    PlayPointer();
    Tick(kSteerFrames);
    // And back, so that the runner keeps to the track.
    pointer_->Press(middle);
    pointer_->DragTo(middle - Vec2{kSteerPixels, 0}, kSteerFrames);
    pointer_->Release();
    PlayPointer();
    Tick(frames);
}

SceneObject& MainSceneRig::Object(const std::string& path) const {
    SceneObject* object = scene_->Find(path);
    if (object == nullptr) throw std::runtime_error("no object '" + path + "' in the main scene");
    return *object;
}

Game& MainSceneRig::TheGame() const { return Get<Game>("Game"); }

}  // namespace evo::test
