#include "engine/tween/punch_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace evo {

float PunchCurve(float t, int vibrato, float elasticity) {
    if (t <= 0 || t >= 1) return 0;
    // Two half-cycles per oscillation; half-cycle i swings at (1 - i / n) of the punch,
    // so the swings shrink to nothing by the end.
    const int halfCycles = std::max(1, 2 * vibrato);
    const float n = static_cast<float>(halfCycles);
    const float s = t * n;
    const float amplitude = 1 - std::floor(s) / n;
    const float swing = std::sin(std::numbers::pi_v<float> * s) * amplitude;
    return swing < 0 ? swing * std::clamp(elasticity, 0.0f, 1.0f) : swing;
}

}  // namespace evo
