// The content checker on the game's own content and on a small content tree
// broken one way at a time: each fault gives one line naming its file and field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/content_check.h"

namespace evo::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameContent = EVO_SOURCE_DIR "/content";
// A much smaller tree than the game's, and free of faults as it stands, so any problem reported on
// an edited copy comes from the edit.
constexpr const char* kFixture = EVO_TEST_DIR "/fixtures/content_check";

// Binary mode keeps line endings as they are, so the text can be searched and written back byte
// for byte. A file that can't be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of the fixture tree with the first `find` in `file` replaced by `replace`.
class BrokenTree {
public:
    // Works on a fresh copy in the temporary folder, so the fixture itself is never edited. `name`
    // keeps the folders of different cases apart. An empty `find` matches at offset 0 and, with an
    // empty `replace`, changes nothing: that is how the tests further down get an intact copy to
    // edit themselves.
    BrokenTree(const std::string& name, const std::string& file, const std::string& find, const std::string& replace)
        : root_(fs::path(::testing::TempDir()) / ("content_check_" + name)) {
        // A run that was cut short may have left this folder behind, and its extra files would
        // otherwise mix with the new copy.
        fs::remove_all(root_);
        fs::copy(kFixture, root_, fs::copy_options::recursive);
        std::string text = ReadFile(root_ / file);
        const std::size_t at = text.find(find);
        // Without this throw, a case whose text has since changed in the fixture would go on to
        // check a tree that isn't broken.
        if (at == std::string::npos) throw std::runtime_error("'" + find + "' is not in " + file);
        text.replace(at, find.size(), replace);
        std::ofstream(root_ / file, std::ios::binary | std::ios::trunc) << text;
    }
    // The folder goes with the object, so a test must be done with Root() while the tree is still
    // in scope.
    ~BrokenTree() { fs::remove_all(root_); }
    std::string Root() const { return root_.string(); }

private:
    fs::path root_;
};

// The exact comparison means a passing tree prints the closing line and nothing else, not even a
// remark that doesn't count as a problem.
TEST(ContentCheck, TheGamesContentAndTheFixturePass) {
    for (const char* root : {kGameContent, kFixture}) {
        std::ostringstream out;
        EXPECT_EQ(CheckContent(root, out), 0) << root << ":\n" << out.str();
        EXPECT_EQ(out.str(), "content check: ok\n");
    }
}

struct BrokenCase {
    const char* name;
    const char* file;
    const char* find;
    const char* replace;
    // What the one problem line must say: the file first, then the place and the fault.
    const char* line;
};

// Each edit must cause exactly one problem. In BossLevelsDoNotRise, for example, Boss2 drops from
// enemyLevel 2 to 1; the boss before it has 1 as well, and since 1 is not above 1 the line names
// the second entry, 'bosses[1]'. In NumberOutOfRange, 1e39 is still a readable double but lies
// past the largest float, about 3.4e38, so the fault is told by object and field rather than by
// line number.
const BrokenCase kBrokenCases[] = {
    {"ReferenceToNothing", "Maps/Map0.json", R"("playerStartPos": {"object": "Start"})",
     R"("playerStartPos": {"object": "Nowhere"})", "Maps/Map0.json"},
    {"MapMarkerNotSet", "Maps/Map0.json", R"("camTarget": {"object": "Cam"},)", "",
     "Maps/Map0.json: object 'Map0', component Map, field 'camTarget': not set"},
    {"ArenaWithoutItsPositions", "Maps/Map0.json", R"("flashPos": {"object": "Arena/Flash"})", R"("flashPos": null)",
     "Maps/Map0.json: object 'Map0/Arena', component FightBox, field 'flashPos': not set"},
    {"ArenaEntryUntagged", "Maps/Map0.json", R"("name": "Arena", "tag": "FightBox")", R"("name": "Arena")",
     "Maps/Map0.json: object 'Map0', field 'tag': no collider tagged \"FightBox\""},
    {"EffectKeyMissing", "Scenes/Main.json", R"("name": "GemExplosion")", R"("name": "GemExplosio")",
     "Scenes/Main.json: object 'VfxManager', component VfxManager, field 'prefabs': no record named 'GemExplosion'"},
    {"ColourKeyMissing", "Scenes/Main.json", R"("name": "ColorHeroIceGirl")", R"("name": "ColorIceGirl")",
     "Scenes/Main.json: object 'VfxManager', component VfxManager, field 'colors': no record named 'ColorHeroIceGirl'"},
    {"HeroKindWithoutFirstDifficultyMap", "Maps/Map0.json", R"(["HeroFlash", "HeroHulk"])", R"(["HeroFlash"])",
     "Scenes/Main.json: object 'FullGameController', component FullGameController, field 'availableHeros': no map "
     "of difficulty 0 lists HeroHulk"},
    {"NoFirstMap", "Scenes/Main.json", R"("firstMap": "Maps/Map0")", R"("firstMap": null)",
     "Scenes/Main.json: object 'FullGameController', component FullGameController, field 'firstMap': not set"},
    {"TooFewStageThresholds", "Scenes/Main.json", "0,\n      10,", "",
     "Scenes/Main.json: object 'FullGameController', component FullGameController, field 'levelUpPalier'"},
    {"AnimatorLacksAParameter", "Animators/Boss.json", R"(, {"name": "TakeHit", "type": "Trigger"})", "",
     "Bosses/Boss.json: object 'Boss', component Enemy, field 'animator': controller Animators/Boss has no Trigger "
     "parameter 'TakeHit'"},
    {"AnimatorParameterOfAnotherType", "Animators/Boss.json", R"({"name": "Attack", "type": "Trigger"})",
     R"({"name": "Attack", "type": "Bool"})",
     "Bosses/Boss.json: object 'Boss', component Enemy, field 'animator': controller Animators/Boss declares 'Attack' "
     "as Bool"},
    {"PortalMistagged", "Maps/Map0.json", R"("name": "Left", "tag": "Portal")", R"("name": "Left", "tag": "Portl")",
     "Maps/Map0.json: object 'Map0/Portals/Left', component Portal, field 'tag'"},
    {"TaggedGemWithoutItsScript", "Maps/Map0.json", R"([{"type": "Gem"}, )", "[",
     "Maps/Map0.json: object 'Map0/Pickups/Gem', field 'tag': tagged \"Gem\" but carries no Gem"},
    {"BossLevelsDoNotRise", "Bosses/Boss2.json", R"("enemyLevel": 2)", R"("enemyLevel": 1)",
     "Scenes/Main.json: object 'FullGameController', component FullGameController, field 'bosses[1]': Bosses/Boss2 "
     "has enemyLevel 1, not above the 1 of the boss before it"},
    {"BossKeyShared", "Bosses/Boss2.json", R"("nameIndex": "Boss2")", R"("nameIndex": "Boss1")",
     "Scenes/Main.json: object 'FullGameController', component FullGameController, field 'bosses[1]': Bosses/Boss2 "
     "has the nameIndex 'Boss1' of another boss"},
    {"BossWithoutCollectionSlot", "Scenes/Main.json", R"({"type": "Slot", "nameIndex": "Boss2"})", R"({"type": "Slot"})",
     "Scenes/Main.json: object 'FullGameController', component FullGameController, field 'bosses[1]': Bosses/Boss2: "
     "no Slot of the boss collection reads its nameIndex 'Boss2'"},
    {"BossWithoutIcon", "Bosses/Boss.json", R"("icon": "Sprites/Hero", )", "",
     "Scenes/Main.json: object 'FullGameController', component FullGameController, field 'bosses[0]': Bosses/Boss "
     "has no icon"},
    {"MalformedJson", "I18n/EN.json", R"("Hello")", R"("Hello",)", "I18n/EN.json:1: malformed JSON"},
    {"SoundClipMissing", "Scenes/Main.json", R"("winEffect": "Win")", R"("winEffect": "Wn")",
     "Scenes/Main.json: object 'GameSounds', component GameSounds, field 'winEffect': no clip 'Sounds/Effects/Wn'"},
    {"NegativeColliderSize", "Maps/Map0.json", R"({"type": "Gem"}, {"type": "BoxCollider", "isTrigger": true})",
     R"({"type": "Gem"}, {"type": "BoxCollider", "isTrigger": true, "size": [1, -1, 1]})",
     "Maps/Map0.json: object 'Map0/Pickups/Gem', component BoxCollider, field 'size[1]': -1 is a negative size"},
    {"NumberOutOfRange", "Maps/Map0.json", R"({"name": "Start"})",
     R"({"name": "Start", "transform": {"position": [0, 1e39, 0]}})",
     "Maps/Map0.json: object 'Map0/Start', component Transform, field 'position[1]': 1e+39 is out of range"},
};

class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

// Checks the count returned, the start of the output and the summary, so a fault that sets off
// further messages fails as surely as one that is missed.
TEST_P(BrokenContent, GivesOneLineNamingFileAndField) {
    const BrokenCase& c = GetParam();
    const BrokenTree tree(c.name, c.file, c.find, c.replace);
    std::ostringstream out;
    const int problems = CheckContent(tree.Root(), out);
    EXPECT_EQ(problems, 1) << out.str();
    const std::string text = out.str();
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    // `line` may therefore stop early, as ReferenceToNothing does after the file name, leaving the
    // rest of the wording free.
    EXPECT_EQ(text.rfind(c.line, 0), 0u) << "expected a line starting with: " << c.line << "\ngot:\n" << text;
    // The newline in front makes the summary a line of its own, after the problem's line.
    EXPECT_NE(text.find("\ncontent check: 1 problem\n"), std::string::npos) << text;
}

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits. It also names the temporary folder.
INSTANTIATE_TEST_SUITE_P(Table, BrokenContent, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

// Applies each (find, replace) of `edits` to `file` under `root`, once each.
void Edit(const std::string& root, const std::string& file, const std::vector<std::pair<std::string, std::string>>& edits) {
    std::string text = ReadFile(fs::path(root) / file);
    for (const auto& [find, replace] : edits) {
        // Each search runs on the text as the earlier edits left it, so their order can matter.
        // The file is written only after the last one, so a `find` that isn't there throws with
        // the file untouched.
        const std::size_t at = text.find(find);
        if (at == std::string::npos) throw std::runtime_error("'" + find + "' is not in " + file);
        text.replace(at, find.size(), replace);
    }
    std::ofstream(fs::path(root) / file, std::ios::binary | std::ios::trunc) << text;
}

TEST(ContentCheck, AMapThatFailsIsNamedWithItsCausesAndTheMapsAfterItAreStillChecked) {
    const BrokenTree tree("FailingMap", "Maps/Map0.json", "", "");
    // Map1 and Map2 are copies of the good map; Map2's start marker is gone.
    fs::copy_file(fs::path(tree.Root()) / "Maps/Map0.json", fs::path(tree.Root()) / "Maps/Map1.json");
    // Both copies must be taken before Map0 is edited below, or they would carry its faults too.
    fs::copy_file(fs::path(tree.Root()) / "Maps/Map0.json", fs::path(tree.Root()) / "Maps/Map2.json");
    // Only the object is renamed. The map's playerStartPos still asks for "Start", which now names
    // nothing.
    Edit(tree.Root(), "Maps/Map2.json", {{R"({"name": "Start"})", R"({"name": "Begin"})"}});
    // Map0 copies a prop whose own template is gone, and its start reference names nothing as well.
    std::ofstream(fs::path(tree.Root()) / "Effects/Prop.json") << R"({"name": "Prop", "template": "Effects/Gone"})";
    Edit(tree.Root(), "Maps/Map0.json",
         {{R"({"name": "Walls"})", R"({"template": "Effects/Prop", "name": "Walls"})"},
          {R"({"name": "Start"})", R"({"name": "Begin"})"}});
    std::ostringstream out;
    // One cause may be told in several lines, so the test looks for particular messages and leaves
    // the count open.
    EXPECT_GT(CheckContent(tree.Root(), out), 0);
    const std::string text = out.str();
    EXPECT_NE(text.find("Maps/Map0.json: the map fails to load: Effects/Prop.json"), std::string::npos) << text;
    // The reference is quoted as compact JSON, without the space after the colon that the map file
    // has.
    EXPECT_NE(text.find("Maps/Map0.json: object 'Map0', component Map, field 'playerStartPos': reference "
                        "{\"object\":\"Start\"} to nothing"),
              std::string::npos)
        << text;
    // The object is still called 'Map0' here because the copied file keeps its root's name; the
    // file name at the front tells the maps apart.
    EXPECT_NE(text.find("Maps/Map2.json: object 'Map0', component Map, field 'playerStartPos': reference "
                        "{\"object\":\"Start\"} to nothing"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Maps/Map1.json"), std::string::npos) << text;
    // A map that exists but fails to load must not count as a gap in the numbering, which would
    // leave Map1 and Map2 reported as never loaded.
    EXPECT_EQ(text.find("never loaded"), std::string::npos) << text;
}

TEST(ContentCheck, ANumberTooLargeToReadIsNamedInItsFile) {
    // The replacement closes the list that holds the FloatingText and opens another with "x": [0,
    // so the bracket that follows in the file still has a partner. The number is then the only
    // fault: 1e999 is past the range of a double, about 1.8e308, so it is reported by file and
    // line.
    const BrokenTree tree("HugeNumber", "Effects/Fx.json", R"({"type": "FloatingText"})",
                          R"({"type": "FloatingText"}], "transform": {"scale": [1e999, 1, 1]}, "x": [0)");
    std::ostringstream out;
    EXPECT_GT(CheckContent(tree.Root(), out), 0);
    EXPECT_NE(out.str().find("Effects/Fx.json:1: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("1e999"), std::string::npos) << out.str();
}

TEST(ContentCheck, AMapPastAGapIsNeverLoadedAndAMissingFolderIsAProblem) {
    const BrokenTree tree("MapGap", "Maps/Map0.json", "", "");
    fs::copy_file(fs::path(tree.Root()) / "Maps/Map0.json", fs::path(tree.Root()) / "Maps/Map2.json");
    std::ostringstream out;
    // With Map0 and Map2 but no Map1, the numbering breaks at 1. Map2 is a good copy, so its only
    // problem is that it is out of reach.
    EXPECT_EQ(CheckContent(tree.Root(), out), 1) << out.str();
    EXPECT_EQ(out.str().rfind("Maps/Map2.json: never loaded", 0), 0u) << out.str();

    std::ostringstream missing;
    // A root that doesn't exist must come back as one counted problem with a message, not as an
    // exception or a pass.
    EXPECT_EQ(CheckContent(tree.Root() + "/NoSuchFolder", missing), 1);
    EXPECT_NE(missing.str().find("no content folder"), std::string::npos) << missing.str();
}

}  // namespace
}  // namespace evo::test
