/*
 * Builds a complete kit scene for a test and undoes the process-wide state it touched. The
 * constructor registers types and installs the platform and settings, the test then adjusts
 * `config` and the scripted answers, Launch() creates the scene, and Tick() or Ticks() moves it
 * on. The kit manager holds a pointer to `config`, so later changes to it are seen by the running
 * scene. Platform, kit settings and DEV_MODE are shared by the whole process, which is why the
 * destructor resets them. A test may launch several times, resetting `scene` in between.
 */
#pragma once
// ServicesFixture: a kit root with the service managers (data, requests, A/B,
// analytics, attribution hub and back-ends, vibration, localisation) over a
// scripted web client, simulated SDKs, a memory store and a scripted platform.
// Launch() builds the root as one scene load; `extra` adds more objects in the
// same build.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"
#include "engine/content/asset_types.h"
#include "engine/core/scene.h"
#include "engine/net/fake_web_client.h"
#include "engine/net/web_request_system.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/platform_system.h"
#include "engine/platform/test_platform.h"
#include "engine/prefs/memory_store.h"
#include "engine/services/services_system.h"
#include "engine/services/simulated_services.h"
#include "engine/ui/ui_types.h"
#include "kit/analytics/ab_testing_manager.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/request_manager.h"
#include "kit/attribution/adjust_manager.h"
#include "kit/attribution/kit_services_types.h"
#include "kit/attribution/mmp_manager.h"
#include "kit/attribution/tenjin_manager.h"
#include "kit/core/kit_settings.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"
#include "kit/data/push_notification_manager.h"
#include "kit/data/qz_data_manager.h"
#include "kit/i18n/i18n_manager.h"
#include "kit/i18n/i18n_resources_manager.h"
#include "kit/kit_types.h"
#include "kit/sound/vibration_manager.h"
#include "tests/core/scoped_preferences.h"

namespace evo::test {

// The raw pointers below belong to `scene` and dangle once it is reset, until the next Launch()
// fills them again.
class ServicesFixture : public ::testing::Test {
protected:
    using Extra = std::function<void(Scene&, SceneObject& root)>;

    ServicesFixture() {
        RegisterUiTypes();
        RegisterAudioTypes();
        // Resource paths find ".wav" files only once a loader claims the extension.
        AssetTypes::Get().RegisterFileLoader("wav", [](const std::string& file, std::string_view bytes) {
            // The loader views the file's bytes in place as unsigned bytes, and the unique_ptr
            // takes ownership of the clip.
            return std::unique_ptr<Asset>(AudioClip::FromWav(
                file, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
        });
        RegisterKitTypes();
        RegisterKitServicesTypes();
        SetPlatform(platform.Services());
        // Cleared here and again in the destructor, so a key that one test sets cannot reach the
        // next.
        KitSettings::Get().Clear();
        KitSettings::Get().Set("URL_PROD", "https://office.test/v");
        KitSettings::Get().Set("URL_DEV", "https://dev.test/v");
        config.gameQzId = "evo-run";
        config.MmpAdjust = false;
        config.MmpTenjin = true;
        platform.app.developmentBuild = true;
    }
    ~ServicesFixture() override {
        // The scene goes first, while the platform, services and settings its components use are
        // still in place.
        scene.reset();
        ResetPlatform();
        KitSettings::Get().Clear();
        RequestManager::DEV_MODE = false;
    }

    // Builds the kit root as one scene load, requests going through `client`.
    void Launch(WebClient& client, const Extra& extra = {}) {
        // The new scene is constructed before the assignment destroys an old one. Tests that
        // launch twice call scene.reset() first, so that two scenes never overlap.
        scene = std::make_unique<Scene>();
        scene->AddSystem<PlatformSystem>();
        scene->AddSystem<WebRequestSystem>(client);
        scene->AddSystem<ServicesSystem>(services.Set());
        // Stays open until Launch() returns, so fields assigned after AddComponent, such as
        // qzConfig, and the objects from `extra` belong to the same load.
        Scene::BuildScope build(*scene);
        root = &scene->CreateObject("Kit");
        kit = &root->AddComponent<QZManager>();
        kit->qzConfig = &config;
        data = &Child<QZDataManager>("Data");
        requests = &Child<RequestManager>("Requests");
        ab = &Child<ABTestingManager>("ABTesting");
        analytics = &Child<AnalyticsManager>("Analytics");
        Child<PushNotificationManager>("Push");
        mmp = &Child<MmpManager>("Mmp");
        // The two back-ends sit under the hub's object rather than the root, and the hub gets them
        // by assignment.
        mmp->adjustManager = &scene->CreateObject("Adjust", &mmp->Owner()).AddComponent<AdjustManager>();
        mmp->tenjinManager = &scene->CreateObject("Tenjin", &mmp->Owner()).AddComponent<TenjinManager>();
        vibration = &Child<VibrationManager>("Vibration");
        // Runs last, so the callback can use Child() and the manager pointers set above.
        if (extra) extra(*scene, *root);
    }
    void Launch(const Extra& extra = {}) { Launch(web, extra); }

    void Tick(float seconds = 1 / 60.f) { scene->Tick(seconds); }
    void Ticks(int frames, float seconds = 1 / 60.f) {
        for (int i = 0; i < frames; ++i) Tick(seconds);
    }

    // Needs `scene` and `root`, so it can be called from `extra` or after a launch, not before.
    template <class T>
    T& Child(const char* name) {
        return scene->CreateObject(name, root).AddComponent<T>();
    }

    MemoryStore store;
    // Declared after `store` and therefore destroyed before it, as it refers to that store.
    ScopedPreferences usingStore{store};
    TestPlatform platform;
    SimulatedServices services;
    FakeWebClient web;
    QZConfig config;
    std::unique_ptr<Scene> scene;
    SceneObject* root = nullptr;
    QZManager* kit = nullptr;
    QZDataManager* data = nullptr;
    RequestManager* requests = nullptr;
    ABTestingManager* ab = nullptr;
    AnalyticsManager* analytics = nullptr;
    MmpManager* mmp = nullptr;
    VibrationManager* vibration = nullptr;
};

}  // namespace evo::test
