#include "engine/render/gradient.h"

#include <algorithm>

namespace evo {
namespace {

// The value of keyed channel(s) at `t`: keys are scanned for the nearest at or
// before t and the nearest after it, so the order they are written in is free.
template <class Key, class Value, class Get>
Value EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& k : keys) {
        if (k.time <= t) {
            if (!before || k.time >= before->time) before = &k;
        } else if (!after || k.time < after->time) {
            after = &k;
        }
    }
    if (!before && !after) return fallback;
    if (!before) return get(*after);
    if (!after || mode == GradientMode::Fixed) return get(*before);
    const float span = after->time - before->time;
    const float f = span > 0 ? (t - before->time) / span : 0;
    return get(*before) + (get(*after) - get(*before)) * f;
}

}  // namespace

Color Gradient::Evaluate(float t) const {
    const Vec3 rgb = EvaluateKeys(colorKeys, t, mode, Vec3(1), [](const GradientColorKey& k) {
        return Vec3(k.color.r, k.color.g, k.color.b);
    });
    const float alpha = EvaluateKeys(alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.x, rgb.y, rgb.z, alpha};
}

void Gradient::Reflect(Reflector& r) {
    r.Field("colorKeys", colorKeys);
    r.Field("alphaKeys", alphaKeys);
    r.Field("mode", mode);
}

}  // namespace evo
