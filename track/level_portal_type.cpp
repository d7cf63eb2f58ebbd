/*
 * Maps a gate's operation to the sign that starts its label.
 */
#include "track/level_portal_type.h"

namespace evo {

std::string_view LevelPortalSign(LevelPortalType type) {
    switch (type) {
        case LevelPortalType::Addition: return "+";
        case LevelPortalType::Subtraction: return "-";
        case LevelPortalType::Multiplication: return "x";
        case LevelPortalType::Division: return "%";
    }
    // Portal::SetUpLvlPortal tests for this empty result and then leaves its label alone.
    return {};
}

}  // namespace evo
