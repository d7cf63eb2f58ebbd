#pragma once
// Gradient: a colour that varies over t in 0..1, from colour keys (rgb) and alpha
// keys. Before the first key and after the last, the end key holds. Keys need
// not be sorted.

#include <vector>

#include "engine/core/color.h"
#include "engine/core/reflect.h"

namespace evo {

// A colour key; only r, g and b are used.
struct GradientColorKey {
    Color color = Color::White();
    float time = 0;
    void Reflect(Reflector& r) {
        r.Field("color", color);
        r.Field("time", time);
    }
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    void Reflect(Reflector& r) {
        r.Field("alpha", alpha);
        r.Field("time", time);
    }
};

// Blend interpolates between keys; Fixed holds each key until the next one.
enum class GradientMode { Blend, Fixed };

struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    // The colour at `t` (white where there are no colour keys, opaque where no alpha keys).
    Color Evaluate(float t) const;
    void Reflect(Reflector& r);
};

}  // namespace evo

EVO_ENUM_NAMES(evo::GradientMode, "Blend", "Fixed");
