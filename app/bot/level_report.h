#pragma once
// LevelRecord: what one attempt at a level came to, and the line the bot
// prints for it:
//   level 3  map Map1  hero HeroHulk  arena 42  boss 18  won  gems 37  frames 2410  ads 1
// ("arena none" when the run ended on the track).

#include <string>

#include "core/shared_types.h"

namespace evo {

struct LevelRecord {
    int level = 0;           // the level number played
    std::string map;         // the map template's name
    HeroType hero = HeroType::HeroGhost;
    bool reachedArena = false;
    int arenaLevel = 0;      // the runner's level on entering the arena; levels can be 0 or below
    int bossLevel = 0;       // the level shown on the boss
    std::string bossName;    // the boss's name key
    bool won = false;
    int gems = 0;            // the wallet when the attempt ended
    long frames = 0;         // frames from the home screen to the result
    int ads = 0;             // full-screen ads seen since the previous attempt's result
};

// The report line of `record`, without a line break.
std::string LevelLine(const LevelRecord& record);

}  // namespace evo
