/*
 * On the first frame this picks a camera transform to follow, and after each frame it turns the
 * object to match that camera's view.
 */
#include "track/sbillboard.h"

#include "core/required.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "runner/cam.h"

namespace evo {

void Sbillboard::OnFirstFrame() {
    // With the flag set but customCam empty, the game camera is used.
    if (useCumtomCam && customCam != nullptr) {
        targetCam_ = customCam;
        return;
    }
    targetCam_ = &Required(Required(CAM, "CAM").qzCamera, "CAM.qzCamera").GetTransform();
}

void Sbillboard::LookAtCam() {
    Transform& t = GetTransform();
    // The target lies one forward vector from the object itself, so the object faces parallel to
    // the view, not toward the camera's position.
    t.LookAt(t.Position() + Required(targetCam_, "the billboard's camera").Forward(), kUp);
}

void Sbillboard::OnAfterFrame() { LookAtCam(); }

void Sbillboard::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("useCumtomCam", useCumtomCam);
    r.Field("customCam", customCam);
}

}  // namespace evo
