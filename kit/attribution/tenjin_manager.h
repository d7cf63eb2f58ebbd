#pragma once
// TenjinManager: the event-attribution back-end. It connects its SDK with the
// build's API key, asks once for the deferred deep link (kept in tenjinData,
// which the analytics session carries), follows the ad-mediation SDK's paid
// impressions, and receives the kit's named events and consent.

#include <string>

#include "engine/services/event_attribution_service.h"
#include "kit/analytics/tenjin_data.h"
#include "kit/attribution/mmp_base_manager.h"

namespace evo {

class TenjinManager : public MmpBaseManager {
    EVO_TYPE(TenjinManager)

public:
    // The SDK's API key (the setting "API_KEY").
    static std::string API_KEY();

    // The install's attribution data, shared with the analytics session.
    TenjinData tenjinData;

    // Connects the SDK once; later calls change nothing.
    void Init() override;
    // Sends `eventName` once the SDK is connected.
    void SendEvent(const std::string& eventName) override;
    // Opts in (true) or out (false) once the SDK is connected.
    void SetConsent(bool consent) override;
    // Copies the deep-link answer into tenjinData.
    void DeferredDeeplinkCallback(const DeepLinkData& data);
    // Whether the SDK is connected.
    bool IsConnected() const { return _tenjin != nullptr; }

    // A resume runs Init again.
    void OnPause(bool paused) override;

private:
    // The connected SDK (a backend that outlives the scene); null until Init.
    EventAttributionService* _tenjin = nullptr;
};

}  // namespace evo
