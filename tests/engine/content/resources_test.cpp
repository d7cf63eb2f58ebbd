/*
 * Exercises Resources against the fixture content: loading by path and type, caching, numbered and
 * folder loads, path checks, unloading and early decoding. A path names one cached entry, which
 * later loads return again and other assets may refer to. Templates live in the scene under a
 * separate root, so several tests tick or unload the scene and look at what remains. Refs held by
 * the tests turn null when their target is freed, and that is how unloading is observed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "tests/engine/content/test_components.h"

namespace evo::content_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ResourcesTest : public ::testing::Test {
protected:
    ContentScene content;
    // A shorthand into content, which must therefore be declared first.
    Resources& resources = content.resources;
};

// A std::map iterates in key order, so callers can compare the result with a fixed sequence.
template <class T>
std::vector<std::string> Keys(const std::map<std::string, Ref<T>>& folder) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : folder) keys.push_back(key);
    return keys;
}

TEST_F(ResourcesTest, LoadsEachKindByPathAndNoneWhenMissingOrOfAnotherKind) {
    Ref<TextAsset> hello = resources.Load<TextAsset>("Texts/Hello");
    ASSERT_NE(hello, nullptr);
    EXPECT_EQ(hello->Text(), "hello world\n");
    EXPECT_EQ(hello->Name(), "Hello");
    EXPECT_EQ(hello->Path(), "Texts/Hello");

    Ref<Texture> dot = resources.Load<Texture>("Pictures/Dot");
    ASSERT_NE(dot, nullptr);
    ASSERT_EQ(dot->Width(), 2);
    ASSERT_EQ(dot->Height(), 2);
    // The four corners differ, so swapped axes or a flipped picture would show: (1, 0) is the
    // green pixel to the right, (0, 1) the blue one in the second row.
    EXPECT_EQ(dot->PixelAt(0, 0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(dot->PixelAt(1, 0), (Color{0, 1, 0, 1}));
    EXPECT_EQ(dot->PixelAt(0, 1), (Color{0, 0, 1, 1}));
    EXPECT_EQ(dot->PixelAt(1, 1), (Color{1, 1, 1, 0}));

    Ref<Palette> warm = resources.Load<Palette>("Palettes/Warm");
    ASSERT_NE(warm, nullptr);
    EXPECT_EQ(warm->main, (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(warm->picture, dot) << "a path names the one cached asset";

    Ref<SceneObject> map = resources.Load<SceneObject>("Maps/Map0");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Name(), "Map0");
    EXPECT_EQ(map->Parent(), &resources.TemplatesRoot());
    // Asking for a component type loads the template and returns the component found on it.
    Ref<Probe> probe = resources.Load<Probe>("Maps/Map0");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "map0");

    // Here and below, an absent path, an asset of another kind and a template without the wanted
    // component all give null rather than an error.
    EXPECT_EQ(resources.Load<TextAsset>("Texts/Absent"), nullptr);
    EXPECT_EQ(resources.Load<SceneObject>("Maps/Map2"), nullptr);
    EXPECT_EQ(resources.Load<Texture>("Texts/Hello"), nullptr);
    EXPECT_EQ(resources.Load<Marker>("Maps/Map0"), nullptr);
    EXPECT_EQ(resources.Load<SceneObject>("Pictures/Dot"), nullptr);
}

TEST_F(ResourcesTest, CachesByPathUntilUnloaded) {
    Ref<Texture> first = resources.Load<Texture>("Pictures/Dot");
    Ref<SceneObject> map = resources.Load<SceneObject>("Maps/Map1");
    EXPECT_EQ(resources.Load<Texture>("Pictures/Dot"), first);
    EXPECT_EQ(resources.Load<SceneObject>("Maps/Map1"), map);
    EXPECT_EQ(resources.PathOf(*map), "Maps/Map1");
    // A component is traced back to the path of the template that holds it.
    EXPECT_EQ(resources.PathOf(*map->GetComponent<Probe>()), "Maps/Map1");

    resources.Unload("Pictures/Dot");
    resources.Unload("Maps/Map1");
    // The refs are checked after a frame has run; the test says nothing about their state between
    // Unload and this Tick.
    content.scene.Tick(1 / 60.f);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(map, nullptr);
    Ref<Texture> again = resources.Load<Texture>("Pictures/Dot");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Width(), 2);
    EXPECT_NE(resources.Load<SceneObject>("Maps/Map1"), nullptr);
}

TEST_F(ResourcesTest, IteratorStopsAtTheFirstGap) {
    std::vector<std::string> labels;
    for (const Ref<Probe>& map : resources.LoadIterator<Probe>("Maps/Map")) labels.push_back(map->label);
    // Maps/Map2 does not exist, so counting stops after Map1 even though Map3 is there.
    EXPECT_THAT(labels, ElementsAre("map0", "map1"));
    // Starting at 3 steps over the gap: Map3 is found, Map4 is not, which leaves one entry.
    EXPECT_THAT(resources.LoadIterator<SceneObject>("Maps/Map", 3), ::testing::SizeIs(1));
    EXPECT_THAT(resources.LoadIterator<SceneObject>("Maps/Nothing"), ::testing::IsEmpty());
}

TEST_F(ResourcesTest, FolderLoadsEveryFittingResourceBelowItByName) {
    const auto texts = resources.LoadFolder<TextAsset>("Lang");
    EXPECT_THAT(Keys(texts), ElementsAre("de", "en", "fr"));
    EXPECT_EQ(texts.at("de")->Text(), "Hallo\n");
    EXPECT_THAT(texts.at("fr")->Text(), HasSubstr("Bonjour"));
    // The same folder asked for another type gives other keys; files of a different kind are left
    // out without an error.
    EXPECT_THAT(Keys(resources.LoadFolder<Texture>("Lang")), ElementsAre("flag"));
    EXPECT_THAT(Keys(resources.LoadFolder<SceneObject>("Maps")), ElementsAre("Map0", "Map1", "Map3"));
    EXPECT_THAT(Keys(resources.LoadFolder<Texture>("Absent")), ::testing::IsEmpty());
}

TEST_F(ResourcesTest, JsonFileWinsOverOtherFilesOfTheSamePath) {
    SceneObject* thing = resources.LoadTemplate("Both/Thing");
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->Name(), "FromJson");
    EXPECT_THAT(resources.LoadText("Both/Thing")->Text(), HasSubstr("FromJson"));
    // The path stands for the JSON file, so asking for a texture there gives null.
    EXPECT_EQ(resources.Load<Texture>("Both/Thing"), nullptr);
}

TEST_F(ResourcesTest, JsonTextParsesWithCommentsOrIsNothingWhenMissing) {
    const std::optional<Json> table = resources.LoadJson("Texts/Table");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ((*table)["greeting"], "bonjour");
    EXPECT_FALSE(resources.LoadJson("Texts/Absent").has_value());
    // A file that exists but does not parse throws, which keeps it distinct from the empty
    // optional of an absent one.
    EXPECT_THROW(resources.LoadJson("Broken/Malformed"), ContentError);
}

TEST_F(ResourcesTest, RefusesPathsThatCouldLeaveTheContentRoot) {
    // Covers parent steps at the start and the end, an absolute path, an empty and a dot segment,
    // a backslash, a drive prefix and the empty path.
    for (const char* path : {"../fixtures/Texts/Hello", "/etc/hostname", "Texts//Hello", "Texts/./Hello", "Texts\\Hello",
                             "C:Texts/Hello", "", "Texts/Hello/.."}) {
        SCOPED_TRACE(path);
        try {
            resources.Load<TextAsset>(path);
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            // The wording separates a refused path from a ContentError raised for some other
            // reason.
            EXPECT_THAT(e.what(), HasSubstr("resource path"));
        }
    }
}

TEST_F(ResourcesTest, UnloadUnusedFreesWhatNoReflectedFieldReaches) {
    Ref<Palette> warm = resources.Load<Palette>("Palettes/Warm");
    Ref<Texture> dot = resources.Load<Texture>("Pictures/Dot");
    Ref<TextAsset> english = resources.Load<TextAsset>("Lang/en");
    Ref<TextAsset> hello = resources.Load<TextAsset>("Texts/Hello");
    ASSERT_NE(resources.LoadTemplate("Track/Gate"), nullptr);  // its probe's text is Texts/Hello
    Probe& holder = content.scene.CreateObject("Holder").AddComponent<Probe>();
    // From here the palette is reachable from a live object, and through the palette's picture
    // field so is the texture.
    holder.palette = warm;

    // Only Lang/en is freed. The local Ref to it does not keep it alive, because reachability is
    // followed through reflected fields and not through variables on the stack.
    EXPECT_EQ(resources.UnloadUnused(), 1);
    EXPECT_EQ(english, nullptr);
    EXPECT_NE(warm, nullptr);
    EXPECT_NE(dot, nullptr) << "reached through the palette";
    EXPECT_NE(hello, nullptr) << "reached through a template";

    holder.palette = nullptr;
    // With the holder's field cleared, the palette and the texture it alone kept reachable go
    // together, hence 2. The text stays, still held by the gate template.
    EXPECT_EQ(resources.UnloadUnused(), 2);
    EXPECT_EQ(warm, nullptr);
    EXPECT_EQ(dot, nullptr);
    EXPECT_NE(resources.Load<Palette>("Palettes/Warm"), nullptr) << "loads again after being freed";
}

TEST_F(ResourcesTest, TemplatesAreInactiveRunNoHooksAndSurviveUnloadingTheScene) {
    SceneObject* segment = resources.LoadTemplate("Track/Segment");
    ASSERT_NE(segment, nullptr);
    // The template's own flag is on, so its inactivity comes from above it in the tree. A copy
    // placed under an active parent can thus be active without changing that flag.
    EXPECT_TRUE(segment->ActiveSelf());
    EXPECT_FALSE(segment->ActiveInHierarchy());
    content.scene.Tick(1 / 60.f);
    content.scene.UnloadContent();
    content.scene.Tick(1 / 60.f);
    EXPECT_THAT(Journal(), ::testing::IsEmpty());
    // Getting the same pointer back shows that the cached template was kept, not loaded again
    // after the scene was emptied.
    EXPECT_EQ(resources.LoadTemplate("Track/Segment"), segment);
    EXPECT_FALSE(segment->GetComponent<Probe>()->IsCreated());
}

TEST_F(ResourcesTest, ReadAllNowDecodesWhatReadsAndLeavesAFaultForItsFirstUse) {
    const Ref<Texture> dot = resources.Load<Texture>("Pictures/Dot");
    const Ref<Texture> broken = resources.Load<Texture>("Pictures/BrokenPixels");
    ASSERT_TRUE(dot != nullptr && broken != nullptr);
    // Confirms that nothing is decoded yet, so the later check can credit ReadAllNow.
    ASSERT_FALSE(dot->IsDecoded());
    EXPECT_NO_THROW(resources.ReadAllNow());
    EXPECT_TRUE(dot->IsDecoded());
    // The bad picture is passed over without an exception and remains undecoded; its error appears
    // at the next line's access.
    EXPECT_FALSE(broken->IsDecoded());
    EXPECT_THROW(broken->Pixels(), ContentError);
}

TEST(ResourcesOf, FindsTheSystemOrSaysItIsMissing) {
    ContentScene content;
    EXPECT_EQ(&Resources::Of(content.scene), &content.resources);
    Scene bare;
    // A scene without the system raises std::logic_error, not the ContentError used for faulty
    // content.
    EXPECT_THROW(Resources::Of(bare), std::logic_error);
}

}  // namespace
}  // namespace evo::content_test
