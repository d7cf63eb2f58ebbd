// The simulated social SDK and rate popup.
#include <gtest/gtest.h>

#include "engine/services/simulated_rate_popup.h"
#include "engine/services/simulated_social_service.h"

namespace evo {
namespace {

TEST(SimulatedSocial, InitialisationCallsBackOnALaterTickWhetherOrNotItWorked) {
    struct Case {
        const char* what;
        const char* appId;
        bool fails;
        bool initialised;
    };
    const Case cases[] = {
        {"works", "app-id", false, true},
        {"told to fail", "app-id", true, false},
        {"no app id", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedSocialService social;
        social.SetInitFails(c.fails);
        int done = 0;
        social.Initialize(c.appId, [&] { ++done; }, nullptr);
        // The callback must not run inside Initialize, so the count is still zero here whichever
        // way the case goes.
        EXPECT_EQ(done, 0);
        social.Tick(0.02f);
        // A second tick shows that the callback is not repeated: the count stays at 1.
        social.Tick(0.02f);
        EXPECT_EQ(done, 1);
        // The callback carries no result, so IsInitialized is what tells success from failure.
        EXPECT_EQ(social.IsInitialized(), c.initialised);
        // An activation counts after a successful initialisation and is ignored after a failed
        // one.
        social.ActivateApp();
        EXPECT_EQ(social.ActivationCount(), c.initialised ? 1 : 0);
    }
}

TEST(SimulatedSocial, VisibilityChangesArriveFromTheTick) {
    SimulatedSocialService social;
    std::vector<bool> shown;
    social.Initialize("app-id", nullptr, [&](bool s) { shown.push_back(s); });
    social.SimulateVisibility(false);
    EXPECT_TRUE(shown.empty());
    social.Tick(0.02f);
    social.SimulateVisibility(true);
    social.Tick(0.02f);
    // Nothing is waiting by this tick; a change delivered twice would add a third entry.
    social.Tick(0.02f);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST(SimulatedRatePopup, ShowsUnderItsConditionsOrByForceUntilDismissed) {
    SimulatedRatePopup rate;
    rate.SetStoreIds("store-1", "com.example.game");
    // The conditions start out unmet, so this request shows nothing.
    rate.ShowIfConditionsMet();
    EXPECT_FALSE(rate.IsPopupShown());
    rate.SetConditionsMet(true);
    rate.ShowIfConditionsMet();
    // Forcing a popup that is already up does not count as another showing.
    rate.ForceShow();
    EXPECT_TRUE(rate.IsPopupShown());
    EXPECT_EQ(rate.ShowCount(), 1);
    rate.Dismiss();
    EXPECT_FALSE(rate.IsPopupShown());
    rate.SetConditionsMet(false);
    // Force passes over the unmet conditions, and the count goes from 1 to 2.
    rate.ForceShow();
    EXPECT_TRUE(rate.IsPopupShown());
    EXPECT_EQ(rate.ShowCount(), 2);
    EXPECT_EQ(rate.OtherPlatformStoreId(), "store-1");
    EXPECT_EQ(rate.PackageId(), "com.example.game");
}

}  // namespace
}  // namespace evo
