/*
 * Checks how a data manager maps its short keys onto a shared preference store. Each test writes
 * through the manager and reads the raw store, or the other way round, so both the stored key and
 * the stored value are pinned down. The store is swapped in for the real preferences before the
 * scene creates the manager.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/prefs/memory_store.h"
#include "progression/a_data_manager.h"
#include "tests/core/case_name.h"
#include "tests/core/scoped_preferences.h"

namespace evo {
namespace {

// A data manager of another writer, with a prefix and a raised version.
class KitData : public ADataManager {
    EVO_TYPE(KitData)

public:
    // With this prefix and version, "SOUND" is stored as "QZ_SOUND3".
    KitData() : ADataManager("QZ_", 3) {}
};

class FlushCountingStore : public MemoryStore {
public:
    int flushes = 0;
    // Only counts; the base class's Flush is not called.
    void Flush() override { ++flushes; }
};

class ADataManagerTest : public ::testing::Test {
protected:
    // Member order matters: the store must exist before usingStore redirects the preferences to
    // it, and both before the scene creates data. Destruction runs in reverse, so the scene goes
    // while the store is still in place.
    FlushCountingStore store;
    test::ScopedPreferences usingStore{store};
    Scene scene;
    KitData& data = scene.CreateObject("KitData").AddComponent<KitData>();
};

TEST_F(ADataManagerTest, StoredKeyIsPrefixKeyVersion) {
    EXPECT_EQ(data.GetKey("SOUND"), "QZ_SOUND3");
    data.SetInt("SOUND", 1);
    EXPECT_EQ(store.GetInt("QZ_SOUND3", 0), 1);
    EXPECT_TRUE(data.HasKey("SOUND"));
    EXPECT_FALSE(store.HasKey("SOUND"));
}

TEST_F(ADataManagerTest, OldVersionsStayInvisible) {
    store.SetInt("QZ_SOUND2", 7);
    EXPECT_FALSE(data.HasKey("SOUND"));
    EXPECT_EQ(data.GetInt("SOUND", 0), 0);
}

TEST_F(ADataManagerTest, TypedValuesRoundTrip) {
    data.SetFloat("VOL", 0.25f);
    data.SetString("LANG", "fr");
    EXPECT_FLOAT_EQ(data.GetFloat("VOL", 0), 0.25f);
    EXPECT_EQ(data.GetString("LANG", "en"), "fr");
    EXPECT_EQ(data.GetString("MISSING", "en"), "en");
}

struct BoolCase {
    const char* name;
    // When false nothing is written and stored is ignored, so the default decides.
    bool present;
    int stored;
    bool defaultValue;
    bool expected;
};

class ADataManagerBool : public ADataManagerTest, public ::testing::WithParamInterface<BoolCase> {};

// The default counts only for a missing key: a stored 2 reads as false even with a default of
// true.
TEST_P(ADataManagerBool, TrueOnlyForExactlyOne) {
    if (GetParam().present) store.SetInt("QZ_FLAG3", GetParam().stored);
    EXPECT_EQ(data.GetBool("FLAG", GetParam().defaultValue), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ADataManagerBool,
                         ::testing::Values(BoolCase{"One", true, 1, false, true}, BoolCase{"Zero", true, 0, true, false},
                                           BoolCase{"Two", true, 2, true, false},
                                           BoolCase{"MissingDefaultTrue", false, 0, true, true},
                                           BoolCase{"MissingDefaultFalse", false, 0, false, false}),
                         test::CaseName{});

TEST_F(ADataManagerTest, SetBoolStoresOneOrZero) {
    data.SetBool("FLAG", true);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.GetInt("QZ_FLAG3", -1), 1);
    data.SetBool("FLAG", false);
    EXPECT_EQ(store.GetInt("QZ_FLAG3", -1), 0);
}

TEST_F(ADataManagerTest, DeleteKeyRemovesOnlyItsStoredKey) {
    data.SetInt("A", 1);
    // Same short name without prefix or version, as another writer would store it; the manager's
    // own entry is "QZ_A3".
    store.SetInt("A", 2);
    data.DeleteKey("A");
    EXPECT_FALSE(data.HasKey("A"));
    EXPECT_TRUE(store.HasKey("A"));
}

TEST_F(ADataManagerTest, DeleteAllNeedsForceAndThenEmptiesEveryWriter) {
    data.SetInt("A", 1);
    store.SetInt("BONUSMagnet", -1);
    store.SetInt("QZ_PLAYER_LAUNCH_COUNT", 4);
    data.DeleteAll(false);
    // Three entries: "QZ_A3" from the manager and two written straight to the store, one of them
    // without the manager's prefix.
    EXPECT_EQ(store.Values().size(), 3u);
    data.DeleteAll(true);
    EXPECT_TRUE(store.Values().empty());
}

TEST_F(ADataManagerTest, ForceSaveFlushesTheStore) {
    data.ForceSave();
    EXPECT_EQ(store.flushes, 1);
}

}  // namespace
}  // namespace evo
