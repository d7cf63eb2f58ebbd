#pragma once
// Stored values are read back from a file the player can edit: these bring a
// value read from the store into the range the game counts with, so no sum
// overflows and no setting stops the game from being played.

#include <algorithm>
#include <cmath>

namespace evo {

// The largest count or level kept: far above any real play, and far enough below
// the int range that adding a reward to it cannot overflow.
inline constexpr int kMaxStoredCount = 1'000'000'000;

// A count, level or index read from the store, within [low, kMaxStoredCount].
constexpr int StoredCount(int value, int low = 0) { return std::clamp(value, low, kMaxStoredCount); }

// A float setting read from the store within [low, high]; NaN reads as `low`.
inline float StoredInRange(float value, float low, float high) {
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

}  // namespace evo
