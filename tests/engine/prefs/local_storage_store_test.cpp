/*
 * Checks a preference store that answers reads from memory and passes changes to a StorageArea on
 * Commit. In the area a key gets the prefix "evorun." and a value starts with a letter for its
 * type, so a later store can restore both. The fake area outlives the stores built on it, which
 * lets a second store play the part of a page reload.
 */
#include "engine/prefs/local_storage_store.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/platform/log.h"

namespace evo {
namespace {

// localStorage as a map, counting writes, that can be made to refuse them (full).
class FakeArea final : public StorageArea {
public:
    // Returned keys keep their prefix, as stored.
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view prefix) const override {
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& [key, value] : items) {
            if (key.starts_with(prefix)) found.emplace_back(key, value);
        }
        return found;
    }
    bool Set(std::string_view key, std::string_view value) override {
        // A refused write changes nothing, so the writes counter covers only those that landed.
        if (full) return false;
        ++writes;
        items[std::string(key)] = value;
        return true;
    }
    void Remove(std::string_view key) override { items.erase(std::string(key)); }

    std::map<std::string, std::string> items;
    bool full = false;
    int writes = 0;
};

TEST(LocalStorageStore, ValuesKeepTheirTypesAcrossAReload) {
    FakeArea area;
    {
        LocalStorageStore store(area);
        store.SetInt("LEVEL1", 7);
        store.SetFloat("CAMROT1", 0.1f);
        // The text itself contains "i:3", a colon and a line break, so only the tag at the very
        // start may be taken as the type.
        store.SetString("PSEUDO1", "Zoé: i:3\nsecond line");
        store.SetString("EMPTY", "");
        store.SetInt("", -4);  // the empty key is a key like any other
        store.Commit();
    }
    EXPECT_EQ(area.items.at("evorun.LEVEL1"), "i:7");
    LocalStorageStore store(area);
    EXPECT_EQ(store.GetInt("LEVEL1", 0), 7);
    // 0.1f has no exact binary form, so equality holds only if the stored text carries enough
    // digits to give back the same float.
    EXPECT_EQ(store.GetFloat("CAMROT1", 0), 0.1f);  // exactly the float written
    EXPECT_EQ(store.GetString("PSEUDO1", ""), "Zoé: i:3\nsecond line");
    EXPECT_TRUE(store.HasKey("EMPTY"));
    EXPECT_EQ(store.GetInt("", 0), -4);
    EXPECT_EQ(store.GetString("LEVEL1", "none"), "none");  // still an int
}

// Two writes to one key before a commit reach the area as one, with the later value 2. The second
// Commit finds nothing changed, so both counters stay at 1.
TEST(LocalStorageStore, WritesWaitForTheCommitAndACleanFrameWritesNothing) {
    FakeArea area;
    LocalStorageStore store(area);
    store.SetInt("PLAYERGEMS1", 1);
    store.SetInt("PLAYERGEMS1", 2);
    EXPECT_TRUE(area.items.empty());
    EXPECT_EQ(store.GetInt("PLAYERGEMS1", 0), 2);  // reads see the write at once
    store.Commit();
    EXPECT_EQ(area.writes, 1);
    EXPECT_EQ(store.CommittedBatches(), 1);
    store.Commit();
    EXPECT_EQ(area.writes, 1);
    EXPECT_EQ(store.CommittedBatches(), 1);
    store.DeleteKey("PLAYERGEMS1");
    store.Commit();
    EXPECT_EQ(area.items.count("evorun.PLAYERGEMS1"), 0u);
}

// "evorun-device-id" shares the word but not the dot of the prefix "evorun.", so it must survive.
// The clearing and the new write go out in the same commit, and the write has to outlast the
// clearing.
TEST(LocalStorageStore, DeleteAllLeavesOtherPagesKeysAlone) {
    FakeArea area;
    area.items = {{"evorun.LEVEL1", "i:3"}, {"evorun-device-id", "abc"}, {"other-game", "x"}};
    LocalStorageStore store(area);
    store.DeleteAll();
    store.SetInt("after", 1);
    store.Commit();
    EXPECT_EQ(area.items, (std::map<std::string, std::string>{
                              {"evorun-device-id", "abc"}, {"evorun.after", "i:1"}, {"other-game", "x"}}));
}

// A value is readable only if it has a known tag and all the text after it fits the type. "i:12x"
// has a leftover letter, 99999999999 is beyond a 32-bit int, and 1e99 is beyond a float. "s:" is
// fine: it is the empty string.
TEST(LocalStorageStore, UnreadableValuesAreSkippedWithTheirKeyNamed) {
    struct Case {
        const char* stored;
        bool readable;
    };
    const Case cases[] = {
        {"i:12", true}, {"f:-0.5", true}, {"s:", true},    {"i:", false},  {"i:12x", false}, {"i:99999999999", false},
        {"f:nan", false}, {"f:1e99", false}, {"12", false}, {"", false},   {"x:1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        FakeArea area;
        area.items = {{"evorun.KEY", c.stored}};
        // Starts before the store is built, so that messages from loading are captured too.
        LogCapture log;
        LocalStorageStore store(area);
        EXPECT_EQ(store.HasKey("KEY"), c.readable);
        EXPECT_EQ(log.Contains("'evorun.KEY'"), !c.readable);
    }
}

// The refused change stays pending: the last Commit writes it without another SetInt. Two failed
// commits give a single report and do not count as batches.
TEST(LocalStorageStore, ARefusedWriteIsReportedOnceAndRetriedUntilItLands) {
    FakeArea area;
    LocalStorageStore store(area);
    LogCapture log;
    area.full = true;
    store.SetInt("LEVEL1", 4);
    store.Commit();
    store.Commit();
    EXPECT_EQ(store.CommittedBatches(), 0);
    EXPECT_EQ(log.Count("refused"), 1);
    area.full = false;
    store.Commit();
    EXPECT_EQ(area.items.at("evorun.LEVEL1"), "i:4");
    EXPECT_EQ(store.CommittedBatches(), 1);
}

}  // namespace
}  // namespace evo
