#pragma once
// GameData: one run of the analytics session.

#include <nlohmann/json.hpp>
#include <string>

namespace evo {

struct GameData {
    int level = 0;
    float score = 0;
    // "START" at creation, then "WIN" or "LOSE".
    std::string status = "START";
    // Milliseconds of game time.
    int playtime = 0;
};

// The record as the back office reads it, members in declaration order.
nlohmann::ordered_json ToJson(const GameData& game);

}  // namespace evo
