/*
 * Drives the JSON field reader over a reflected Probe with two tables, one of inputs it accepts
 * and one of inputs it refuses, and then sends a whole template through a dump and back. Each
 * accepted row carries its own check, while each refused row lists the field path and wording that
 * the ContentError must contain. These rows need no scene, as ReadJson works on a plain Probe. The
 * round trip writes a temporary content root, loads the dump from it and compares the second dump
 * with the first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/content/json_reader.h"
#include "engine/content/resources.h"
#include "engine/core/errors.h"
#include "tests/engine/content/test_components.h"

namespace evo::content_test {
namespace {

using ::testing::HasSubstr;

// One accepted input: the JSON object to read and the check to run on the Probe afterwards.
struct FieldCase {
    const char* json;
    std::function<void(const Probe&)> check;
};

// GoogleTest finds this overload by argument type and prints the JSON of a failing row instead of
// the raw bytes of the struct.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.json; }

// For unit quaternions the dot product is the cosine of half the angle between them, so 1 - 1e-5
// accepts about half a degree. The absolute value makes q and -q count as equal.
bool Near(const Quat& a, const Quat& b) { return glm::abs(glm::dot(a, b)) > 1 - 1e-5f; }

// The rows also record the accepted spellings. A whole number written as 4.0 fits an integer.
// Three numbers for turn are Euler degrees; four are x, y, z, w, so [0, 0, 0, 2] is compared with
// Quat(1, 0, 0, 0), whose constructor takes w first. A colour of three numbers gets alpha 1, and
// in hex the last pair is alpha: 80 is 128, giving 128 / 255.
const FieldCase kReadable[] = {
    {R"({"flag": true})", [](const Probe& p) { EXPECT_TRUE(p.flag); }},
    {R"({"count": -3})", [](const Probe& p) { EXPECT_EQ(p.count, -3); }},
    {R"({"count": 4.0})", [](const Probe& p) { EXPECT_EQ(p.count, 4); }},
    {R"({"speed": 1.5})", [](const Probe& p) { EXPECT_EQ(p.speed, 1.5f); }},
    {R"({"speed": 2})", [](const Probe& p) { EXPECT_EQ(p.speed, 2.0f); }},
    {R"({"label": "hi"})", [](const Probe& p) { EXPECT_EQ(p.label, "hi"); }},
    {R"({"size": [1, 2]})", [](const Probe& p) { EXPECT_EQ(p.size, Vec2(1, 2)); }},
    {R"({"offset": [1, 2, 3]})", [](const Probe& p) { EXPECT_EQ(p.offset, Vec3(1, 2, 3)); }},
    {R"({"weights": [1, 2, 3, 4]})", [](const Probe& p) { EXPECT_EQ(p.weights, Vec4(1, 2, 3, 4)); }},
    {R"({"turn": [0, 90, 0]})", [](const Probe& p) { EXPECT_TRUE(Near(p.turn, EulerToQuat({0, 90, 0}))); }},
    {R"({"turn": [0, 0, 0, 2]})", [](const Probe& p) { EXPECT_TRUE(Near(p.turn, Quat(1, 0, 0, 0))); }},
    {R"({"turn": [0, 0.7071068, 0, 0.7071068]})", [](const Probe& p) { EXPECT_TRUE(Near(p.turn, EulerToQuat({0, 90, 0}))); }},
    {R"({"tint": [1, 0, 0]})", [](const Probe& p) { EXPECT_EQ(p.tint, (Color{1, 0, 0, 1})); }},
    {R"({"tint": [0, 0, 1, 0.5]})", [](const Probe& p) { EXPECT_EQ(p.tint, (Color{0, 0, 1, 0.5f})); }},
    {R"({"tint": "#00ff0080"})", [](const Probe& p) { EXPECT_EQ(p.tint, (Color{0, 1, 0, 128 / 255.0f})); }},
    {R"({"shade": "Blue"})", [](const Probe& p) { EXPECT_EQ(p.shade, Shade::Blue); }},
    {R"({"values": [3, 1, 2]})", [](const Probe& p) { EXPECT_THAT(p.values, ::testing::ElementsAre(3, 1, 2)); }},
    {R"({"shades": ["Green", "Red"]})",
     [](const Probe& p) { EXPECT_THAT(p.shades, ::testing::ElementsAre(Shade::Green, Shade::Red)); }},
    {R"({"switches": [true, false]})", [](const Probe& p) { EXPECT_THAT(p.switches, ::testing::ElementsAre(true, false)); }},
    {R"({"bursts": [{"time": 1, "count": 2}, {}]})",
     [](const Probe& p) {
         // Stops this check when the size is wrong, since the lines below index both elements.
         ASSERT_EQ(p.bursts.size(), 2u);
         EXPECT_EQ(p.bursts[0].count, 2);
         // The second element was written as {}, so its time keeps the default of 0.
         EXPECT_EQ(p.bursts[1].time, 0);
     }},
    {R"({"main": {"count": 4}})", [](const Probe& p) { EXPECT_EQ(p.main.count, 4); }},
    {R"({"enabled": false})", [](const Probe& p) { EXPECT_FALSE(p.Enabled()); }},
    {R"({"target": null})", [](const Probe& p) { EXPECT_EQ(p.target, nullptr); }},
    {R"({})", [](const Probe& p) { EXPECT_EQ(p.label, "kept"); }},
};

class ReadableField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadableField, ReadsIntoTheFieldAndKeepsTheOthers) {
    Probe probe;
    // A marker value set before reading; it shows whether fields absent from the JSON are left
    // alone.
    probe.label = "kept";
    ReadJson(Json::parse(GetParam().json), probe, "Test.json");
    GetParam().check(probe);
    // Rows that write label themselves are exempt. The search runs over the raw JSON text, so a
    // new row with "label" anywhere in it also skips this check.
    if (std::string_view(GetParam().json).find("label") == std::string_view::npos) {
        EXPECT_EQ(probe.label, "kept");
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ReadableField, ::testing::ValuesIn(kReadable));

// One refused input, with the path of the faulty field and a fragment of the expected explanation.
struct BadField {
    const char* json;
    const char* field;
    const char* problem;
};

void PrintTo(const BadField& c, std::ostream* os) { *os << c.json; }

// Values are not converted between kinds, so 1 is no bool and 2 is no enum name. 9999999999 is
// refused because it exceeds the 32-bit maximum of 2147483647. Paths name the innermost fault,
// using brackets for elements and dots for members, as in bursts[0].size. An asset reference such
// as text is refused by this way of reading.
const BadField kUnreadable[] = {
    {R"({"flag": 1})", "flag", "expected true or false"},
    {R"({"count": 2.5})", "count", "expected an integer"},
    {R"({"count": 9999999999})", "count", "expected an integer"},
    {R"({"label": 3})", "label", "expected a string"},
    {R"({"size": [1]})", "size", "array of 2 numbers"},
    {R"({"offset": [1, "2", 3]})", "offset", "array of 3 numbers"},
    {R"({"turn": [0, 0, 0, 0]})", "turn", "length zero"},
    {R"({"turn": [0, 0]})", "turn", "Euler degrees"},
    {R"({"tint": "#GG0000"})", "tint", "#RRGGBB"},
    {R"({"tint": [1, 0]})", "tint", "expected a colour"},
    {R"({"shade": 2})", "shade", "expected one of Red, Green, Blue"},
    {R"({"values": 3})", "values", "expected an array"},
    {R"({"values": [1, "x"]})", "values[1]", "expected an integer"},
    {R"({"main": []})", "main", "expected an object"},
    {R"({"main": {"nope": 1}})", "main.nope", "unknown field"},
    {R"({"bursts": [{"count": 1, "size": 2}]})", "bursts[0].size", "unknown field"},
    {R"({"text": "Texts/Hello"})", "text", "references cannot be read here"},
};

class UnreadableField : public ::testing::TestWithParam<BadField> {};

TEST_P(UnreadableField, ErrorNamesTheFileAndFieldPath) {
    Probe probe;
    try {
        ReadJson(Json::parse(GetParam().json), probe, "Test.json");
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Test.json"));
        // The quotes pin the whole path: an error that named just 'values' would not match
        // 'values[1]'.
        EXPECT_THAT(e.what(), HasSubstr(std::string("field '") + GetParam().field + "'"));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().problem));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, UnreadableField, ::testing::ValuesIn(kUnreadable));

TEST(ContentDump, LoadsBackIntoTheSameTree) {
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "evo_content_dump";
    // The folder name is fixed, so leftovers of an earlier run that stopped before its own cleanup
    // are removed first.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Texts");
    // The new root holds this text and the dump, nothing else. Whatever the segment took from
    // nested templates must therefore be written out in the dump itself.
    std::filesystem::copy_file(FixtureRoot() / "Texts/Hello.txt", root / "Texts/Hello.txt");

    std::string first;
    {
        ContentScene content;
        first = content.resources.Dump(*content.resources.LoadTemplate("Track/Segment"));
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the second scene reads it.
    std::ofstream(root / "Segment.json") << first;
    ContentScene reloaded(root);
    SceneObject* segment = reloaded.resources.LoadTemplate("Segment");
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(reloaded.resources.Dump(*segment), first);
    // Assets are written as content paths, while references within the tree are written as object
    // paths below the dumped root.
    EXPECT_THAT(first, HasSubstr(R"("text": "Texts/Hello")"));
    EXPECT_THAT(first, HasSubstr(R"("object": "GateA/Fx")"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace evo::content_test
