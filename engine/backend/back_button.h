#pragma once
// BackButton: the platform's back key as an event the game subscribes to (Escape
// on the desktop, the browser's back on the web). A backend calls Press() when
// the key goes down; listeners run in the next input phase, inside the scene's
// guard, so a press between frames reaches the game in frame order.
//
// Find it with scene.FindSystem<BackButton>(); a desktop or web run adds it.

#include "engine/core/scene_system.h"
#include "engine/input/guarded_event.h"

namespace evo {

class BackButton final : public SceneSystem {
public:
    // Raised once per press, in the input phase.
    GuardedEvent<>& OnPressed() { return onPressed_; }
    // The key went down (called by a backend, any time between frames).
    void Press() { ++pending_; }
    // Presses not yet delivered.
    int PendingPresses() const { return pending_; }

    void OnInput(Scene& scene) override;

private:
    GuardedEvent<> onPressed_;
    int pending_ = 0;
};

}  // namespace evo
