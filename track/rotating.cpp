#include "track/rotating.h"

#include "engine/core/scene_object.h"
#include "engine/tween/tween_engine.h"

namespace evo {

void Rotating::OnCreate() {
    // The swing replaces the base creation step: this script registers nowhere.
    maxAngle = -GetTransform().EulerAngles().x;
    Tweens(GetScene())
        .LocalRotate(GetTransform(), EulerToQuat({maxAngle, 90, 0}), duration)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::InOutCubic);
}

void Rotating::Reflect(Reflector& r) {
    QZBehaviour::Reflect(r);
    r.Field("duration", duration);
    r.Field("maxAngle", maxAngle);
}

}  // namespace evo
