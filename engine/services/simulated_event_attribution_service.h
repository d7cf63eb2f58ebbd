#pragma once
// SimulatedEventAttributionService: records what the game sent (events, paid
// impressions, opt-in state) and answers the deep-link request with scripted data.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/ad_types.h"
#include "engine/services/event_attribution_service.h"

namespace evo {

// One paid impression as the attribution service received it.
struct AttributedImpression {
    AdFormat format;
    AdInfo info;
};

class SimulatedEventAttributionService final : public EventAttributionService {
public:
    SimulatedEventAttributionService();

    // What the deferred deep-link request answers.
    void SetDeepLinkData(DeepLinkData data) { deepLink_ = std::move(data); }

    bool IsConnected() const { return state_->connected; }
    // Events sent while connected, in order (events before Connect are dropped).
    const std::vector<std::string>& SentEvents() const { return events_; }
    // Paid impressions received while connected, in order.
    const std::vector<AttributedImpression>& Impressions() const { return state_->impressions; }
    // The last opt-in answer, if any.
    const std::optional<bool>& OptedIn() const { return optedIn_; }

    void Connect(const std::string& apiKey) override;
    void RequestDeferredDeepLink(DeepLinkCallback done) override;
    void SubscribeImpressionRevenue(AdMediation& ads) override;
    void SendEvent(const std::string& name) override;
    void OptIn() override { optedIn_ = true; }
    void OptOut() override { optedIn_ = false; }

    void Tick(float realDelta) override;

private:
    // Shared with the ad listeners, which may outlive this service.
    struct State {
        bool connected = false;
        std::vector<AttributedImpression> impressions;
    };
    std::shared_ptr<State> state_;
    DeepLinkData deepLink_;
    std::vector<DeepLinkCallback> deepLinkRequests_;
    std::vector<std::string> events_;
    std::optional<bool> optedIn_;
};

}  // namespace evo
