#pragma once
// LevelPortalType: the operation of a level gate, and its label sign.

#include <string_view>

#include "engine/core/reflect.h"

namespace evo {

enum class LevelPortalType : int { Addition = 0, Subtraction = 1, Multiplication = 2, Division = 3 };

// "+", "-", "x" or "%"; empty for a value outside the four.
std::string_view LevelPortalSign(LevelPortalType type);

}  // namespace evo

EVO_ENUM_NAMES(evo::LevelPortalType, "Addition", "Subtraction", "Multiplication", "Division");
