#pragma once
// RequestManager: the back office's addresses and the web requests to it.
// Addresses carry the game and device identifiers in their query; every
// identifier is percent-encoded, so none can change the request. Callbacks run
// on the main thread from a later frame, at most one per frame.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/web_request.h"
#include "kit/core/base_manager.h"

namespace evo {

class WebClient;
class QZConfig;

class RequestManager : public BaseManager {
    EVO_TYPE(RequestManager)

public:
    // Receives the response text, or nothing when the request failed.
    using OnComplete = std::function<void(const std::optional<std::string>& json)>;

    // Platform codes of the back office.
    enum class e_Platforms { None = 0, Ios = 1, Android = 2 };

    // The back office's API base, ending in "/v" (the setting "URL_PROD").
    static std::string URL_PROD();
    // A development server's base, ending in "/v" (the setting "URL_DEV").
    static std::string URL_DEV();
    // The API version appended to the base.
    static constexpr int VERSION = 6;
    // Sends non-production requests to URL_DEV.
    static inline bool DEV_MODE = false;

    // The base + VERSION + "/" + `path`; URL_DEV's when DEV_MODE is on and `prod` is not.
    static std::string GetUrlEmptyStatic(std::string_view path, bool prod);
    // GetUrlEmptyStatic(path, false).
    static std::string GetUrlEmpty(std::string_view path);
    // GetUrlEmpty(path) + "?" + the identifier query + `gets` (appended as given).
    std::string GetUrl(std::string_view path, std::string_view gets) const;

    // Starts a GET of `uri`; `action` (may be empty) gets the answer on a later frame.
    void SendGet(const std::string& uri, OnComplete action);
    // Starts a POST of the JSON text `data`; `action` (may be empty) as for SendGet.
    void SendPost(const std::string& uri, const std::string& data, OnComplete action);

    static int GetPlatform() { return static_cast<int>(e_Platforms::Android); }
    static int GetDevicePlatform() { return GetPlatform(); }
    // The configuration's gameQzId.
    std::string GetGameKey() const;
    // The application version.
    std::string GetGameVersion() const;
    // The player's A/B sample.
    std::string GetGameAbTesting() const;
    // The player has not refused analytics (the stored answer, on until refused).
    bool AnalyticsConsented() const;
    // The configuration's deviceKey; empty while analytics is refused.
    std::string GetDeviceKey() const;
    // The stored advertising id; empty while analytics is refused.
    std::string GetAdvertisingId() const;
    std::string GetDeviceAdvertisingId() const { return GetAdvertisingId(); }

    // Asks the platform for the advertising id and stores a non-empty answer.
    void OnFirstFrame() override;

private:
    void Send(WebMethod method, const std::string& uri, const std::string& data, OnComplete action);
    // Logs `line` under the request category, when that category is on.
    void LogRequest(std::string_view line) const;
    WebClient* Client() const;
    QZConfig& Config() const;
};

}  // namespace evo
