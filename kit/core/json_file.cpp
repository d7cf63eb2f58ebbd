#include "kit/core/json_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/errors.h"

namespace evo {

nlohmann::json ReadJsonObjectFile(const std::string& path, const std::string& expected) {
    std::ifstream in(path);
    if (!in) throw ContentError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(path + ": not valid JSON (" + e.what() + ")");
    }
    if (!document.is_object()) throw ContentError(path + ": expected an object of " + expected);
    return document;
}

}  // namespace evo
