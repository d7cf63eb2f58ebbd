#pragma once
// EventAttributionService: the attribution SDK that takes named events and ad
// revenue. Connected with an API key, it answers one deferred deep-link request
// (a text-to-text map, delivered from Tick) and follows the ad-mediation SDK's
// paid impressions once subscribed; the player can opt in or out.

#include <functional>
#include <map>
#include <string>

#include "engine/services/frame_service.h"

namespace evo {

class AdMediation;

using DeepLinkData = std::map<std::string, std::string>;
using DeepLinkCallback = std::function<void(const DeepLinkData&)>;

class EventAttributionService : public FrameService {
public:
    // Gets the instance for `apiKey` (a setting of the build) and connects it.
    virtual void Connect(const std::string& apiKey) = 0;
    // Asks for the install's deferred deep link; `done` runs from a later Tick.
    virtual void RequestDeferredDeepLink(DeepLinkCallback done) = 0;
    // Reports every paid impression of `ads` from now on.
    virtual void SubscribeImpressionRevenue(AdMediation& ads) = 0;
    // Sends the event `name`.
    virtual void SendEvent(const std::string& name) = 0;
    virtual void OptIn() = 0;
    virtual void OptOut() = 0;
};

}  // namespace evo
