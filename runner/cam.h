#pragma once
// Cam: the camera controller (follow, fight view and shakes still to come).

#include "core/qz_behaviour.h"

namespace evo {

class Cam : public QZBehaviour {
    EVO_TYPE(Cam)

public:
    // Puts the camera back behind the runner for a new run.
    virtual void ResetCam() {}

    // Registers in CAM.
    void OnCreate() override;
};

}  // namespace evo
