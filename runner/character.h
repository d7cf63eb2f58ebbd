#pragma once
// Character: the runner. Its motion, level and evolution are still to come; the
// state machine resets it and clears its effects at every level rebuild.

#include "core/qz_behaviour.h"

namespace evo {

class Character : public QZBehaviour {
    EVO_TYPE(Character)

public:
    // Prepares the runner for a new run at the map's start.
    virtual void ResetCharacter() {}
    // Destroys the evolution effects attached to the runner.
    virtual void ClearPlayerVfx() {}
};

}  // namespace evo
