#pragma once
// ParseWellFormedJson: the quick way through authored JSON. Loading content is
// mostly parsing, and a general parser spends most of it on bookkeeping a
// well-formed file never needs (a line count, a character at a time, objects
// grown one member at a time). This one reads straight from the text and gives
// up on anything unusual, for nlohmann's parser to explain (json_text.h).

#include <optional>
#include <string_view>

#include "engine/content/json_text.h"

namespace evo {

// The value nlohmann's parser gives for `text` (strict JSON with // and /* */
// comments, a leading byte-order mark allowed), or nothing when `text` is not
// well formed, nests deeper than kMaxJsonDepth, holds a number past the double
// range, a NUL byte or a repeated key: the cases that take the full parser.
std::optional<Json> ParseWellFormedJson(std::string_view text);

}  // namespace evo
