// Parsing authored JSON and answers from outside: every failure names its file
// and line, nesting past the limit is refused before any reader recurses into
// it, and a value quoted in a message is cut short.

#include "engine/content/json_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/errors.h"

namespace evo {
namespace {

using ::testing::HasSubstr;

// Builds balanced arrays: Nested(3) is [[[]]].
std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

std::string ParseError(const std::string& text) {
    try {
        ParseJsonText(text, "Maps/Map9.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    // Reached when the text parses. An empty message cannot contain the file name, so
    // NamesTheFileAndTheLine then fails.
    return {};
}

// One refused text. The name becomes part of the test's name, so it must be unique and use only
// letters and digits.
struct BadText {
    const char* name;
    std::string text;
    const char* says;  // after "Maps/Map9.json:"
};

void PrintTo(const BadText& c, std::ostream* os) { *os << c.name; }

class BadJsonText : public ::testing::TestWithParam<BadText> {};

TEST_P(BadJsonText, NamesTheFileAndTheLine) {
    // The expected fragment starts with the line number, directly after the file name and colon.
    EXPECT_THAT(ParseError(GetParam().text), HasSubstr(std::string("Maps/Map9.json:") + GetParam().says));
    // The same text given as an answer yields an empty optional instead of an exception.
    EXPECT_FALSE(ParseJsonAnswer(GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadJsonText,
    ::testing::Values(BadText{"NumberPastTheDoubleRange", "{\n \"a\": 1,\n \"b\": 1e400\n}", "3: malformed JSON: number overflow"},
                      BadText{"NegativeNumberPastTheRange", "[\n-1e999]", "2: malformed JSON: number overflow"},
                      BadText{"NestedPastTheLimit", "{\"a\":\n" + Nested(kMaxJsonDepth + 1) + "}",
                              "2: arrays and objects nest deeper than 128 levels"},
                      BadText{"DeepObjects", std::string(40000, '{'), "1: arrays and objects nest deeper"},
                      BadText{"Syntax", "{\n\n \"a\" 1}", "3: malformed JSON: syntax error"},
                      BadText{"LongNumberIsCut", "[1" + std::string(100000, '0') + "e400]", "1: malformed JSON: number overflow"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(JsonText, NestingUpToTheLimitAndBracketsInStringsAndCommentsParse) {
    EXPECT_NO_THROW(ParseJsonText(Nested(kMaxJsonDepth), "a.json"));
    // The string value holds 500 brackets and one escaped quote, hence the size 501 below.
    // Brackets in strings or comments must not count as nesting, and the escaped quote must not
    // end the string early.
    const std::string quoted = "{\"a\": \"" + std::string(500, '[') + "\\\"\" /* " + std::string(500, '{') + " */}\n// [[[[";
    EXPECT_EQ(ParseJsonText(quoted, "a.json")["a"].get<std::string>().size(), 501u);
    EXPECT_TRUE(ParseJsonAnswer("{\"data\": [1, 2]}").has_value());
}

TEST(JsonText, AMessageQuotesAShortExcerpt) {
    EXPECT_LT(ParseError("[1" + std::string(100000, '0') + "e400]").size(), 300u);
    Json big = Json::array();
    for (int i = 0; i < 1000000; ++i) big.push_back(0);
    const std::string excerpt = JsonExcerpt(big);
    EXPECT_LT(excerpt.size(), 200u);
    // A million zeros take 1000000 digits, 999999 commas and 2 brackets: 2000001 characters. The
    // excerpt reports that full length although it shows only a part.
    EXPECT_THAT(excerpt, HasSubstr("(2000001 characters)"));
    EXPECT_EQ(JsonExcerpt(Json::array({1, 2})), "[1,2]");
}

}  // namespace
}  // namespace evo
