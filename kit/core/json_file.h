#pragma once
// Reads a content JSON file (comments allowed) for the kit's configuration.

#include <string>

#include <nlohmann/json.hpp>

namespace evo {

// The parsed document of `path`; throws ContentError naming `path` when it
// cannot be read or parsed, or is not an object (`expected` says what it should hold).
nlohmann::json ReadJsonObjectFile(const std::string& path, const std::string& expected);

}  // namespace evo
