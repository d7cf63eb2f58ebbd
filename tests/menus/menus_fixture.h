#pragma once
// MenusFixture: the real state machine, the real run menus and the kit's ad
// manager over the simulated ad SDK, on a screen-space canvas that the scripted
// pointer taps through the UI's pointer routing. The level flow pieces that the
// menus do not drive are the core tests' stand-ins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/scripted_pointer_source.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/test_platform.h"
#include "engine/services/services_system.h"
#include "engine/services/simulated_services.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_system.h"
#include "fight/enemy.h"
#include "fight/power_bar.h"
#include "kit/ads/ads_manager.h"
#include "kit/core/kit_settings.h"
#include "kit/core/qz_config.h"
#include "kit/analytics/ab_testing_manager.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/request_manager.h"
#include "kit/attribution/mmp_manager.h"
#include "kit/attribution/rate_manager.h"
#include "kit/attribution/tenjin_manager.h"
#include "kit/data/no_internet_manager.h"
#include "kit/data/qz_data_manager.h"
#include "kit/sound/sound_manager.h"
#include "menus/bosses_menu.h"
#include "menus/hero_slot.h"
#include "menus/heroes_menu.h"
#include "menus/side_menu.h"
#include "menus/slot.h"
#include "tests/core/game_fixture.h"

namespace evo::test {

class MenusFixture : public ::testing::Test {
protected:
    // Real seconds a simulated full-screen ad stays up.
    static constexpr float kAdSeconds = 0.5f;

    MenusFixture() {
        RegisterCoreTypes();
        RegisterProgressionTypes();
        RegisterMenusTypes();
        RegisterRunnerTypes();
        RegisterKitTypes();
        SetPlatform(platform.Services());
        KitSettings::Get().Clear();
        SetMapInstantiator(CopyMapTemplate);
        config.AndroidInterstitial = "unit-interstitial";
        config.AndroidRewarded = "unit-rewarded";
        config.InterstitialInterval = 0;
        services.ads.Settings(AdFormat::Interstitial).showSeconds = kAdSeconds;
        services.ads.Settings(AdFormat::Rewarded).showSeconds = kAdSeconds;
        auto source = std::make_unique<ScriptedPointerSource>();
        pointer = source.get();
        scene.AddSystem<InputSystem>(std::move(source));
        scene.AddSystem<UiSystem>(scene);
        scene.AddSystem<ServicesSystem>(services.Set());
        Tweens(scene);
        Build();
    }
    ~MenusFixture() override {
        SetMapInstantiator({});
        ResetPlatform();
        KitSettings::Get().Clear();
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(1 / 60.f);
    }
    void StepSeconds(float seconds) { Tick(static_cast<int>(seconds * 60 + 0.5f)); }
    // A press and a release over `button`, played through the input system.
    void Click(const Button& button) {
        const Vec2 at = button.Owner().GetComponent<RectTransform>()->ScreenRect(kReferenceScreenSize).Center();
        pointer->Tap(at);
        while (pointer->PendingFrames() > 0) Tick();
    }
    // Quick clicks on `button`, one a frame, `times` in all or until it leaves the screen.
    void PressRepeatedly(const Button& button, int times) {
        const Vec2 at = button.Owner().GetComponent<RectTransform>()->ScreenRect(kReferenceScreenSize).Center();
        for (int i = 0; i < times && button.Owner().ActiveInHierarchy(); ++i) {
            pointer->TapWithinFrame(at);
            Tick();
        }
    }
    // Lets the SDK start and the first ads load.
    void LetAdsLoad() { Tick(3); }

    // A UI element under `parent`, laid out in the box [min, max] of the parent (0..1).
    SceneObject& Element(const std::string& name, SceneObject& parent, Vec2 min, Vec2 max) {
        SceneObject& object = scene.CreateObject(name, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        return object;
    }
    // A button filling the box [min, max] of `parent`.
    Button& MakeButton(const std::string& name, SceneObject& parent, Vec2 min, Vec2 max) {
        SceneObject& object = Element(name, parent, min, max);
        auto& image = object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.SetTargetGraphic(&image);
        return button;
    }
    TextLabel& MakeLabel(const std::string& name, SceneObject& parent) {
        return Element(name, parent, {0, 0}, {0.1f, 0.1f}).AddComponent<TextLabel>();
    }
    Image& MakeImage(const std::string& name, SceneObject& parent) {
        auto& image = Element(name, parent, {0, 0}, {0.1f, 0.1f}).AddComponent<Image>();
        image.SetRaycastTarget(false);
        return image;
    }

public:
    // The scene and its pieces, open to the case tables of the tests.
    // The states entered so far, in order.
    std::vector<States> entered;

    TestPlatform platform;
    SimulatedServices services;
    QZConfig config;
    MemoryStore store;
    ScopedPreferences usingStore{store};
    Scene scene;
    ScriptedPointerSource* pointer = nullptr;

    AdsManager* ads = nullptr;
    DataManager* data = nullptr;
    RecordedController* controller = nullptr;
    Player* player = nullptr;
    Game* game = nullptr;
    MenuHome* home = nullptr;
    MenuGame* inRun = nullptr;
    MenuLose* lose = nullptr;
    MenuWin* win = nullptr;
    HeroesMenu* heroes = nullptr;
    BossesMenu* bosses = nullptr;
    Enemy* boss = nullptr;

private:
    void Build();
    void BuildKit();
    void BuildHome(SceneObject& canvas);
    // The booster offer panel of the home menu, with its decline button and an offer template.
    void BuildOfferPanel(SceneObject& root);
    void BuildInRun(SceneObject& canvas);
    void BuildCollections(SceneObject& canvas);
};

}  // namespace evo::test
