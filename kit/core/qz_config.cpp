/*
 * Builds the kit's configuration by running one field list twice. Reflect names the fields; Load
 * runs it against a JSON document and rejects names Reflect never asked for, then OnLoaded runs it
 * again through ApplySettings, so kit settings replace what the file gave. A field added to
 * Reflect is therefore covered by the file, the unknown-name check and the overrides at once.
 */
#include "kit/core/qz_config.h"

#include <filesystem>
#include <set>

#include "engine/core/errors.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "kit/core/config_reader.h"
#include "kit/core/json_file.h"
#include "kit/core/kit_settings.h"

namespace evo {

void QZConfig::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("gameQzId", gameQzId);
    r.Field("Vibration", Vibration);
    r.Field("SoundEffect", SoundEffect);
    r.Field("SoundMusic", SoundMusic);
    r.Field("ABVersion", ABVersion);
    r.Field("ABForcedSample", ABForcedSample);
    r.Field("ABSamples", ABSamples);
    r.Field("ABDebugLog", ABDebugLog);
    r.Field("RateBoxShow", RateBoxShow);
    r.Field("BannerDisplayOnInit", BannerDisplayOnInit);
    r.Field("InterstitialInterval", InterstitialInterval);
    // A category sum is a legal value, so the field is read as its number.
    int logs = static_cast<int>(activeLogs);
    r.Field("activeLogs", logs);
    // The local starts from the current value, so if the reader leaves it untouched this write
    // changes nothing. The settings pass relies on that to keep the file's value.
    activeLogs = static_cast<QZLogCategories>(logs);
    r.Field("FbAppId", FbAppId);
    r.Field("appleId", appleId);
    r.Field("MmpAdjust", MmpAdjust);
    r.Field("MmpTenjin", MmpTenjin);
    r.Field("MmpAdjustAppToken", MmpAdjustAppToken);
    r.Field("AndroidInterstitial", AndroidInterstitial);
    r.Field("AndroidRewarded", AndroidRewarded);
    r.Field("AndroidBanner", AndroidBanner);
    r.Field("AmazonAndroidAppID", AmazonAndroidAppID);
    r.Field("AmazonAndroidInterstitial", AmazonAndroidInterstitial);
    r.Field("AmazonAndroidRewarded", AmazonAndroidRewarded);
    r.Field("AmazonAndroidBanner", AmazonAndroidBanner);
}

std::unique_ptr<QZConfig> QZConfig::Create() {
    const std::filesystem::path path =
        std::filesystem::path(KitSettings::Get().ContentRoot()) / (std::string(kResourceName) + ".json");
    return Load(path.string());
}

std::unique_ptr<QZConfig> QZConfig::Load(const std::string& path) {
    const nlohmann::json document = ReadJsonObjectFile(path, "QZConfig fields");
    auto config = std::make_unique<QZConfig>();
    config->SetPath(std::string(kResourceName));
    // Gathers the names Reflect asks for, whether or not the document has them, so it is complete
    // only after the Reflect call below.
    std::set<std::string, std::less<>> known;
    ConfigReader reader(path, [&](std::string_view field) -> const nlohmann::json* {
        known.emplace(field);
        auto it = document.find(field);
        return it == document.end() ? nullptr : &*it;
    });
    config->Reflect(reader);
    // Checked before OnLoaded, so a misspelt name such as "Vibrations" stops the load before any
    // kit setting is applied.
    for (const auto& [name, value] : document.items()) {
        // "type" names the asset type for the content loader.
        if (name != "type" && !known.contains(name)) throw ContentError(path + ": QZConfig has no field \"" + name + "\"");
    }
    config->OnLoaded();
    return config;
}

void QZConfig::ApplySettings() {
    const KitSettings& settings = KitSettings::Get();
    // Lives outside the lambda because the reader receives a pointer to it. The next field found
    // overwrites it, so that pointer is good for one field only.
    nlohmann::json value;
    ConfigReader reader("kit settings", [&](std::string_view field) -> const nlohmann::json* {
        if (!settings.Has(field)) return nullptr;
        value = settings.Get(field);
        return &value;
    });
    Reflect(reader);
}

std::string QZConfig::deviceKey() const { return Platform().device.deviceId; }

std::string QZConfig::GetAndroidId() const { return Platform().app.packageId; }

void QZConfig::LogWarning(std::string_view msg) { Log::Warning("[Corelane][CONFIG]" + std::string(msg)); }

}  // namespace evo
