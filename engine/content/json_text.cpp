#include "engine/content/json_text.h"

#include <algorithm>

#include "engine/content/content_place.h"

namespace evo {

int LineOfOffset(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

Json ParseJsonText(std::string_view text, const std::string& file) {
    try {
        return Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // The parser's byte is one past the offending character; keep its own
        // description but our line, counted on the text we gave it.
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        std::string reason = e.what();
        if (const std::size_t column = reason.find("column"); column != std::string::npos) {
            if (const std::size_t colon = reason.find(": ", column); colon != std::string::npos) {
                reason = reason.substr(colon + 2);
            }
        }
        ContentPlace place{file, LineOfOffset(text, at), {}, {}, {}};
        place.Fail("malformed JSON: " + reason);
    }
}

std::string JsonKindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        default: return "a value";
    }
}

}  // namespace evo
