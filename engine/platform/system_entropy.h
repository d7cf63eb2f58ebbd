#pragma once
// SystemEntropySeed: a seed from the system's entropy, for ids that must differ
// between devices (gameplay randomness is seeded from --seed instead).

#include <cstdint>

namespace evo {

// 64 unpredictable bits.
std::uint64_t SystemEntropySeed();

}  // namespace evo
