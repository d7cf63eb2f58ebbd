#include "core/qz_float_extensions.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace evo::QzFloatExtensions {

namespace {
// At least two digits, the sign in front of the padding ("-05").
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", value < 0 ? -value : value);
    return text;
}
}  // namespace

std::string ToStringTime(float seconds) {
    // Converting a float outside the integer range is undefined: clamp first (NaN reads as 0).
    constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max());
    const float clamped = std::isnan(seconds) ? 0.0f : std::fmax(-kLimit, std::fmin(seconds, kLimit));
    const long long whole = static_cast<long long>(clamped);
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

}  // namespace evo::QzFloatExtensions
