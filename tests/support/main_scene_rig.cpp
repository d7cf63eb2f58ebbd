/*
 * Starts the game's real main scene for a test and plays it through a scripted pointer. The
 * constructor puts the store, platform, settings, types and map copier in place before it loads
 * the scene, and the destructor takes the process-wide ones down again. Input helpers queue
 * pointer actions, then tick frames until the script has run. Lookups by path go through Object,
 * which throws on a missing object instead of returning null.
 */
#include "tests/support/main_scene_rig.h"

#include <stdexcept>

#include "app/engine_systems.h"
#include "app/simulated_ad_settings.h"
#include "app/type_setup.h"
#include "core/map.h"
#include "core/map_instantiation.h"
#include "engine/content/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/platform/platform_services.h"
#include "kit/core/kit_settings.h"

namespace evo::test {

namespace {
constexpr const char* kContentDir = EVO_SOURCE_DIR "/content";
// Enough frames for a click to reach its handler and the state to settle.
constexpr int kSettleFrames = 5;
// A short sideways drag from the middle of the screen and back, each over this many frames.
constexpr float kSteerPixels = 80;
constexpr int kSteerFrames = 10;
}  // namespace

MainSceneRig::MainSceneRig(PreferenceStore* store, Vec2 screen, RigSettings settings,
                           std::unique_ptr<AudioBackend> audio) {
    // Comes first so that the steps below already see this store; a null pointer selects the rig's
    // own.
    usingStore_.emplace(store != nullptr ? *store : ownStore);
    if (settings.developmentBuild) platform.app.developmentBuild = *settings.developmentBuild;
    SetPlatform(platform.Services());
    // Calling an empty std::function throws, so it is replaced by a lookup that finds no variable.
    if (!settings.environment) settings.environment = [](const char*) -> const char* { return nullptr; };
    KitSettings::Get().Configure(kContentDir, std::move(settings.environment), settings.overrides);
    ApplySimulatedAdSettings(services.ads, KitSettings::Get());
    RegisterAllTypes();
    InstantiateMapsFromContent();
    AddEngineSystems(*scene, kContentDir, web, services.Set(), std::move(audio));
    input = scene->FindSystem<InputSystem>();
    if (screen.x > 0 && screen.y > 0) input->SetScreenSize(screen);
    // This cast is unchecked: the input system's source must really be a ScriptedPointerSource by
    // now.
    pointer = static_cast<ScriptedPointerSource*>(input->Source());
    Resources::Of(*scene).LoadScene("Scenes/Main");
}

MainSceneRig::~MainSceneRig() {
    // Reset by hand because members outlive this body; the scene's teardown thus still finds the
    // platform, settings and map instantiator in place.
    scene.reset();
    SetMapInstantiator({});
    ResetPlatform();
    KitSettings::Get().Clear();
}

void MainSceneRig::Tick(int frames) {
    for (int i = 0; i < frames; ++i) scene->Tick(kFrame);
}

// Asks before each frame and once more after the last, so a limit of 3 runs at most three frames
// and a limit of 0 still asks once.
bool MainSceneRig::TickUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        Tick();
    }
    return done();
}

void MainSceneRig::PlayPointer() {
    while (pointer->PendingFrames() > 0) Tick();
}

void MainSceneRig::Click(const std::string& path) {
    const Button* button = Object(path).GetComponent<Button>();
    if (button == nullptr) throw std::runtime_error("'" + path + "' is not a button");
    pointer->Tap(button->Owner().GetComponent<RectTransform>()->ScreenRect(input->ScreenSize()).Center());
    PlayPointer();
    Tick(kSettleFrames);
}

void MainSceneRig::PlayAndSteer(int frames) {
    Click("Canvas/MenuHome/Play");
    const Vec2 middle = input->ScreenSize() * 0.5f;
    pointer->Press(middle);
    pointer->DragTo(middle + Vec2{kSteerPixels, 0}, kSteerFrames);
    pointer->Release();
    PlayPointer();
    Tick(kSteerFrames);
    // And back, so that the runner keeps to the track.
    pointer->Press(middle);
    // Starts from a fresh press at the middle, so it mirrors the first drag: 80 pixels left over
    // 10 frames.
    pointer->DragTo(middle - Vec2{kSteerPixels, 0}, kSteerFrames);
    pointer->Release();
    PlayPointer();
    Tick(frames);
}

void MainSceneRig::Drag(float dx) {
    const Vec2 from = input->ScreenSize() * 0.5f;
    pointer->Press(from);
    pointer->DragTo(from + Vec2{dx, 0}, 10);
    pointer->Release();
    PlayPointer();
}

bool MainSceneRig::SteerTo(float x, int limit) {
    // A drag that turns the runner by a quarter of a right angle or so.
    constexpr float kTurnPixels = 250;
    const float dx = x < RunnerAt().x ? -kTurnPixels : kTurnPixels;
    Drag(dx);
    // The sign of dx fixes the side to wait for, so overshooting counts: going from 0 to -2, dx is
    // -250 and any position at or below -2 ends the wait.
    const bool reached = TickUntil([&] { return dx < 0 ? RunnerAt().x <= x : RunnerAt().x >= x; }, limit);
    // Runs after a timeout too, so a failed attempt also gets its opposite drag.
    Drag(-dx);
    return reached;
}

Vec3 MainSceneRig::RunnerAt() const { return Object("Runner").GetTransform().Position(); }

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
