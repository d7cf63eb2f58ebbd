/*
 * Joins one attempt's fields into a line, two spaces between them.
 */
#include "app/bot/level_report.h"

#include <sstream>

namespace evo {

std::string LevelLine(const LevelRecord& r) {
    std::ostringstream line;
    line << "level " << r.level << "  map " << r.map << "  hero " << EnumName(r.hero) << "  arena ";
    // The flag decides, since 0 can be a real arena level.
    if (r.reachedArena) line << r.arenaLevel;
    else line << "none";
    line << "  boss " << r.bossLevel << "  " << (r.won ? "won" : "lost") << "  gems " << r.gems << "  frames "
         << r.frames << "  ads " << r.ads;
    return line.str();
}

}  // namespace evo
