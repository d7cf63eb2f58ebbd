#include "kit/core/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/content/json_text.h"
#include "engine/core/errors.h"

namespace evo {

nlohmann::json ReadJsonObjectFile(const std::string& path, const std::string& expected) {
    std::ifstream in(path);
    if (!in) throw ContentError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Parsed in member order, then kept as the kit's plain document.
    const nlohmann::json document = ParseJsonText(text.str(), path);
    if (!document.is_object()) throw ContentError(path + ": expected an object of " + expected);
    return document;
}

}  // namespace evo
