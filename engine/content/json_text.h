#pragma once
// Parsing of authored JSON: comments allowed, member order kept, and every
// failure (syntax, a number past the double range, nesting too deep) reported
// with its file and line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace evo {

using Json = nlohmann::ordered_json;

// How deep arrays and objects may nest. The deepest content file nests fourteen; the limit keeps every reader that walks a document by recursion far
// from the end of its stack.
inline constexpr int kMaxJsonDepth = 128;

// Parses `text`; any failure throws ContentError naming `file` and the line.
Json ParseJsonText(std::string_view text, const std::string& file);
// Parses an answer from outside (a server's body): nullopt for anything that
// is not JSON, or nests deeper than kMaxJsonDepth.
std::optional<Json> ParseJsonAnswer(std::string_view text);
// The byte offset of the first bracket that opens past kMaxJsonDepth, or npos.
// Strings and comments are skipped; malformed text is left to the parser.
std::size_t TooDeepAt(std::string_view text);
// 1-based line of the byte at `offset` in `text`.
int LineOfOffset(std::string_view text, std::size_t offset);
// "a number", "a string", ... for messages about a value of the wrong type.
std::string JsonKindName(const Json& value);
// The compact text of `value` cut to a short excerpt, for messages: a bad value
// can be megabytes long.
std::string JsonExcerpt(const Json& value);

}  // namespace evo
