/*
 * Turns text into JSON documents and describes JSON values for error messages. ParseJsonText tries
 * the quick parser first; if that declines, it scans the nesting depth and then runs nlohmann's
 * parser through PlacedDomBuilder, which either yields the document or the byte and reason for a
 * ContentError. ParseJsonAnswer reports failure as nullopt instead of throwing a ContentError.
 * LineOfOffset turns the byte offsets of both kinds of failure into lines.
 */
#include "engine/content/json_text.h"

#include <algorithm>

#include "engine/content/content_place.h"
#include "engine/content/well_formed_json.h"

namespace evo {

namespace {

constexpr std::size_t kExcerptLength = 80;

// The length quoted is that of the whole text: 200 characters become the first 80 followed by "...
// (200 characters)".
std::string Cut(std::string text) {
    if (text.size() > kExcerptLength) text = text.substr(0, kExcerptLength) + "... (" + std::to_string(text.size()) + " characters)";
    return text;
}

// nlohmann's own document builder, keeping the byte where parsing failed: a
// number past the double range is reported through the same call as a syntax
// error, but its exception carries no position of its own.
class PlacedDomBuilder {
public:
    explicit PlacedDomBuilder(Json& result) : dom_(result, /*allow_exceptions=*/false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& text) { return dom_.number_float(v, text); }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return dom_.start_object(n); }
    bool key(Json::string_t& v) { return dom_.key(v); }
    bool end_object() { return dom_.end_object(); }
    bool start_array(std::size_t n) { return dom_.start_array(n); }
    bool end_array() { return dom_.end_array(); }
    // Returning false makes sax_parse stop and return false. The message is copied because the
    // exception belongs to the parser, and the wrapped builder is not told of the error.
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) {
        byte_ = byte;
        reason_ = e.what();
        return false;
    }

    std::size_t Byte() const { return byte_; }
    // The parser's description without its "[json.exception...] ... column N: " lead.
    std::string Reason() const {
        std::string reason = reason_;
        if (const std::size_t column = reason.find("column"); column != std::string::npos) {
            if (const std::size_t colon = reason.find(": ", column); colon != std::string::npos) return reason.substr(colon + 2);
        }
        if (const std::size_t close = reason.find("] "); close != std::string::npos) return reason.substr(close + 2);
        return reason;
    }

private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::size_t byte_ = 0;
    std::string reason_;
};

}  // namespace

int LineOfOffset(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::size_t TooDeepAt(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Steps over the escaped character, so an escaped quote does not end the string
                // and brackets after it are not counted.
                if (text[i] == '\\') ++i;
            }
        } else if (c == '/' && next == '/') {
            i = text.find('\n', i);
            // Without this break, the loop's increment would wrap npos round to 0 and start the
            // scan again.
            if (i == std::string_view::npos) break;
        } else if (c == '/' && next == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string_view::npos) break;
            // Moves to the closing slash; the loop's own increment then leaves the comment.
            ++i;
        } else if (c == '[' || c == '{') {
            // With a limit of 128, the 128th open bracket passes and the 129th is returned.
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

Json ParseJsonText(std::string_view text, const std::string& file) {
    if (std::optional<Json> quick = ParseWellFormedJson(text)) return std::move(*quick);
    // Refused by the quick parser: the full one finds the fault and its line.
    if (const std::size_t deep = TooDeepAt(text); deep != std::string_view::npos) {
        ContentPlace{file, LineOfOffset(text, deep), {}, {}, {}}.Fail("arrays and objects nest deeper than " +
                                                                      std::to_string(kMaxJsonDepth) + " levels");
    }
    // Text past the depth limit has already been refused, so the parser does not build a document
    // that deep.
    Json result;
    PlacedDomBuilder builder(result);
    if (!Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, /*strict=*/true,
                         /*ignore_comments=*/true)) {
        // The parser's byte is one past the offending character.
        const std::size_t at = builder.Byte() > 0 ? builder.Byte() - 1 : 0;
        ContentPlace{file, LineOfOffset(text, at), {}, {}, {}}.Fail("malformed JSON: " + Cut(builder.Reason()));
    }
    return result;
}

std::optional<Json> ParseJsonAnswer(std::string_view text) {
    // The depth is checked before parsing, so an answer that nests too deep is never built.
    if (TooDeepAt(text) != std::string_view::npos) return std::nullopt;
    // Comments are not enabled here, so an answer that contains them is refused. With exceptions
    // off, a failed parse comes back as a discarded value.
    Json answer = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (answer.is_discarded()) return std::nullopt;
    return answer;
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

std::string JsonExcerpt(const Json& value) {
    // Bytes that are not valid UTF-8 are replaced, because dump would otherwise throw while an
    // error message is being put together.
    return Cut(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace evo
