#pragma once
// KitFixture: a kit root with its managers over simulated SDKs, a memory
// store, a scripted platform and a settable calendar clock. Launch() builds
// the root as one scene load; Relaunch() ends the application and starts it
// again on the same store, as a player reopening the game.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/scene.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/test_platform.h"
#include "engine/prefs/memory_store.h"
#include "engine/services/services_system.h"
#include "engine/services/simulated_services.h"
#include "kit/ads/ads_manager.h"
#include "kit/analytics/ab_testing_manager.h"
#include "kit/analytics/analytics_manager.h"
#include "kit/analytics/request_manager.h"
#include "kit/attribution/mmp_manager.h"
#include "kit/attribution/rate_manager.h"
#include "kit/attribution/tenjin_manager.h"
#include "kit/core/kit_clock.h"
#include "kit/core/kit_settings.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"
#include "kit/data/push_notification_manager.h"
#include "kit/data/qz_data_manager.h"
#include "kit/kit_types.h"
#include "kit/sound/sound_manager.h"
#include "tests/core/scoped_preferences.h"

namespace evo::test {

// 2024-03-10 12:00:00 UTC.
inline constexpr std::int64_t kFirstDayNoon = 1710072000;
inline constexpr std::int64_t kDaySeconds = 86400;

class KitFixture : public ::testing::Test {
protected:
    KitFixture() {
        RegisterKitTypes();
        SetPlatform(platform.Services());
        SetKitClock([this] { return now; });
        KitSettings::Get().Clear();
        KitSettings::Get().Set("API_KEY", "test-attribution-key");
        config.AndroidInterstitial = "unit-interstitial";
        config.AndroidRewarded = "unit-rewarded";
        config.AndroidBanner = "unit-banner";
        config.MmpAdjust = false;
        config.MmpTenjin = true;
    }
    ~KitFixture() override {
        scene.reset();
        SetKitClock(nullptr);
        ResetPlatform();
        KitSettings::Get().Clear();
    }

    // Builds the kit root as one scene load and runs its creation steps.
    void Launch() {
        scene = std::make_unique<Scene>();
        scene->AddSystem<ServicesSystem>(services.Set());
        Scene::BuildScope build(*scene);
        root = &scene->CreateObject("Kit");
        kit = &root->AddComponent<QZManager>();
        kit->qzConfig = &config;
        data = &Child<QZDataManager>("Data");
        // The hub picks its back-ends before the ads manager starts it.
        MmpManager& mmp = Child<MmpManager>("Mmp");
        mmp.tenjinManager = &scene->CreateObject("Tenjin", &mmp.Owner()).AddComponent<TenjinManager>();
        ads = &Child<AdsManager>("Ads");
        ads->iInterstitial = &scene->CreateObject("Overlay", &ads->Owner());
        ads->iLoader = &scene->CreateObject("Loader", ads->iInterstitial.Get());
        ads->iBanner = &scene->CreateObject("BannerBackdrop", &ads->Owner());
        analytics = &Child<AnalyticsManager>("Analytics");
        Child<ABTestingManager>("ABTesting");
        Child<RequestManager>("Requests");
        Child<PushNotificationManager>("Push");
        Child<RateManager>("Rate");
        Child<SoundManager>("Sound");
        AddManagers();
    }
    // More managers for the root, made in the same scene load.
    virtual void AddManagers() {}
    // Quits this launch and starts the next one on the same store.
    void Relaunch() {
        scene->Quit();
        scene.reset();
        Launch();
    }
    void Tick(float seconds = 1 / 60.f) { scene->Tick(seconds); }
    // Steps frames of `step` real seconds until `seconds` have passed.
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) Tick(step);
    }
    // The events the attribution SDK received so far.
    const std::vector<std::string>& SentEvents() const { return services.eventAttribution.SentEvents(); }

    template <class T>
    T& Child(const char* name) {
        return scene->CreateObject(name, root).AddComponent<T>();
    }

    MemoryStore store;
    ScopedPreferences usingStore{store};
    TestPlatform platform;
    SimulatedServices services;
    QZConfig config;
    std::int64_t now = kFirstDayNoon;
    std::unique_ptr<Scene> scene;
    SceneObject* root = nullptr;
    QZManager* kit = nullptr;
    QZDataManager* data = nullptr;
    AdsManager* ads = nullptr;
    AnalyticsManager* analytics = nullptr;
};

}  // namespace evo::test
