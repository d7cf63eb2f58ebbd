#pragma once
// SocialService: the social SDK. Initialised once with the app's id and two
// callbacks (initialisation done; the game hidden or shown by the SDK's own
// screens), it reports the app's activation.

#include <functional>
#include <string>

#include "engine/services/frame_service.h"

namespace evo {

using SocialInitialized = std::function<void()>;
// Receives whether the game is shown (true) or hidden (false).
using SocialVisibilityChanged = std::function<void(bool shown)>;

class SocialService : public FrameService {
public:
    virtual bool IsInitialized() const = 0;
    // Starts initialising; `initialized` runs from a later Tick, whether or not it worked.
    virtual void Initialize(const std::string& appId, SocialInitialized initialized,
                            SocialVisibilityChanged visibilityChanged) = 0;
    // Reports that the app was activated (opened).
    virtual void ActivateApp() = 0;
};

}  // namespace evo
