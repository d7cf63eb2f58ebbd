#pragma once
// Number formatting helpers.

#include <string>

namespace evo::QzFloatExtensions {

// Whole seconds as "mm:ss"; minutes are not capped (6000 s gives "100:00").
std::string ToStringTime(float seconds);

}  // namespace evo::QzFloatExtensions
