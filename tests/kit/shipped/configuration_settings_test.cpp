// The kit configuration of the shipped main scene takes the build's settings:
// every field, through --set pairs and through EVORUN_* variables alike.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "engine/content/json_writer.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"
#include "tests/support/main_scene_rig.h"

namespace evo::test {
namespace {

// A setting's text for every configuration field, and the value the field must then hold.
struct FieldSetting {
    // Serves both as the name of the setting and as the key the field has in the written JSON, so
    // it must match the field's spelling exactly.
    const char* field;
    const char* text;
    // The type counts as well as the content: the text "3" must arrive as the number 3, and "a,b"
    // as an array of two strings.
    Json value;
};

// Needs a row for every field of the configuration except its name: the test fails on any field
// left over, so a new field needs a new row here.
const FieldSetting kFields[] = {
    {"gameQzId", "game-42", "game-42"},
    {"Vibration", "false", false},
    {"SoundEffect", "false", false},
    {"SoundMusic", "false", false},
    {"ABVersion", "3", 3},
    {"ABForcedSample", "forced", "forced"},
    {"ABSamples", "a,b", Json::array({"a", "b"})},
    {"ABDebugLog", "false", false},
    {"RateBoxShow", "true", true},
    {"BannerDisplayOnInit", "false", false},
    {"InterstitialInterval", "7.5", 7.5},
    {"activeLogs", "2", 2},
    {"FbAppId", "fb-app", "fb-app"},
    {"appleId", "apple-store", "apple-store"},
    {"MmpAdjust", "false", false},
    {"MmpTenjin", "false", false},
    {"MmpAdjustAppToken", "adjust-token", "adjust-token"},
    {"AndroidInterstitial", "unit-i", "unit-i"},
    {"AndroidRewarded", "unit-r", "unit-r"},
    {"AndroidBanner", "unit-b", "unit-b"},
    {"AmazonAndroidAppID", "amazon-app", "amazon-app"},
    {"AmazonAndroidInterstitial", "amazon-i", "amazon-i"},
    {"AmazonAndroidRewarded", "amazon-r", "amazon-r"},
    {"AmazonAndroidBanner", "amazon-b", "amazon-b"},
};

// Prefixes the field and puts it in capitals without separators: "appleId" becomes
// "EVORUN_APPLEID". The unsigned char keeps toupper within the range it is defined for.
std::string EnvironmentName(const std::string& field) {
    std::string name = "EVORUN_";
    for (unsigned char c : field) name += static_cast<char>(std::toupper(c));
    return name;
}

enum class Route { CommandLine, Environment };

RigSettings SettingsBy(Route route) {
    // A development build keeps the log switches it is given.
    RigSettings settings;
    settings.developmentBuild = true;
    if (route == Route::CommandLine) {
        for (const FieldSetting& f : kFields) settings.overrides.emplace_back(f.field, f.text);
        return settings;
    }
    std::map<std::string, std::string> variables;
    for (const FieldSetting& f : kFields) variables[EnvironmentName(f.field)] = f.text;
    // Captures the map by value because the local one is gone once the settings are returned. The
    // pointers handed out point into that copy and last as long as it does. An unset variable
    // gives null, as getenv does.
    settings.environment = [variables](const char* name) -> const char* {
        auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
    return settings;
}

class ShippedConfiguration : public ::testing::TestWithParam<Route> {};

TEST_P(ShippedConfiguration, EveryFieldTakesItsSetting) {
    MainSceneRig rig(nullptr, {}, SettingsBy(GetParam()));
    rig.Tick(2);
    ASSERT_NE(QZManager::instance, nullptr);
    QZConfig& config = QZManager::instance->Config();
    EXPECT_EQ(config.Path(), QZConfig::kResourceName) << "the scene's own configuration asset";
    Json fields = Json::object();
    JsonWriter([](const Object&) { return Json(); }).Write(config, fields);
    for (const FieldSetting& f : kFields) {
        // Has to stop the test here: indexing a missing key of a mutable Json object would insert
        // a null entry.
        ASSERT_TRUE(fields.contains(f.field)) << f.field;
        EXPECT_EQ(fields[f.field], f.value) << f.field;
        // Removing each checked field leaves only those without a row, which the check after the
        // loop reports.
        fields.erase(f.field);
    }
    // The asset's own name is written along with the fields but is not a setting.
    fields.erase("name");
    EXPECT_TRUE(fields.empty()) << "fields without a case here: " << fields.dump();
    EXPECT_EQ(rig.log.Text().find("[Ads] not init"), std::string::npos) << rig.log.Text();
}

INSTANTIATE_TEST_SUITE_P(BothRoutes, ShippedConfiguration, ::testing::Values(Route::CommandLine, Route::Environment),
                         [](const ::testing::TestParamInfo<Route>& route) {
                             // GoogleTest puts this in the test's name, where only letters, digits
                             // and underscores are allowed.
                             return route.param == Route::CommandLine ? "Set" : "Environment";
                         });

TEST(ShippedConfigurationDefaults, TheShippedDemoUnitsStartTheAds) {
    MainSceneRig rig;
    rig.Tick(2);
    const QZConfig& config = QZManager::instance->Config();
    EXPECT_EQ(config.AndroidInterstitial, "demo-interstitial");
    EXPECT_EQ(config.AndroidRewarded, "demo-rewarded");
    EXPECT_EQ(config.AndroidBanner, "demo-banner");
    EXPECT_TRUE(rig.services.ads.IsInitialized());
    EXPECT_EQ(rig.log.Text().find("[Ads] not init"), std::string::npos) << rig.log.Text();
}

// Failures of the simulated ad network are injected by setting, as a player of
// ./play would: the shipped game then meets them.
TEST(ShippedSimulatedNetwork, SettingsShapeTheNetworkTheGameMeets) {
    RigSettings settings;
    settings.overrides = {{"SIMULATED_AD_FILL", "false"}, {"SIMULATED_AD_SECONDS", "3"}};
    MainSceneRig rig(nullptr, {}, settings);
    // Gives the loads a full 60 frames, so an ad that is still not ready was refused and not
    // merely late.
    rig.Tick(60);
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        EXPECT_FALSE(rig.services.ads.Settings(format).fill);
        EXPECT_FLOAT_EQ(rig.services.ads.Settings(format).showSeconds, 3);
    }
    // The network itself still starts: without fill only the loads come back with nothing.
    EXPECT_TRUE(rig.services.ads.IsInitialized());
    EXPECT_FALSE(rig.services.ads.IsRewardedAdReady("demo-rewarded")) << "a load filled without fill";
    EXPECT_FALSE(rig.services.ads.IsBannerOnScreen("demo-banner"));
}

TEST(ShippedSimulatedNetwork, ADisplayFailureStillLetsTheRetryGoHome) {
    RigSettings settings;
    // The failure strikes when the ad is displayed, not when it loads. The interval of 0 keeps the
    // wait between interstitials from holding the ad back at the retry.
    settings.overrides = {{"SIMULATED_AD_FAIL_DISPLAY", "true"}, {"InterstitialInterval", "0"}};
    MainSceneRig rig(nullptr, {}, settings);
    rig.Tick(10);
    Game& game = rig.TheGame();
    rig.Click("Canvas/MenuHome/Play");
    ASSERT_EQ(game.state(), States::Playing);
    // Sets the lost state directly, so no level has to be played to reach the retry button.
    game.SetState(States::Lose);
    rig.Tick(2);
    ASSERT_TRUE(rig.services.ads.IsInterstitialReady("demo-interstitial")) << "the retry would meet no ad at all";
    rig.Click("Canvas/MenuLose/Retry");
    // Going home must not depend on an ad having been shown: the failed display has to let the
    // game continue within 60 frames.
    EXPECT_TRUE(rig.TickUntil([&] { return game.state() == States::Home; }, 60)) << "the retry hung on a failed ad";
    // A failed display is not counted, so 0 confirms that the retry went home without an ad on
    // screen.
    EXPECT_EQ(rig.services.ads.DisplayCount(AdFormat::Interstitial), 0);
}

}  // namespace
}  // namespace evo::test
