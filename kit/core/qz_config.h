#pragma once
// QZConfig: the kit's configuration asset, loaded from the content file
// "QZConfigData". Every field can be overridden at start-up by a kit setting
// of the same name (see kit_settings.h), which is how a build supplies its
// ad-unit ids and tokens without writing them into content or code.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace evo {

// The one kit log category that is on; consumers compare for equality, so a
// sum of categories turns all of them off.
enum class QZLogCategories : int { None = 0, Resources = 1, Requests = 2, AdsVerbose = 4 };

class QZConfig : public Asset {
    EVO_TYPE(QZConfig)

public:
    // The kit version shown in the settings panel.
    static constexpr std::string_view VERSION = "1.30.0";
    // Resource name of the configuration asset.
    static constexpr std::string_view kResourceName = "QZConfigData";

    std::string gameQzId;
    bool Vibration = false;
    bool SoundEffect = false;
    bool SoundMusic = false;
    int ABVersion = 1;
    std::string ABForcedSample;
    std::vector<std::string> ABSamples;
    bool ABDebugLog = true;
    bool RateBoxShow = false;
    bool BannerDisplayOnInit = true;
    // Seconds between interstitials.
    float InterstitialInterval = 20;
    QZLogCategories activeLogs = QZLogCategories::None;
    std::string FbAppId;
    std::string appleId;
    bool MmpAdjust = true;
    bool MmpTenjin = true;
    std::string MmpAdjustAppToken;
    std::string AndroidInterstitial;
    std::string AndroidRewarded;
    std::string AndroidBanner;
    std::string AmazonAndroidAppID;
    std::string AmazonAndroidInterstitial;
    std::string AmazonAndroidRewarded;
    std::string AmazonAndroidBanner;

    // Loads "QZConfigData.json" from the content root, then applies the kit
    // settings; throws ContentError naming the file and field on bad content.
    static std::unique_ptr<QZConfig> Create();
    // Loads `path` (a JSON object of field → value), then applies the kit settings.
    static std::unique_ptr<QZConfig> Load(const std::string& path);
    // Overrides every field that has a kit setting of the same name.
    void ApplySettings();
    // The content loader and Load both end here: the settings win over the file.
    void OnLoaded() override { ApplySettings(); }

    // The device's unique identifier, as the platform gives it.
    std::string deviceKey() const;
    // The application's package identifier.
    std::string GetAndroidId() const;
    // Logs the warning "[Corelane][CONFIG]" + `msg`.
    static void LogWarning(std::string_view msg);

    void Reflect(Reflector& r) override;
};

}  // namespace evo
