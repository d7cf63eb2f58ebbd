#pragma once
// NullEventAttributionService: event attribution switched off; the deep link never answers.

#include "engine/services/event_attribution_service.h"

namespace evo {

class NullEventAttributionService final : public EventAttributionService {
public:
    void Connect(const std::string&) override {}
    void RequestDeferredDeepLink(DeepLinkCallback) override {}
    void SubscribeImpressionRevenue(AdMediation&) override {}
    void SendEvent(const std::string&) override {}
    void OptIn() override {}
    void OptOut() override {}
};

}  // namespace evo
