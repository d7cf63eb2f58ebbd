// The services system: null backends fill the gaps, backends tick in real time,
// and a throwing listener is reported, not propagated.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/scene.h"
#include "engine/platform/log.h"
#include "engine/services/services_system.h"
#include "engine/services/simulated_services.h"

namespace evo {
namespace {

TEST(ServicesSystem, MissingBackendsAreNullOnes) {
    Scene scene;
    // Added without any backends, so the calls below land on null ones that accept them and do
    // nothing.
    auto& services = scene.AddSystem<ServicesSystem>();
    services.Ads().Initialize();
    services.Ads().LoadInterstitial("x");
    services.Vibration().Play(HapticPreset::Success);
    services.Video().Prepare();
    // A few frames, so that an answer or an error arriving late would still be caught by the
    // checks.
    for (int i = 0; i < 3; ++i) scene.Tick(1 / 60.f);
    EXPECT_FALSE(services.Ads().IsInterstitialReady("x"));
    EXPECT_FALSE(services.Social().IsInitialized());
    EXPECT_FALSE(services.Rate().IsPopupShown());
    EXPECT_FALSE(services.Video().IsPrepared());
    EXPECT_EQ(scene.UncaughtErrorCount(), 0);
}

TEST(ServicesSystem, ScriptsReachTheGivenBackendsAndTheyTickInRealTime) {
    // Declared before the scene so that the backends outlive the system that uses them.
    SimulatedServices sim;
    Scene scene;
    auto& services = scene.AddSystem<ServicesSystem>(sim.Set());
    EXPECT_EQ(&services.Ads(), &sim.ads);
    EXPECT_EQ(&services.Rate(), &sim.ratePopup);
    // Three ticks of 0.1 s are needed: two reach 0.2 and fall short of 0.29, the third passes it.
    sim.video.SetPrepareSeconds(0.29f);
    sim.video.SetUrl("https://cdn.example.test/v.mp4");
    services.Video().Prepare();
    // With game time stopped, the preparation can only finish if backends are ticked with real
    // time.
    scene.Clock().SetTimeScale(0);
    for (int i = 0; i < 2; ++i) scene.Tick(0.1f);
    EXPECT_FALSE(sim.video.IsPrepared());
    scene.Tick(0.1f);
    EXPECT_TRUE(sim.video.IsPrepared());
}

TEST(ServicesSystem, AThrowingListenerIsReportedAndLaterEventsStillArrive) {
    LogCapture log;
    SimulatedServices sim;
    Scene scene;
    scene.AddSystem<ServicesSystem>(sim.Set());
    // Throws from inside the backend's event, which is raised during the scene's tick. The
    // services system has to catch it there, count it and log it, or the exception would leave
    // Tick.
    sim.ads.initialized.AddListener([](const AdSdkConfiguration&) { throw std::runtime_error("listener broke"); });
    int loaded = 0;
    sim.ads.interstitialEvents.loaded.AddListener([&](const std::string&, const AdInfo&) { ++loaded; });
    sim.ads.Initialize();
    scene.Tick(1 / 60.f);
    EXPECT_EQ(scene.UncaughtErrorCount(), 1);
    EXPECT_TRUE(log.Contains("an outside service event: listener broke"));
    // After the failure the backend must go on ticking and its other events must still reach their
    // listeners.
    sim.ads.LoadInterstitial("i");
    scene.Tick(1 / 60.f);
    EXPECT_EQ(loaded, 1);
}

}  // namespace
}  // namespace evo
