#pragma once
// ServiceSet: the backends of the outside SDKs the game talks to, one of each.
// The pointers are not owned; an empty one means "none" (a null backend).

namespace evo {

class AdMediation;
class AttributionService;
class EventAttributionService;
class SocialService;
class RatePopup;
class Haptics;
class VideoPlayer;

struct ServiceSet {
    AdMediation* ads = nullptr;
    AttributionService* attribution = nullptr;
    EventAttributionService* eventAttribution = nullptr;
    SocialService* social = nullptr;
    RatePopup* ratePopup = nullptr;
    Haptics* haptics = nullptr;
    VideoPlayer* video = nullptr;
};

}  // namespace evo
