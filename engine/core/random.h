#pragma once
// Random: a small seeded generator (xoshiro256**) with the range helpers the game
// draws with. Our own algorithm, so a seed replays the same run on every
// platform and standard library.

#include <cstdint>

namespace evo {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    // Restarts the sequence from `seed`.
    void Seed(std::uint64_t seed);
    // The next raw 64 bits.
    std::uint64_t NextU64();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    float Value();

private:
    std::uint64_t state_[4];
};

// The game's one generator, seeded at start-up (`--seed`).
Random& GameRandom();

}  // namespace evo
