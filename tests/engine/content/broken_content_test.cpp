/*
 * Loads deliberately broken content files and checks that each fails with a ContentError that says
 * where the mistake is. Every row of the table becomes a test of its own, which loads the file,
 * looks for the expected fragments in the message, ticks the scene once and then makes sure that
 * nothing of the failed load is left. The last step loads the same file again through the same
 * resources, so a partly cached result would show up as a different outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/errors.h"
#include "tests/engine/content/test_components.h"

namespace evo::content_test {
namespace {

using ::testing::HasSubstr;

// Selects the loading call that LoadError makes for the row.
enum class LoadAs { Template, Asset, Scene };

struct BrokenFile {
    const char* path;
    LoadAs loadAs;
    std::vector<const char*> fragments;  // every one must be in the message
};

// gtest finds this by argument lookup and prints the path for a failing row; otherwise it would
// fall back to dumping the struct's bytes.
void PrintTo(const BrokenFile& file, std::ostream* os) { *os << file.path; }

// The file named in a message is the one holding the mistake, not always the one loaded:
// NestedMalformed reports Malformed.json, and loading CycleA reports CycleB, whose template field
// closes the ring. To add a case, add a row with a file stem not used yet.
const BrokenFile kBrokenFiles[] = {
    {"Broken/Malformed", LoadAs::Template, {"Broken/Malformed.json:4:", "malformed JSON"}},
    {"Broken/NestedMalformed", LoadAs::Template, {"Broken/Malformed.json:4:", "malformed JSON"}},
    {"Broken/UnknownType", LoadAs::Template,
     {"Broken/UnknownType.json", "object 'UnknownType/Child'", "field 'components[0]'", "unknown component type 'Nope'"}},
    {"Broken/UnknownField", LoadAs::Template,
     {"Broken/UnknownField.json", "object 'UnknownField'", "component Probe", "field 'cuont'", "unknown field"}},
    {"Broken/WrongType", LoadAs::Template, {"component Probe", "field 'count'", "expected an integer, got a string"}},
    {"Broken/WrongNested", LoadAs::Template, {"field 'bursts[1].time'", "expected a number, got a string"}},
    {"Broken/BadEnum", LoadAs::Template, {"field 'shade'", "expected one of Red, Green, Blue"}},
    {"Broken/DanglingObject", LoadAs::Template,
     {"object 'DanglingObject'", "field 'target'", "no object 'Nowhere' in Broken/DanglingObject.json"}},
    {"Broken/MissingResource", LoadAs::Template, {"field 'text'", "no resource 'Texts/Absent'"}},
    {"Broken/WrongAssetType", LoadAs::Template, {"field 'picture'", "'Texts/Hello' is a TextAsset, not a Texture"}},
    {"Broken/WrongObjectType", LoadAs::Template, {"field 'buddy'", "'Child' is not a Probe"}},
    {"Broken/EscapingPath", LoadAs::Template, {"field 'text'", "resource path '../secret'"}},
    {"Broken/MissingTemplate", LoadAs::Template,
     {"object 'MissingTemplate/Hole'", "field 'template'", "no template 'Track/Absent'"}},
    {"Broken/CycleA", LoadAs::Template,
     {"Broken/CycleB.json", "field 'template'", "template cycle: Broken/CycleA -> Broken/CycleB -> Broken/CycleA"}},
    {"Broken/BadOverride", LoadAs::Template,
     {"Broken/BadOverride.json", "field 'overrides[0]'", "template 'Track/Gate' has no object 'Nope'"}},
    {"Broken/UnknownAsset", LoadAs::Asset, {"Broken/UnknownAsset.json", "field 'type'", "unknown asset type 'Nope'"}},
    {"Broken/AssetWrongField", LoadAs::Asset, {"asset Palette", "field 'main'", "expected a colour"}},
    {"Broken/Garbage", LoadAs::Asset, {"Broken/Garbage.png", "not a readable PNG"}},
    {"Broken/SceneFails", LoadAs::Scene,
     {"Broken/SceneFails.json", "object 'Bad'", "component Probe", "field 'speed'", "expected a number"}},
};

class BrokenContent : public ::testing::TestWithParam<BrokenFile> {
protected:
    // Returns the message, or an empty string when loading succeeds. Other exception types are not
    // caught, so they fail the test. The content is passed in so that one test can load twice into
    // the same scene.
    std::string LoadError(ContentScene& content) {
        const BrokenFile& file = GetParam();
        try {
            switch (file.loadAs) {
                case LoadAs::Template: content.resources.LoadTemplate(file.path); break;
                case LoadAs::Asset: content.resources.LoadAsset(file.path); break;
                case LoadAs::Scene: content.resources.LoadScene(file.path); break;
            }
        } catch (const ContentError& e) {
            return e.what();
        }
        return {};
    }
};

TEST_P(BrokenContent, ErrorNamesThePlaceAndLeavesNothingBehind) {
    ContentScene content;
    const std::string message = LoadError(content);
    // Ends the test here, as the checks below mean nothing after a load that worked.
    ASSERT_FALSE(message.empty()) << "loading gave no error";
    for (const char* fragment : GetParam().fragments) EXPECT_THAT(message, HasSubstr(fragment));

    // Nothing half-built ran a hook or stays: the next frame frees it, and a
    // second load fails the same way instead of finding a cached half.
    content.scene.Tick(1 / 60.f);
    // An entry here would mean that a component of the failed load had been woken.
    EXPECT_THAT(Journal(), ::testing::IsEmpty());
    const std::string name(ResourceStem(GetParam().path));
    EXPECT_EQ(content.resources.TemplatesRoot().Find(name), nullptr);
    EXPECT_EQ(content.scene.Find("Good"), nullptr);
    // Equality with the first message also rules out a second load that succeeds, since that would
    // return an empty string.
    EXPECT_EQ(LoadError(content), message);
}

// gtest allows only letters, digits and underscores in these names and needs them unique, so the
// stem is used and not the path with its slash.
INSTANTIATE_TEST_SUITE_P(Files, BrokenContent, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& file) { return std::string(ResourceStem(file.param.path)); });

}  // namespace
}  // namespace evo::content_test
