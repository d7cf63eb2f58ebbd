#pragma once
// RotationArc: the short way from one rotation to another. The angle is found
// once, so each point along the arc costs two sines instead of an arc cosine too.

#include "engine/core/math.h"

namespace evo {

class RotationArc {
public:
    RotationArc() = default;
    RotationArc(const Quat& from, const Quat& to);

    // The rotation at `t` along the arc (0: from, 1: to; beyond those it keeps turning).
    Quat At(float t) const;

private:
    Quat from_{1, 0, 0, 0};
    Quat to_{1, 0, 0, 0};
    float angle_ = 0;
    float inverseSin_ = 0;
};

}  // namespace evo
