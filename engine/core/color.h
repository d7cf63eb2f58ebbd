/*
 * A plain value type for colours, usable in constant expressions, that defaults to opaque white
 * and never clamps its channels.
 */
#pragma once
// Colour: four floats in 0..1 (r, g, b, a).

namespace evo {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Component-wise interpolation, t unclamped.
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is scaled too: White() * 0.5f gives {0.5, 0.5, 0.5, 0.5}, so chain WithAlpha(1) to
    // keep the result opaque.
    friend constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace evo
