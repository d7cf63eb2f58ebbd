/*
 * Picks the data directory from the override, then XDG_DATA_HOME, then HOME, and can create it.
 * Resolving only builds a path; PrepareDataDirectory is the step that touches the disk.
 */
#include "engine/platform/data_directory.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace evo {

namespace fs = std::filesystem;

std::string ResolveDataDirectory(std::string_view overrideDir, const Environment& environment) {
    if (!overrideDir.empty()) return std::string(overrideDir);
    // A relative or empty XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    const char* xdg = environment("XDG_DATA_HOME");
    // An XDG_DATA_HOME of "data" is relative, so it falls through to HOME.
    if (xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "evorun").string();
    const char* home = environment("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "evorun").string();
    throw std::runtime_error("no data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

std::string PrepareDataDirectory(std::string_view overrideDir, const Environment& environment) {
    const std::string dir = ResolveDataDirectory(overrideDir, environment);
    // The directory check gets its own code, so when creation reports no error but the path is no
    // directory, the message still says "not a directory".
    std::error_code error, ignored;
    fs::create_directories(dir, error);
    if (error || !fs::is_directory(dir, ignored))
        throw std::runtime_error("cannot create the data directory '" + dir + "': " +
                                 (error ? error.message() : "not a directory"));
    return dir;
}

}  // namespace evo
