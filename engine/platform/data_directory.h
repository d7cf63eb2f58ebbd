#pragma once
// DataDirectory: where the game keeps what outlives a run on the desktop — the
// preference store, the device id and the log file.

#include <string>
#include <string_view>

#include "engine/platform/environment.h"

namespace evo {

// Name of the game's log file inside the data directory.
inline constexpr std::string_view kLogFileName = "evorun.log";

// `overrideDir` (--data-dir) when given, else $XDG_DATA_HOME/evorun, else
// $HOME/.local/share/evorun. Throws std::runtime_error when none can be named.
std::string ResolveDataDirectory(std::string_view overrideDir, const Environment& environment = ProcessEnvironment);

// Resolves the directory and creates it with its parents; throws std::runtime_error naming the path on failure.
std::string PrepareDataDirectory(std::string_view overrideDir, const Environment& environment = ProcessEnvironment);

}  // namespace evo
