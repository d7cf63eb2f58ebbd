#pragma once
// Parsing of authored JSON: comments allowed, member order kept, and a syntax
// error reported with its file and line.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace evo {

using Json = nlohmann::ordered_json;

// Parses `text`; a syntax error throws ContentError naming `file` and the line.
Json ParseJsonText(std::string_view text, const std::string& file);
// 1-based line of the byte at `offset` in `text`.
int LineOfOffset(std::string_view text, std::size_t offset);
// "a number", "a string", ... for messages about a value of the wrong type.
std::string JsonKindName(const Json& value);

}  // namespace evo
