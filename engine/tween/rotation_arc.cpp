#include "engine/tween/rotation_arc.h"

#include <cmath>

namespace evo {

RotationArc::RotationArc(const Quat& from, const Quat& to) : from_(from), to_(to) {
    float cosAngle = glm::dot(from, to);
    // q and -q are the same rotation: take the one on the near side.
    if (cosAngle < 0) {
        to_ = -to;
        cosAngle = -cosAngle;
    }
    // Nearly equal rotations: a straight blend is exact enough and avoids dividing by ~0.
    if (cosAngle > 0.9995f) return;
    angle_ = std::acos(cosAngle);
    inverseSin_ = 1 / std::sin(angle_);
}

Quat RotationArc::At(float t) const {
    if (inverseSin_ == 0) return glm::normalize(from_ * (1 - t) + to_ * t);
    return (from_ * std::sin((1 - t) * angle_) + to_ * std::sin(t * angle_)) * inverseSin_;
}

}  // namespace evo
