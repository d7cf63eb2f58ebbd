#pragma once
// LevelCompleteReveal: the moment a level is won, on the end-of-level bubble:
// the "LEVEL COMPLETE!" title pops in as the game passes through Win, and the
// unlock-progress panel follows a beat later, so the player first reads that
// the level is done and then watches the bar fill. Both wait hidden from the
// start of each run, so the growing bubble does not show them early.

#include "core/qz_behaviour.h"
#include "core/shared_types.h"
#include "engine/core/event.h"

namespace evo {

class Game;

class LevelCompleteReveal : public QZBehaviour {
    EVO_TYPE(LevelCompleteReveal)

public:
    // The title, popped in at Win.
    Ref<Transform> title;
    // The unlock-progress panel, popped in `panelDelay` seconds later.
    Ref<Transform> panel;
    float panelDelay = 0.5f;
    // How long one pop takes, in seconds.
    float popDuration = 0.3f;

    // Editor values.
    void Reflect(Reflector& r) override;
    // Follows the game's state.
    void OnFirstFrame() override;
    // Stops following it.
    void OnDestroyed() override;

private:
    void Conceal();
    void Reveal();

    Ref<Game> listenedGame_;
    ListenerId stateListener_ = 0;
};

}  // namespace evo
