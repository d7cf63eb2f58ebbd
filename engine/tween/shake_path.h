#pragma once
// ShakePath: the offsets of a shake tween. The shaken value visits `vibrato`
// random points around its start, each on the far side of the previous one, and
// comes back to the start at the end. A path is fixed by its seed, so the same
// seed replays the same shake (and a looped shake repeats itself).

#include <cstdint>

#include "engine/core/math.h"

namespace evo {

struct ShakeSettings {
    // Largest distance from the start, in scene units.
    float strength = 1;
    // Number of points visited (at least one).
    int vibrato = 10;
    // Degrees a point may stray from straight across the start from the previous
    // one: 0 shakes along one line, 360 in any direction.
    float randomness = 90;
    // Rounds each offset to whole units.
    bool snapping = false;
    // The points shrink toward the end instead of all lying at full strength.
    bool fadeOut = true;
};

class ShakePath {
public:
    ShakePath() = default;
    ShakePath(const ShakeSettings& settings, std::uint64_t seed) : settings_(settings), seed_(seed) {}

    // The offset from the start at progress `t` in [0, 1]; zero at both ends.
    Vec3 Offset(float t) const;

private:
    // The i-th point visited, i in 1..vibrato; point 0 and point vibrato + 1 are the start.
    Vec3 Point(int i) const;

    ShakeSettings settings_;
    std::uint64_t seed_ = 0;
};

}  // namespace evo
