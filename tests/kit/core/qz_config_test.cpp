/*
 * Checks that a QZConfig is built from a JSON content file with the shared KitSettings laid over
 * it field by field. Load takes an explicit path, while Create finds the file through the content
 * root that KitSettings was configured with. Overrides must be set before either call, because
 * they are applied during loading. Bad content and bad overrides both end in a ContentError that
 * names the field. The test class empties the shared settings afterwards so that no override
 * reaches a later test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.h"
#include "engine/platform/log.h"
#include "engine/platform/test_platform.h"
#include "kit/core/kit_settings.h"
#include "kit/core/qz_config.h"

namespace evo {
namespace {

const std::string kContentConfig = std::string(EVO_SOURCE_DIR) + "/content/QZConfigData.json";
const std::string kConfigFixtures = std::string(EVO_TEST_DIR) + "/fixtures";

class QZConfigTest : public ::testing::Test {
protected:
    ~QZConfigTest() override { KitSettings::Get().Clear(); }
};

TEST_F(QZConfigTest, TheContentAssetKeepsItsIdsEmpty) {
    // An override left in the shared settings would replace what the file holds, and this test is
    // about the file alone.
    KitSettings::Get().Clear();
    auto config = QZConfig::Load(kContentConfig);
    // The path is reported without folder or extension: ".../content/QZConfigData.json" becomes
    // "QZConfigData".
    EXPECT_EQ(config->Path(), "QZConfigData");
    EXPECT_EQ(config->InterstitialInterval, 20);
    EXPECT_EQ(config->activeLogs, QZLogCategories::None);
    EXPECT_TRUE(config->BannerDisplayOnInit);
    for (const std::string* id : {&config->AndroidInterstitial, &config->AndroidRewarded, &config->AndroidBanner,
                                  &config->MmpAdjustAppToken, &config->FbAppId}) {
        EXPECT_EQ(*id, "") << "ids and tokens are settings of the build, not content";
    }
}

TEST_F(QZConfigTest, SettingsOverrideFieldsByName) {
    KitSettings& settings = KitSettings::Get();
    settings.Clear();
    // Settings are plain texts, and the type of the field decides the conversion: "5.5" becomes a
    // float, "false" a bool, "4" the log category with that number, and "A,B,C" a list split at
    // the commas.
    settings.Set("InterstitialInterval", "5.5");
    settings.Set("AndroidRewarded", "unit-r");
    settings.Set("MmpAdjust", "false");
    settings.Set("activeLogs", "4");
    settings.Set("ABSamples", "A,B,C");
    auto config = QZConfig::Load(kContentConfig);
    EXPECT_FLOAT_EQ(config->InterstitialInterval, 5.5f);
    EXPECT_EQ(config->AndroidRewarded, "unit-r");
    EXPECT_FALSE(config->MmpAdjust);
    EXPECT_EQ(config->activeLogs, QZLogCategories::AdsVerbose);
    EXPECT_EQ(config->ABSamples, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(QZConfigTest, CreateReadsTheConfiguredContentRoot) {
    // The root is the content folder itself. Configure has to come first, since Create takes no
    // path and relies on the stored root.
    KitSettings::Get().Configure(std::string(EVO_SOURCE_DIR) + "/content", nullptr, {{"gameQzId", "game-7"}});
    auto config = QZConfig::Create();
    EXPECT_EQ(config->gameQzId, "game-7");
}

struct BadConfigCase {
    const char* name;
    const char* file;
    const char* field;
};

class BadConfig : public QZConfigTest, public ::testing::WithParamInterface<BadConfigCase> {};

TEST_P(BadConfig, NamesFileAndField) {
    const std::string path = kConfigFixtures + "/" + GetParam().file;
    try {
        QZConfig::Load(path);
        FAIL() << "bad content must be refused";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(GetParam().file), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().field), std::string::npos) << what;
    }
}

// Each row pairs a file with the text its error must contain. A misspelled name is refused rather
// than ignored, so a typing slip cannot silently leave a field at its default. A file that does
// not exist has no field to blame, so that row looks for part of the file name again.
INSTANTIATE_TEST_SUITE_P(QZConfig, BadConfig,
                         ::testing::Values(BadConfigCase{"MisspelledField", "config_unknown_field.json",
                                                         "InterstitialIntervall"},
                                           BadConfigCase{"WrongType", "config_wrong_type.json", "InterstitialInterval"},
                                           BadConfigCase{"MissingFile", "no_such_config.json", "no_such_config"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(QZConfigTest, ABadSettingNamesTheFieldButNotTheValue) {
    // ABVersion is a field that cannot take this text, so the error arises from the override and
    // not from the content file.
    KitSettings::Get().Set("ABVersion", "v2-s3cr3t");
    try {
        QZConfig::Load(kContentConfig);
        FAIL();
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("ABVersion"), std::string::npos) << what;
        // Only the tail of the value is searched for, so a message quoting just part of the text
        // would be caught too.
        EXPECT_EQ(what.find("s3cr3t"), std::string::npos) << what;
    }
}

TEST_F(QZConfigTest, DeviceValuesComeFromThePlatformAndWarningsArePrefixed) {
    TestPlatform platform;
    platform.device.deviceId = "device-42";
    platform.app.packageId = "com.example.run";
    // The platform is replaced for the whole process. It is put back below while the local test
    // platform still exists, so nothing later is left using it.
    SetPlatform(platform.Services());
    QZConfig config;
    EXPECT_EQ(config.deviceKey(), "device-42");
    EXPECT_EQ(config.GetAndroidId(), "com.example.run");
    ResetPlatform();

    LogCapture log;
    QZConfig::LogWarning("[Ads] not init");
    // The prefix is joined straight onto the message, with no space between them.
    EXPECT_TRUE(log.Contains("[Corelane][CONFIG][Ads] not init"));
}

}  // namespace
}  // namespace evo
