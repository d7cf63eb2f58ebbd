/*
 * Checks how settings are layered, converted and refused, and that their values stay out of the
 * log. KitSettings is one shared object, so the test class empties it after each test, and its
 * Configure helper also empties it before loading the fixture files, then the environment, then
 * the --set pairs. Reads go through Get, GetInt, GetBool and Has, which report an unset name as
 * empty, as the given default or as absent. Malformed values and malformed files are expected to
 * throw a ContentError that says where the trouble is.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/errors.h"
#include "engine/platform/log.h"
#include "kit/core/kit_settings.h"
#include "kit/core/qz_config.h"

namespace evo {
namespace {

const std::string kFixtures = std::string(EVO_TEST_DIR) + "/fixtures";

class KitSettingsTest : public ::testing::Test {
protected:
    // The settings object outlives each test, so values left in it would leak into whichever test
    // runs next in the same process.
    ~KitSettingsTest() override { KitSettings::Get().Clear(); }

    // Configures from the fixture folder with `env` as the environment and `sets` as --set pairs.
    KitSettings& Configure(std::map<std::string, std::string> env,
                           std::vector<std::pair<std::string, std::string>> sets = {}) {
        // Stored in the test object before the lookup runs, because the lookup hands out c_str()
        // pointers into these strings. A map local to this function would leave those pointers
        // dangling once it returned.
        environment_ = std::move(env);
        KitSettings& settings = KitSettings::Get();
        settings.Clear();
        settings.Configure(kFixtures + "/root", [this](const char* name) -> const char* {
            auto it = environment_.find(name);
            // A null result means the variable is not set, which differs from a variable set to an
            // empty text.
            return it == environment_.end() ? nullptr : it->second.c_str();
        }, sets);
        return settings;
    }

    std::map<std::string, std::string> environment_;
};

struct LayerCase {
    const char* name;
    std::map<std::string, std::string> env;
    std::vector<std::pair<std::string, std::string>> sets;
    const char* expected;
};

class SettingLayers : public KitSettingsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(SettingLayers, LaterLayersWin) {
    const KitSettings& settings = Configure(GetParam().env, GetParam().sets);
    EXPECT_EQ(settings.Get("SHARED"), GetParam().expected);
}

// The same name is given by one more layer in each case. With files alone the later file name
// wins; adding EVORUN_SHARED gives "from env"; adding the SHARED pair on top gives "from set",
// although the environment still holds its own value.
INSTANTIATE_TEST_SUITE_P(KitSettings, SettingLayers,
                         ::testing::Values(LayerCase{"LastFileInNameOrder", {}, {}, "from b"},
                                           LayerCase{"EnvironmentOverFiles", {{"EVORUN_SHARED", "from env"}}, {}, "from env"},
                                           LayerCase{"CommandLineOverEnvironment",
                                                     {{"EVORUN_SHARED", "from env"}},
                                                     {{"SHARED", "from set"}},
                                                     "from set"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(KitSettingsTest, ReadsTextsNumbersAndFlagsAndNamesUnsetOnesEmpty) {
    const KitSettings& settings = Configure({{"EVORUN_URL_DEV", "http://127.0.0.1:9/v"}});
    EXPECT_EQ(settings.Get("URL_PROD"), "https://first.example/v");
    EXPECT_EQ(settings.Get("URL_DEV"), "http://127.0.0.1:9/v") << "a name no file sets comes from the environment";
    EXPECT_EQ(settings.GetInt("COUNT"), 3);
    EXPECT_TRUE(settings.GetBool("FLAG"));
    EXPECT_EQ(settings.Get("MISSING"), "");
    EXPECT_FALSE(settings.Has("MISSING"));
    // The second argument is returned only because the name is unset. COUNT above is read without
    // one and gives the file's 3.
    EXPECT_EQ(settings.GetInt("MISSING", 7), 7);
    EXPECT_TRUE(settings.GetBool("MISSING", true));
}

TEST_F(KitSettingsTest, EnvironmentNamesAreUpperCased) {
    // The lookup keeps the mixed-case name, while the variable is the prefix EVORUN_ plus that
    // name in capitals: AndroidInterstitial is found as EVORUN_ANDROIDINTERSTITIAL.
    const KitSettings& settings = Configure({{"EVORUN_ANDROIDINTERSTITIAL", "env-unit"}});
    EXPECT_EQ(settings.Get("AndroidInterstitial"), "env-unit");
}

struct BadValueCase {
    const char* name;
    const char* value;
    bool asInt;
};

class BadSettingValues : public KitSettingsTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(BadSettingValues, NameTheSettingButNotTheValue) {
    KitSettings& settings = Configure({}, {{"SECRET_NUMBER", GetParam().value}});
    try {
        if (GetParam().asInt) {
            settings.GetInt("SECRET_NUMBER");
        } else {
            settings.GetBool("SECRET_NUMBER");
        }
        // Reached only if no exception came. FAIL records the failure and returns from the test;
        // it does not throw, so the handler below cannot swallow it.
        FAIL() << "a malformed value must be refused";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("SECRET_NUMBER"), std::string::npos) << what;
        // Here npos is the wanted result: the message must not contain the value, since a setting
        // may hold a key or token.
        EXPECT_EQ(what.find(GetParam().value), std::string::npos) << "the value must not be shown: " << what;
    }
}

// "12tok3n" starts with digits, so a conversion that stops at the first other character would
// accept it as 12. The whole text has to be a number.
INSTANTIATE_TEST_SUITE_P(KitSettings, BadSettingValues,
                         ::testing::Values(BadValueCase{"IntWithTrailingText", "12tok3n", true},
                                           BadValueCase{"IntFromWord", "s3cr3t", true},
                                           BadValueCase{"BoolFromWord", "maybe-s3cr3t", false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(KitSettingsTest, AFileWithANestedValueNamesFileAndSetting) {
    try {
        KitSettings::Get().LoadDirectory(kFixtures + "/bad_settings");
        FAIL() << "a nested value is not a setting";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("nested.json"), std::string::npos) << what;
        EXPECT_NE(what.find("NESTED"), std::string::npos) << what;
    }
}

TEST_F(KitSettingsTest, NothingLogsAValue) {
    // The capture has to exist before Configure, or messages written while the layers load would
    // be missed.
    LogCapture log;
    KitSettings& settings = Configure({{"EVORUN_SDK_KEY", "env-key-456"}}, {{"API_KEY", "set-key-789"}});
    (void)settings.Get("SDK_KEY");
    (void)settings.Get("API_KEY");
    // Loading a config also reads settings, to override fields by name, so it is another place
    // where a value could reach the log.
    auto config = QZConfig::Load(std::string(EVO_SOURCE_DIR) + "/content/QZConfigData.json");
    for (const char* secret : {"file-key-123", "env-key-456", "set-key-789"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

TEST_F(KitSettingsTest, AMissingSettingsFolderAddsNothing) {
    KitSettings& settings = KitSettings::Get();
    settings.Clear();
    // Neither an environment lookup nor pairs are given, so the folder is the only possible source
    // and its absence must not throw. The root is still remembered as passed.
    EXPECT_NO_THROW(settings.Configure(kFixtures + "/no_such_root", nullptr, {}));
    EXPECT_EQ(settings.Get("SHARED"), "");
    EXPECT_EQ(settings.ContentRoot(), kFixtures + "/no_such_root");
}

}  // namespace
}  // namespace evo
