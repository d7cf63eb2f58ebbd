#pragma once
// Sbillboard: keeps a flat object facing the way the camera looks, after every
// frame's updates.

#include "core/qz_behaviour.h"

namespace evo {

class Sbillboard : public QZBehaviour {
    EVO_TYPE(Sbillboard)

public:
    // Follow customCam instead of the game camera.
    bool useCumtomCam = false;
    Ref<Transform> customCam;

    // Turns to look along the followed camera's forward axis.
    void LookAtCam();

    // The followed camera (chosen on the first frame).
    Ref<Transform> targetCam() const { return targetCam_; }

    // Editor values.
    void Reflect(Reflector& r) override;
    // Chooses the followed camera.
    void OnFirstFrame() override;
    // LookAtCam.
    void OnAfterFrame() override;

private:
    Ref<Transform> targetCam_;
};

}  // namespace evo
