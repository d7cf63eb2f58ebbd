/*
 * Joins two random_device draws, one shifted high, into a 64-bit seed.
 */
#include "engine/platform/system_entropy.h"

#include <random>

namespace evo {

std::uint64_t SystemEntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace evo
