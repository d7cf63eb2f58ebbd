/*
 * Draws 128 random bits, overwrites the six that mark a version-4 GUID and prints the bytes as
 * hex, so 122 bits stay random.
 */
#include "kit/analytics/guid.h"

#include <array>
#include <cstdint>

#include "engine/core/random.h"

namespace evo {

std::string NewGuid(Random& random) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        std::uint64_t bits = random.NextU64();
        for (std::size_t k = 0; k < 8; ++k, bits >>= 8) bytes[i + k] = static_cast<std::uint8_t>(bits);
    }
    // Keeps the low four bits: 0xE7 becomes 0x47, so the third group starts with 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits: 0xE7 becomes 0xA7, so the fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0x0F]);
    }
    return out;
}

}  // namespace evo
