// The privacy button of the shipped settings panel always opens something: the
// build's privacy page when it has one and consent rules do not apply, the
// consent window otherwise.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

struct PrivacyCase {
    const char* name;
    const char* privacyPage;
    const char* consentRulesApply;
    bool opensConsentWindow;
};

class ShippedPrivacyEntry : public ::testing::TestWithParam<PrivacyCase> {};

TEST_P(ShippedPrivacyEntry, OpensThePageOrTheConsentWindow) {
    const PrivacyCase& c = GetParam();
    RigSettings settings;
    settings.overrides = {{"DATA_PRIVACY_URL", c.privacyPage}, {"SIMULATED_AD_CONSENT_APPLIES", c.consentRulesApply}};
    MainSceneRig rig(nullptr, {}, settings);
    rig.Tick(10);
    rig.Click("Canvas/MenuHome/Settings");
    rig.Click("Kit/SettingsPanel/Box/DataPrivacy");
    EXPECT_EQ(rig.Object("Kit/ConsentWindow/Canvas").ActiveInHierarchy(), c.opensConsentWindow);
    EXPECT_EQ(rig.platform.browser.Opened().size(), c.opensConsentWindow ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShippedPrivacyEntry,
    ::testing::Values(PrivacyCase{"NoPageNoRules", "", "false", true},
                      PrivacyCase{"PageNoRules", "https://privacy.test/policy", "false", false},
                      PrivacyCase{"PageAndRules", "https://privacy.test/policy", "true", true}),
    [](const ::testing::TestParamInfo<PrivacyCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace evo::test
