#pragma once
// Options: the command line of evorun, parsed with errors that name the option.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/bot/bot_skill.h"

namespace evo {

struct Options {
    bool headless = false;
    std::optional<long> frames;          // quit after this many frames
    std::uint64_t seed = 1;              // the game's random generator
    std::string dataDir;                 // empty: the XDG data directory
    std::string contentDir = "content";  // the content root
    int width = 540, height = 1170;      // window size in pixels
    int fpsCap = 0;                      // 0: vsync only
    std::string screenshot;              // write a PNG and quit
    bool autoplay = false;
    int levels = 0;                      // autoplay: levels to finish (0: forever)
    BotSkill skill = BotSkill::Good;
    bool realtime = false;               // headless: pace frames in real time
    bool checkContent = false;
    bool verbose = false;                // trace lines on the terminal too
    bool web = false;
    std::vector<std::pair<std::string, std::string>> settings;  // --set NAME=VALUE
    bool help = false;
};

// Parses argv (without the program name); throws std::invalid_argument naming the bad option.
Options ParseOptions(const std::vector<std::string>& args);
// The usage text printed by --help.
const char* UsageText();

}  // namespace evo
