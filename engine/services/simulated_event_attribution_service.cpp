/*
 * Records events, paid impressions and deep-link requests in memory, and answers the requests from
 * Tick. Those three paths check the flag that Connect sets, so anything arriving before it is
 * dropped. The flag and the impressions live in a shared State that the ad listeners reach, while
 * events and queued requests stay in the service itself.
 */
#include "engine/services/simulated_event_attribution_service.h"

#include "engine/services/ad_mediation.h"

namespace evo {

SimulatedEventAttributionService::SimulatedEventAttributionService() : state_(std::make_shared<State>()) {}

void SimulatedEventAttributionService::Connect(const std::string& apiKey) {
    if (!apiKey.empty()) state_->connected = true;
}

void SimulatedEventAttributionService::RequestDeferredDeepLink(DeepLinkCallback done) {
    if (state_->connected && done) deepLinkRequests_.push_back(std::move(done));
}

void SimulatedEventAttributionService::SubscribeImpressionRevenue(AdMediation& ads) {
    // Listeners hold only a weak pointer, so a revenue event raised after the service is gone
    // finds no State and does nothing.
    const std::weak_ptr<State> weak = state_;
    const auto follow = [&weak](AdEvents& events, AdFormat format) {
        events.revenuePaid.AddListener([weak, format](const std::string&, const AdInfo& info) {
            const auto state = weak.lock();
            if (state && state->connected) state->impressions.push_back({format, info});
        });
    };
    follow(ads.bannerEvents, AdFormat::Banner);
    follow(ads.interstitialEvents, AdFormat::Interstitial);
    follow(ads.rewardedEvents, AdFormat::Rewarded);
}

void SimulatedEventAttributionService::SendEvent(const std::string& name) {
    if (state_->connected) events_.push_back(name);
}

void SimulatedEventAttributionService::Tick(float) {
    // Requests made by a callback wait for the next frame.
    for (std::size_t due = deepLinkRequests_.size(); due > 0 && !deepLinkRequests_.empty(); --due) {
        // Taken out of the queue before it runs, since the callback may request again and
        // reallocate the vector.
        const DeepLinkCallback done = std::move(deepLinkRequests_.front());
        deepLinkRequests_.erase(deepLinkRequests_.begin());
        done(deepLink_);
    }
}

}  // namespace evo
