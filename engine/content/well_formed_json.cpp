/*
 * Parses a JSON text, with comments and a leading byte order mark allowed, into a Json value in
 * one pass, or gives nothing. The grammar is split into Parser methods that start at p_, move it
 * past what they accept and return false on a mismatch; Value picks the method from the first
 * character, and Object and Array come back to Value through Items. An empty result does not prove
 * the text is bad JSON: a repeated key, a number too long for the strtod buffer or a locale with
 * another decimal point can also cause it.
 */
#include "engine/content/well_formed_json.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace evo {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether `b` continues a UTF-8 sequence within [low, high].
bool InRange(unsigned char b, unsigned char low, unsigned char high) { return b >= low && b <= high; }

// Works on the caller's characters without copying them, so the text must outlive the parser. One
// parser reads one text: after a failure p_ and the stacks stay where they stopped, and parsing
// cannot be resumed.
class Parser {
public:
    explicit Parser(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool Document(Json& out) {
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        // Exactly one value may stand in the text: empty input fails in Value, and anything but
        // whitespace and comments after the value leaves p_ short of end_.
        return Space() && Value(out, 0) && Space() && p_ == end_;
    }

private:
    // Skips whitespace and comments; false for a comment that never closes.
    bool Space() {
        while (p_ < end_) {
            const char c = *p_;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++p_;
            } else if (c == '/' && end_ - p_ >= 2 && p_[1] == '/') {
                // Stops at the line break, which the next pass skips as whitespace; a comment
                // ended by the end of the text is fine too.
                p_ += 2;
                while (p_ < end_ && *p_ != '\n' && *p_ != '\r') ++p_;
            } else if (c == '/' && end_ - p_ >= 2 && p_[1] == '*') {
                const std::string_view rest(p_ + 2, static_cast<std::size_t>(end_ - p_ - 2));
                const std::size_t close = rest.find("*/");
                if (close == std::string_view::npos) return false;
                p_ += 2 + close + 2;
            } else {
                break;
            }
        }
        return true;
    }

    // Moves on only when `c` is next, so a failed Take can be used to test for an optional
    // character, as Number does for its sign, point and exponent sign.
    bool Take(char c) {
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }

    // `depth` counts the containers already open around this value. The limit bounds the
    // recursion, and so the call stack, for deeply nested input: at most kMaxJsonDepth brackets
    // can be open at once.
    bool Value(Json& out, int depth) {
        if (p_ == end_) return false;
        switch (*p_) {
            case '{': return depth < kMaxJsonDepth && Object(out, depth + 1);
            case '[': return depth < kMaxJsonDepth && Array(out, depth + 1);
            case '"': {
                ++p_;
                std::string text;
                if (!String(text)) return false;
                out = std::move(text);
                return true;
            }
            case 't': return Literal("true", Json(true), out);
            case 'f': return Literal("false", Json(false), out);
            case 'n': return Literal("null", Json(nullptr), out);
            default: return Number(out);
        }
    }

    bool Literal(std::string_view word, Json value, Json& out) {
        // The length is compared first, so the view never reaches past end_. Letters after the
        // word, as in "trueish", are left for the caller, which finds no comma, bracket or end
        // there and fails.
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
        p_ += word.size();
        out = std::move(value);
        return true;
    }

    // After an opening bracket: `item` for each comma-separated item, up to `close`.
    template <class Item>
    bool Items(char close, const Item& item) {
        ++p_;
        if (!Space()) return false;
        // An empty container ends here. After a comma the loop demands another item, so "[1,]"
        // fails when Value meets the bracket.
        if (Take(close)) return true;
        do {
            if (!Space() || !item() || !Space()) return false;
        } while (Take(','));
        return Take(close);
    }

    // Members are gathered on a stack shared by every open object, then moved
    // into an object made to their number, so none is grown member by member.
    bool Object(Json& out, int depth) {
        const std::size_t first = members_.size();
        const auto member = [&] {
            // Key and value stay local until the value is complete: a nested object uses members_
            // meanwhile and must find its own members on top. In {"a":1,"b":{"c":2}} the inner
            // object starts at index 1, takes "c" off again, and only then is "b" pushed at index
            // 1.
            std::string key;
            Json value;
            if (!Take('"') || !String(key) || !Space() || !Take(':') || !Space() || !Value(value, depth)) return false;
            members_.emplace_back(std::move(key), std::move(value));
            return true;
        };
        // The key check has to come before the members are moved out: emplace_back below appends
        // without looking for an equal key, and the check reads the keys in members_.
        if (!Items('}', member) || HasRepeatedKey(first)) return false;
        out = Json::object();
        auto& object = out.get_ref<Json::object_t&>();
        object.reserve(members_.size() - first);
        for (std::size_t i = first; i < members_.size(); ++i) {
            object.emplace_back(std::move(members_[i].first), std::move(members_[i].second));
        }
        members_.resize(first);
        return true;
    }

    // A repeated key keeps its first place and its last value: rare enough to leave to the full parser.
    bool HasRepeatedKey(std::size_t first) {
        const std::size_t count = members_.size() - first;
        if (count < 2) return false;
        // One scratch list serves all objects, since the check runs only after an object's nested
        // values are finished. The views point into members_, which must not change until the
        // search is done.
        keys_.clear();
        for (std::size_t i = first; i < members_.size(); ++i) keys_.push_back(members_[i].first);
        std::sort(keys_.begin(), keys_.end());
        return std::adjacent_find(keys_.begin(), keys_.end()) != keys_.end();
    }

    bool Array(Json& out, int depth) {
        const std::size_t first = elements_.size();
        const auto element = [&] {
            // Parsed into a local, not into a slot of elements_: a nested array pushes onto the
            // same vector, which could move its storage and leave a reference to the slot
            // dangling.
            Json value;
            if (!Value(value, depth)) return false;
            elements_.push_back(std::move(value));
            return true;
        };
        if (!Items(']', element)) return false;
        out = Json::array();
        auto& array = out.get_ref<Json::array_t&>();
        array.reserve(elements_.size() - first);
        std::move(elements_.begin() + static_cast<std::ptrdiff_t>(first), elements_.end(), std::back_inserter(array));
        elements_.resize(first);
        return true;
    }

    // After the opening quote: plain runs are copied whole, and every byte past
    // ASCII must be well-formed UTF-8, as the full parser demands.
    bool String(std::string& out) {
        // `run` marks the first byte not yet copied to `out`. For a\nb written with an escape, "a"
        // is appended at the backslash, Escape adds the line break, and a new run starts at "b".
        const char* run = p_;
        while (p_ < end_) {
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                out.append(run, p_);
                ++p_;
                return true;
            }
            if (c == '\\') {
                out.append(run, p_);
                ++p_;
                if (!Escape(out)) return false;
                run = p_;
            } else if (c < 0x20) {
                // Raw control characters, line breaks included, must be written as escapes in a
                // JSON string.
                return false;
            } else if (c < 0x80) {
                ++p_;
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
        return false;
    }

    // Checks one multi-byte character and steps over it; the bytes reach the output later as part
    // of String's run. Leads 0xC0 and 0xC1 are refused because they could only spell ASCII in two
    // bytes.
    bool Utf8Sequence() {
        const auto at = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const std::ptrdiff_t left = end_ - p_;
        const unsigned char lead = at(0);
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // The narrowed second byte shuts out overlong forms after 0xE0 and 0xF0, the
            // surrogates U+D800 to U+DFFF after 0xED, and values above U+10FFFF after 0xF4.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (left < length || !InRange(at(1), low, high)) return false;
        for (int i = 2; i < length; ++i) {
            if (!InRange(at(i), 0x80, 0xBF)) return false;
        }
        p_ += length;
        return true;
    }

    bool Escape(std::string& out) {
        if (p_ == end_) return false;
        const char c = *p_++;
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': return CodePoint(out);
            default: return false;
        }
    }

    bool Hex4(std::uint32_t& value) {
        if (end_ - p_ < 4) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            const int digit = IsDigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (digit < 0) return false;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // After "\u": one code point, a surrogate pair written as two escapes.
    bool CodePoint(std::string& out) {
        std::uint32_t code = 0;
        // A low surrogate cannot come first; a high one must be followed at once by an escaped low
        // one.
        if (!Hex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        const auto put = [&](std::uint32_t byte) { out += static_cast<char>(byte); };
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | (code >> 6));
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // Four bits, then six and six: U+20AC becomes E2 82 AC.
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        }
        return true;
    }

    // JSON's number grammar. Whole numbers are integers (unsigned unless
    // negative) while they fit; everything else is a double, rounded as strtod does.
    bool Number(Json& out) {
        const char* start = p_;
        const bool negative = Take('-');
        const char* digits = p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        // No leading zeros: "01" is a 0 followed by a stray 1.
        if (*p_++ != '0') {
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        const char* integerEnd = p_;
        // fractionEnd equal to integerEnd means there is no fraction, here and in Decimal.
        const char* fractionEnd = p_;
        if (Take('.')) {
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
            fractionEnd = p_;
        }
        bool exponent = false;
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            exponent = true;
            ++p_;
            if (!Take('+')) Take('-');
            if (p_ == end_ || !IsDigit(*p_)) return false;
            while (p_ < end_ && IsDigit(*p_)) ++p_;
        }
        // A whole number too large for 64 bits is not an error; it goes on to Decimal and becomes
        // a double. "1.0" and "1e2" are doubles even though their values are whole.
        if (fractionEnd == integerEnd && !exponent && Integer(digits, integerEnd, negative, out)) return true;
        double value = 0;
        // An exponent too large for a double, as in "1e999", makes strtod return infinity, which
        // is refused.
        if (!Decimal(start, integerEnd, fractionEnd, negative, exponent, value) || !std::isfinite(value)) return false;
        out = value;
        return true;
    }

    static bool Integer(const char* digits, const char* end, bool negative, Json& out) {
        std::uint64_t magnitude = 0;
        for (const char* d = digits; d < end; ++d) {
            const auto digit = static_cast<std::uint64_t>(*d - '0');
            // Tests for overflow before multiplying: with 1844674407370955161 read so far, a 5
            // still fits and gives UINT64_MAX, while a 6 does not.
            if (magnitude > (UINT64_MAX - digit) / 10) return false;
            magnitude = magnitude * 10 + digit;
        }
        if (!negative) {
            out = magnitude;
        } else if (magnitude <= std::uint64_t{1} << 63) {
            // Unsigned subtraction wraps, so even 2^63 is negated without signed overflow and
            // gives the smallest int64. "-0" becomes the integer 0.
            out = static_cast<std::int64_t>(0 - magnitude);
        } else {
            return false;
        }
        return true;
    }

    // Most content numbers are short decimals ("0.35"): digits that make an
    // integer below 2^53 over a power of ten up to 10^22 are both exact
    // doubles, so one division rounds them correctly. The rest go to strtod.
    bool Decimal(const char* start, const char* integerEnd, const char* fractionEnd, bool negative, bool exponent,
                 double& value) const {
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const char* digits = start + (negative ? 1 : 0);
        // Counts digits without the point: "0.35" has 1 + 2 = 3, giving mantissa 35, scale 2 and
        // 35 / 100. With at most 15 digits, one of them before the point, the mantissa stays below
        // 10^15 and the scale at 14 or less, inside kPowers.
        const std::ptrdiff_t count = (integerEnd - digits) + (fractionEnd == integerEnd ? 0 : fractionEnd - integerEnd - 1);
        if (!exponent && count <= 15) {
            std::uint64_t mantissa = 0;
            for (const char* d = digits; d < fractionEnd; ++d) {
                if (*d != '.') mantissa = mantissa * 10 + static_cast<std::uint64_t>(*d - '0');
            }
            const std::ptrdiff_t scale = fractionEnd == integerEnd ? 0 : fractionEnd - integerEnd - 1;
            value = static_cast<double>(mantissa) / kPowers[scale];
            // Negating the double, not the mantissa, keeps the sign of "-0.0".
            if (negative) value = -value;
            return true;
        }
        return Strtod(start, value);
    }

    // strtod on a terminated copy of the number, which ends at p_; in the C
    // locale only (another one reads a different decimal point).
    bool Strtod(const char* start, double& value) const {
        const auto length = static_cast<std::size_t>(p_ - start);
        char copy[64];
        // One byte of the buffer is kept for the terminator, so 63 characters is the longest
        // number taken. A false here fails the whole parse.
        if (length >= sizeof copy || std::localeconv()->decimal_point[0] != '.') return false;
        std::memcpy(copy, start, length);
        copy[length] = '\0';
        char* stop = nullptr;
        value = std::strtod(copy, &stop);
        // Accepts the value only if strtod used every character that Number did.
        return stop == copy + length;
    }

    const char* p_;
    const char* end_;
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> elements_;
    std::vector<std::string_view> keys_;
};

}  // namespace

std::optional<Json> ParseWellFormedJson(std::string_view text) {
    // Strings and the grammar outside comments refuse a NUL anyway; this also refuses one inside a
    // comment, which Space would skip.
    if (text.find('\0') != std::string_view::npos) return std::nullopt;
    Json result;
    Parser parser(text);
    if (!parser.Document(result)) return std::nullopt;
    return result;
}

}  // namespace evo
