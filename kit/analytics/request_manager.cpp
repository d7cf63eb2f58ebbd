/*
 * Builds the back office's addresses and sends GET and POST requests. GetUrl puts the game and
 * device identifiers behind the versioned base, leaving the device key and advertising id blank
 * while analytics is refused. SendGet and SendPost both end in Send, which hands the request to
 * the scene's web client and turns the response into text or nothing for the caller's action.
 * Consent and identifiers are read on every call, so a change shows in the next address built.
 */
#include "kit/analytics/request_manager.h"

#include <memory>

#include "engine/core/scene.h"
#include "engine/net/log_safe_url.h"
#include "engine/net/web_request_system.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"
#include "kit/analytics/ab_testing_manager.h"
#include "kit/analytics/percent_encode.h"
#include "kit/core/kit_settings.h"
#include "kit/core/qz_config.h"
#include "kit/core/qz_manager.h"
#include "kit/data/qz_data_manager.h"

namespace evo {

namespace {

const char* MethodName(WebMethod method) { return method == WebMethod::Get ? "GET" : "POST"; }

}  // namespace

std::string RequestManager::URL_PROD() { return KitSettings::Get().Get("URL_PROD"); }

std::string RequestManager::URL_DEV() { return KitSettings::Get().Get("URL_DEV"); }

// With DEV_MODE off, prod changes nothing: both values take URL_PROD. A base ending in "/v" and
// the path "ads/click" give an address ending in "/v6/ads/click".
std::string RequestManager::GetUrlEmptyStatic(std::string_view path, bool prod) {
    const std::string base = DEV_MODE && !prod ? URL_DEV() : URL_PROD();
    return base + std::to_string(VERSION) + "/" + std::string(path);
}

std::string RequestManager::GetUrlEmpty(std::string_view path) { return GetUrlEmptyStatic(path, false); }

std::string RequestManager::GetUrl(std::string_view path, std::string_view gets) const {
    std::string url = GetUrlEmpty(path);
    // Every parameter, the first included, opens with "&", so the query starts "?&game_key="; gets
    // must open with "&" too and arrive already encoded.
    url += "?";
    url += "&game_key=" + PercentEncode(GetGameKey());
    url += "&game_version=" + PercentEncode(GetGameVersion());
    url += "&game_ab_testing=" + PercentEncode(GetGameAbTesting());
    url += "&device_platform=" + std::to_string(GetDevicePlatform());
    url += "&device_key=" + PercentEncode(GetDeviceKey());
    url += "&device_advertising_id=" + PercentEncode(GetAdvertisingId());
    url += gets;
    return url;
}

void RequestManager::SendGet(const std::string& uri, OnComplete action) {
    Send(WebMethod::Get, uri, {}, std::move(action));
}

void RequestManager::SendPost(const std::string& uri, const std::string& data, OnComplete action) {
    Send(WebMethod::Post, uri, data, std::move(action));
}

void RequestManager::Send(WebMethod method, const std::string& uri, const std::string& data, OnComplete action) {
    const std::string safeUri = LogSafeUrl(uri);
    // Bodies carry device and advertising ids, so only their size is logged.
    LogRequest(method == WebMethod::Get
                   ? "[GET] " + safeUri
                   : "[POST] " + safeUri + " = " + std::to_string(data.size()) + " bytes");

    WebClient* client = Client();
    if (client == nullptr) {
        // No network service in this run: the request fails like an unreachable server.
        LogRequest(std::string("[") + MethodName(method) + "][ERROR] " + safeUri + " no web client");
        // The failure goes through Invoke instead of a direct call, so action does not run inside
        // the caller's SendGet or SendPost.
        if (action) Invoke(0, [action = std::move(action)] { action(std::nullopt); }, true);
        return;
    }
    WebCallback done;
    // Without an action, done stays empty and the answer is dropped, so a failed response is not
    // logged here either.
    if (action) {
        done = [self = Ref<RequestManager>(this), method, safeUri, action = std::move(action)](const WebResponse& r) {
            if (!r.success) {
                // self is tested for the log line only: action gets its answer either way.
                if (self) self->LogRequest(std::string("[") + MethodName(method) + "][ERROR] " + safeUri + " " + r.error);
                action(std::nullopt);
                return;
            }
            action(r.body);
        };
    }
    if (method == WebMethod::Get) {
        client->Get(uri, {}, std::move(done));
    } else {
        client->Post(uri, data, {{"Content-Type", "application/json"}}, std::move(done));
    }
}

std::string RequestManager::GetGameKey() const { return Config().gameQzId; }

std::string RequestManager::GetGameVersion() const { return Platform().app.version; }

std::string RequestManager::GetGameAbTesting() const {
    Ref<ABTestingManager> ab = QZMANAGER->abTestingManager();
    return ab ? ab->GetPlayerSample() : std::string();
}

// Having no data manager counts as consent, in line with an answer that is on until refused.
// GetAdvertisingId still gives an empty string then, as it has no store to read.
bool RequestManager::AnalyticsConsented() const {
    Ref<QZDataManager> data = QZMANAGER->dataManager();
    return data == nullptr || data->GetGdprAnalytics();
}

std::string RequestManager::GetDeviceKey() const { return AnalyticsConsented() ? Config().deviceKey() : std::string(); }

std::string RequestManager::GetAdvertisingId() const {
    Ref<QZDataManager> data = QZMANAGER->dataManager();
    return data && AnalyticsConsented() ? data->GetAdvertisingId() : std::string();
}

void RequestManager::OnFirstFrame() {
    Platform().advertisingId.Request([](const AdvertisingIdAnswer& answer) {
        // The lambda captures nothing and looks the managers up when the answer comes, so IsInit
        // is tested at that moment. An empty id leaves the stored one as it is.
        if (answer.id.empty() || !IsInit()) return;
        if (Ref<QZDataManager> data = QZMANAGER->dataManager()) data->SetAdvertisingId(answer.id);
    });
}

void RequestManager::LogRequest(std::string_view line) const {
    // IsInit is tested first because Config() goes through QZMANAGER. The category is compared for
    // equality, so the line is written only when activeLogs is exactly Requests.
    if (!IsInit() || Config().activeLogs != QZLogCategories::Requests) return;
    Log::Info("[Corelane - Request]" + std::string(line));
}

WebClient* RequestManager::Client() const {
    // The pointer is borrowed from the scene's WebRequestSystem, and is null when the scene has
    // none; Send must test it before use.
    auto* system = GetScene().FindSystem<WebRequestSystem>();
    return system ? &system->Client() : nullptr;
}

QZConfig& RequestManager::Config() const { return QZMANAGER->Config(); }

}  // namespace evo
