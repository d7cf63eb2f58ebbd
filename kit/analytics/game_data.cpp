/*
 * Turns one run into a JSON object whose keys follow the assignment order below.
 */
#include "kit/analytics/game_data.h"

namespace evo {

nlohmann::ordered_json ToJson(const GameData& game) {
    nlohmann::ordered_json j;
    j["level"] = game.level;
    j["score"] = game.score;
    j["status"] = game.status;
    j["playtime"] = game.playtime;
    return j;
}

}  // namespace evo
