#pragma once
// Magnet: the magnet pickup. Collecting it switches the player's magnet on
// (side-menu icon, effect, flag) for the rest of the run.

#include "core/qz_behaviour.h"

namespace evo {

class Magnet : public QZBehaviour {
    EVO_TYPE(Magnet)

public:
    // The magnet switched on, then the pickup deactivated.
    void Collect();

    // Own renderer off.
    void OnFirstFrame() override;
};

}  // namespace evo
