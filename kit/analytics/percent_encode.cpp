/*
 * Escapes a string byte by byte, so a multi-byte UTF-8 character becomes several %XX groups. The
 * percent sign is escaped too, so encoding a value twice changes it.
 */
#include "kit/analytics/percent_encode.h"

namespace evo {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        // The table index c >> 4 needs an unsigned value: where char is signed, bytes from 0x80 up
        // would be negative. An '&' is 0x26 and gives %26.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace evo
