#pragma once
// NoInternetManager: the blocking offline screen. The home screen asks it every
// frame, so the screen follows connectivity while the player is there.

#include "engine/core/scene_object.h"
#include "kit/core/base_manager.h"

namespace evo {

class NoInternetManager : public BaseManager {
    EVO_TYPE(NoInternetManager)

public:
    // The full-screen offline screen.
    Ref<SceneObject> canvas;

    // Shows the screen when the network is not reachable, hides it otherwise.
    void CheckInternet();

    // Hides the screen.
    void OnCreate() override;
    void Reflect(Reflector& r) override;
};

}  // namespace evo
