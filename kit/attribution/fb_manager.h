#pragma once
// FBManager: starts the social SDK with the build's application id (the
// configuration's FbAppId) and reports the app's activation. While the SDK's
// own screens hide the game, game time stops.

#include "kit/core/base_manager.h"

namespace evo {

class FBManager : public BaseManager {
    EVO_TYPE(FBManager)

public:
    // Whether the social SDK is configured.
    bool IsEnable() const { return _isEnable; }

    // Initialisation done: reports the activation, or logs that the SDK failed.
    void InitCallback();
    // The SDK hid (false) or showed (true) the game: stops or restarts game
    // time, but never restarts it behind a full-screen ad.
    void OnGameVisibilityChanged(bool isGameShown);

    // Starts the SDK when an application id is configured; warns otherwise.
    void OnCreate() override;

private:
    bool _isEnable = false;
};

}  // namespace evo
