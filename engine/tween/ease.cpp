/*
 * Maps progress t, normally 0 to 1, to an eased fraction. EvaluateEase selects the curve and
 * either computes it in place or calls a helper; the In and InOut bounces are built from OutBounce
 * by mirroring. Input is not clamped in general, and Back and Elastic results can leave the 0 to 1
 * range.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace evo {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the Back curves (about 10 %), and its scaled form for InOutBack.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Period of the Elastic curves: three oscillations over the curve.
constexpr float kElasticPeriod = 2 * kPi / 3;

float Square(float x) { return x * x; }
float Cube(float x) { return x * x * x; }

// Four parabolas joined where they reach 1. The first rises from 0, and the later ones dip to
// 0.75, 0.9375 and 0.984375, so each bounce is shallower than the last.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Flash(float t, int count) {
    // A triangle wave: even half-cycles run toward the end, odd ones back.
    const int halfCycles = std::max(count, 1);
    // With count 4, t = 0.3 gives h = 1.2, an odd half-cycle, so the result is 1 - 0.2 = 0.8. At t
    // = 1 an odd count ends on 1 and an even count returns to 0.
    const float h = t * static_cast<float>(halfCycles);
    const float whole = std::floor(h);
    const float f = h - whole;
    return static_cast<long>(whole) % 2 == 0 ? f : 1 - f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, int flashCount) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        // Out curves are the In curve turned around, 1 - In(1 - t): t = 0.25 gives 1 - 0.5625 =
        // 0.4375.
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // InOut curves fit the In shape into the first half and its mirror into the second,
        // meeting at 0.5. Here t = 0.75 gives 1 - 0.25 / 2 = 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - Square(2 - 2 * t) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - Cube(1 - t);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - Cube(2 - 2 * t) / 2;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float u = 2 * t;
            if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            const float v = u - 2;
            return (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::InElastic:
            // The ends are returned directly because the formula misses slightly: at t = 0 it
            // would give about -0.0005.
            if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
        case Ease::Flash: return Flash(t, flashCount);
    }
    // Reached only by a value outside the listed curves, which is then treated as linear.
    return t;
}

}  // namespace evo
