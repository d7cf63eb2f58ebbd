// The quick parser of content files against nlohmann's: what it takes, it reads
// to the same value, member order and number kinds included; what it refuses
// is left to the full parser, which either explains the fault or (for the rare
// forms it leaves alone) reads it.

#include "engine/content/well_formed_json.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace evo {
namespace {

// Equal values of equal kinds all the way down (nlohmann's == takes 1 and 1.0 as equal).
bool Same(const Json& a, const Json& b) {
    // Kinds are compared first, so an unsigned 7 and a double 7.0 already differ here, before any
    // value is looked at.
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        // Both objects are walked in step, so the same members in another order count as
        // different. The size check above keeps y from running past its end.
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (x.key() != y.key() || !Same(*x, *y)) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!Same(a[i], b[i])) return false;
        }
        return true;
    }
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        // Comparing the bytes tells -0.0 from 0.0, which == would take as equal; the short
        // decimals case contains a -0.0.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    // Null, booleans, strings and whole numbers arrive here with their kinds already matched, so
    // plain equality is exact.
    return a == b;
}

std::optional<Json> Full(const std::string& text) {
    // With exceptions off, a syntax error comes back as a discarded value, which is turned into an
    // empty optional below. Comments are skipped because content files may hold them.
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

TEST(WellFormedJson, ReadsWhatTheFullParserReadsOrLeavesItToIt) {
    // Reads means the quick parser must return a value equal to the full parser's. LeavesIt only
    // means that it returns nothing; what the full parser makes of such text is not checked here.
    enum Quick { Reads, LeavesIt };
    struct Case {
        const char* what;
        std::string text;
        Quick quick;
    };
    // Exactly kMaxJsonDepth arrays inside one another. The case past the limit wraps this in one
    // more pair of brackets, so the two cases sit on either side of the boundary.
    const std::string deep = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    // The NUL case passes its length, 7, because a string built from the bare literal would end at
    // the NUL and hold only the two braces. The UTF-8 cases spell out their bytes so that
    // malformed sequences can be written too.
    const Case cases[] = {
        {"members keep their order", R"({"z": 1, "a": {"m": [], "b": {}}, "k": null, "s": "text"})", Reads},
        {"comments and a byte-order mark", "\xEF\xBB\xBF// lead\n{ /* a */ \"a\" /**/ : // b\r [1, /***/ 2] }\n// end", Reads},
        {"literals", "[true, false, null]", Reads},
        {"whole numbers: unsigned, and signed when negative", "[0, -0, 7, -7, 18446744073709551615, -9223372036854775808]", Reads},
        {"whole numbers past 64 bits are doubles", "[18446744073709551616, -9223372036854775809]", Reads},
        {"short decimals", "[0.35, -1.5, 12345.678901234, 0.1, 3.0, -0.0, 100000000000000.5]", Reads},
        {"long decimals and exponents", "[0.30000000000000004, 1e22, 1E-7, 2.5e+3, 123456789012345678901234567890.5]", Reads},
        {"escapes", R"(["\" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u20ac\ud83d\ude00", "\u0000"])", Reads},
        {"well-formed UTF-8", "[\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xED\x9F\xBF \xF4\x8F\xBF\xBF\"]", Reads},
        {"a bare value at the top", " 42 ", Reads},
        {"nesting up to the limit", deep, Reads},
        {"nesting past the limit", "[" + deep + "]", LeavesIt},
        {"a repeated key", R"({"a": 1, "b": 2, "a": 3})", LeavesIt},
        {"a NUL byte after the document", std::string("{}\0junk", 7), LeavesIt},
        {"a number past the double range", "[1e400]", LeavesIt},
        {"a tiny number strtod rounds to zero", "[1e-400]", Reads},
        {"a trailing comma", "[1, 2,]", LeavesIt},
        {"a leading zero", "[01]", LeavesIt},
        {"a bare minus, a bare point, a bare exponent", "[-]", LeavesIt},
        {"a fraction without digits", "[1.]", LeavesIt},
        {"an exponent without digits", "[1e+]", LeavesIt},
        {"a plus sign", "[+1]", LeavesIt},
        {"a comment that never closes", "[1] /* open", LeavesIt},
        {"a lone slash", "[1] /", LeavesIt},
        {"a control character in a string", "[\"a\tb\"]", LeavesIt},
        {"an unknown escape", R"(["\x41"])", LeavesIt},
        {"a lone low surrogate", R"(["\udc00"])", LeavesIt},
        {"a high surrogate without its pair", R"(["\ud83d x"])", LeavesIt},
        {"an overlong encoding", "[\"\xC0\xAF\"]", LeavesIt},
        {"an encoded surrogate", "[\"\xED\xA0\x80\"]", LeavesIt},
        {"past U+10FFFF", "[\"\xF4\x90\x80\x80\"]", LeavesIt},
        {"a cut sequence", "[\"\xE2\x82\"]", LeavesIt},
        {"an unclosed string", "[\"abc", LeavesIt},
        {"a misspelt literal", "[tru]", LeavesIt},
        {"something after the document", "{} {}", LeavesIt},
        {"nothing at all", " // only a comment\n", LeavesIt},
        {"a missing colon", R"({"a" 1})", LeavesIt},
        {"a key that is no string", "{a: 1}", LeavesIt},
    };
    for (const Case& c : cases) {
        // Adds the case's description to a failure, since all cases share the same few checks.
        SCOPED_TRACE(c.what);
        const std::optional<Json> quick = ParseWellFormedJson(c.text);
        EXPECT_EQ(quick.has_value(), c.quick == Reads);
        if (!quick) continue;
        const std::optional<Json> full = Full(c.text);
        // An assertion rather than an expectation: it leaves the test before the empty result
        // would be dereferenced on the next line.
        ASSERT_TRUE(full.has_value()) << "the quick parser read what the full one refuses";
        EXPECT_TRUE(Same(*quick, *full)) << quick->dump() << "\nvs\n" << full->dump();
    }
}

TEST(WellFormedJson, EveryShortDecimalRoundsAsStrtodDoes) {
    // The division shortcut against the full parser on many digit patterns.
    std::string text = "[";
    // Steps through number patterns without randomness, so a failure repeats. For i = 1 the text
    // is 7919.104729, for i = 3 it is -23757.314187, and i = 0 gives -0.0. The whole part has at
    // most five digits and the fraction at most ten (2094475271 at the last step), so the digits
    // together stay within what a double holds exactly.
    for (int i = 0; i < 20000; ++i) {
        const long long whole = (i * 7919LL) % 100000;
        const long long fraction = (i * 104729LL) % 10000000000LL;
        // The comma goes before every element but the first, as a trailing one would make the
        // quick parser leave the whole text.
        if (i > 0) text += ",";
        text += (i % 3 == 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(fraction);
    }
    text += "]";
    const std::optional<Json> quick = ParseWellFormedJson(text);
    ASSERT_TRUE(quick.has_value());
    EXPECT_TRUE(Same(*quick, *Full(text)));
}

// Stricter than loading needs: a file which only the full parser can read fails here, so shipped
// content keeps to the forms the quick parser takes.
TEST(WellFormedJson, ReadsEveryShippedFileAsTheFullParserDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(EVO_SOURCE_DIR "/content")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        // Binary mode hands the parsers the file's own bytes, with no line-end translation on
        // platforms that do it.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::optional<Json> quick = ParseWellFormedJson(text.str());
        ASSERT_TRUE(quick.has_value());
        EXPECT_TRUE(Same(*quick, *Full(text.str())));
        ++files;
    }
    // Without this, a wrong or empty content folder would pass with nothing compared.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace evo
