#pragma once
// PlatformSystem: polls the platform's parts at the start of every frame, so
// network changes and advertising-id answers reach scripts on the main thread.

#include "engine/core/scene_system.h"

namespace evo {

class PlatformSystem final : public SceneSystem {
public:
    // Refreshes the network state and delivers ready advertising-id answers.
    void OnInput(Scene& scene) override;
};

}  // namespace evo
