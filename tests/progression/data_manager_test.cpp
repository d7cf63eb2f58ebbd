/*
 * Checks how DataManager turns its getters and setters into entries of the preference store, and
 * when it raises its save event. Each test runs against an in-memory store that ScopedPreferences
 * puts in use, so values can be seeded before a read or inspected after a write. The write cases
 * compare the whole content of the store, which pins the exact key and value and catches stray
 * writes. Keys are literal strings here on purpose: a changed key would lose the progress players
 * have already saved. The save tests drive the scene through pause and quit and count the calls of
 * a listener.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "core/shared_types.h"
#include "engine/core/scene.h"
#include "engine/prefs/memory_store.h"
#include "progression/data_manager.h"
#include "tests/core/case_name.h"
#include "tests/core/scoped_preferences.h"

namespace evo {
namespace {

// The members depend on their order. The store and its scope are built before the scene and the
// DataManager in it, and are destroyed after them, so the manager has a live store for its whole
// life.
class DataManagerTest : public ::testing::Test {
protected:
    MemoryStore store;
    test::ScopedPreferences usingStore{store};
    Scene scene;
    DataManager& data = scene.CreateObject("Data").AddComponent<DataManager>();
};

TEST_F(DataManagerTest, RegistersItself) { EXPECT_EQ(QZBehaviour::DATAMANAGER, &data); }

TEST_F(DataManagerTest, AFreshInstallReadsTheDefaults) {
    EXPECT_EQ(data.GetLevel(), 1);
    EXPECT_EQ(data.GetPlayerGems(), 0);
    EXPECT_FLOAT_EQ(data.GetCamRot(), 0);
    EXPECT_FLOAT_EQ(data.GetSensivity(), 0);
    EXPECT_EQ(data.GetHeroIndex(), 0);
    EXPECT_FLOAT_EQ(data.GetCharacterUnlock(), 0);
    // Runs through the enum's name table, so a hero kind added there is covered without a change
    // to this test.
    for (std::size_t ht = 0; ht < EnumNames<HeroType>::names.size(); ++ht) {
        EXPECT_FALSE(data.IsHeroAvailable(static_cast<HeroType>(ht))) << EnumNames<HeroType>::names[ht];
    }
    EXPECT_EQ(data.GetBossesKilled(), 0);
    EXPECT_EQ(data.GetBossState("Kraken"), 0);
    EXPECT_EQ(data.GetPseudo(), "Player");
    EXPECT_EQ(data.GetNumCharacter(), -1);
    EXPECT_TRUE(store.Values().empty()) << "reading writes nothing";
}

struct WriteCase {
    const char* name;
    std::function<void(DataManager&)> write;
    const char* storedKey;
    MemoryStore::Value storedValue;
};

class DataManagerWrites : public DataManagerTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(DataManagerWrites, StoreUnderTheLogicalKeyWithVersionOne) {
    GetParam().write(data);
    // ASSERT and not EXPECT, because the next line dereferences begin(), which is undefined on an
    // empty store.
    ASSERT_EQ(store.Values().size(), 1u) << "one key per write";
    const auto& [key, value] = *store.Values().begin();
    EXPECT_EQ(key, GetParam().storedKey);
    EXPECT_EQ(value, GetParam().storedValue);
}

// A stored key is the logical key followed by the version, 1. Where an index belongs to the key it
// comes before the version: HeroIronMan has the value 3 and gives "H31", and character 5 gives
// "NUMCHARACTER51". The lambdas may also check return values, as PrevLevelAtOne does: it stays at
// 1 and still writes that 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, DataManagerWrites,
    ::testing::Values(
        WriteCase{"NextLevel", [](DataManager& d) { EXPECT_EQ(d.NextLevel(), 2); }, "LEVEL1", 2},
        WriteCase{"PrevLevelAtOne", [](DataManager& d) { EXPECT_EQ(d.PrevLevel(), 1); }, "LEVEL1", 1},
        WriteCase{"Gems", [](DataManager& d) { d.SetPlayersGems(35); }, "PLAYERGEMS1", 35},
        WriteCase{"CamRot", [](DataManager& d) { d.SetCamRot(2.5f); }, "CAMROT1", 2.5f},
        WriteCase{"Sensivity", [](DataManager& d) { d.SetSensivity(0.3f); }, "SENSIVITY1", 0.3f},
        WriteCase{"HeroIndex", [](DataManager& d) { d.SetHeroIndex(3); }, "HEROINDEX1", 3},
        WriteCase{"UnlockProgress",
                  [](DataManager& d) {
                      // The two amounts add up to 1.25, so progress is not capped at 1. All three
                      // numbers are exact in binary, which lets the stored float be compared with
                      // plain equality.
                      d.AddCharacterUnlock(0.75f);
                      d.AddCharacterUnlock(0.5f);
                  },
                  "CHARACTERUNLOCK1", 1.25f},
        WriteCase{"UnlockReset",
                  [](DataManager& d) {
                      // Progress is added first, so the 0 found in the store comes from the reset
                      // and not from an untouched key.
                      d.AddCharacterUnlock(0.75f);
                      d.ResetCharacterUnlock();
                  },
                  "CHARACTERUNLOCK1", 0.0f},
        WriteCase{"HeroIronMan", [](DataManager& d) { d.SetHeroAvailable(HeroType::HeroIronMan); }, "H31", 1},
        WriteCase{"HeroSilverSurfer", [](DataManager& d) { d.SetHeroAvailable(HeroType::HeroSilverSurfer); }, "H71", 1},
        WriteCase{"BossKills",
                  [](DataManager& d) {
                      d.AddBossKill();
                      d.AddBossKill();
                  },
                  "Boss1", 2},
        WriteCase{"BossState", [](DataManager& d) { d.SetBossState("Kraken"); }, "Kraken1", 1},
        WriteCase{"Pseudo", [](DataManager& d) { d.SetPseudo("Ana"); }, "PSEUDO1", std::string("Ana")},
        WriteCase{"NumCharacter", [](DataManager& d) { d.SetNumCharacter(4); }, "NUMCHARACTER1", 4},
        WriteCase{"UnlockNumCharacter", [](DataManager& d) { d.UnlockNumCharacter(5); }, "NUMCHARACTER51", 1},
        WriteCase{"IsUnlockNumCharacterStoresCharacterZero",
                  [](DataManager& d) { EXPECT_FALSE(d.IsUnlockNumCharacter(5)); }, "NUMCHARACTER01", 1}),
    test::CaseName{});

TEST_F(DataManagerTest, ReadsWhatTheStoreHolds) {
    store.SetInt("LEVEL1", 9);
    store.SetInt("PLAYERGEMS1", 12);
    store.SetInt("Boss1", 4);
    store.SetInt("Kraken1", 1);
    store.SetString("PSEUDO1", "Zed");
    EXPECT_EQ(data.GetLevel(), 9);
    EXPECT_EQ(data.GetPlayerGems(), 12);
    EXPECT_EQ(data.GetBossesKilled(), 4);
    EXPECT_EQ(data.GetBossState("Kraken"), 1);
    EXPECT_EQ(data.GetPseudo(), "Zed");
    // NextLevel writes 10 back to the store and PrevLevel then starts from that 10, so the pair
    // ends at the seeded 9.
    EXPECT_EQ(data.NextLevel(), 10);
    EXPECT_EQ(data.PrevLevel(), 9);
}

TEST_F(DataManagerTest, PrevLevelNeverGoesBelowTheDefault) {
    store.SetInt("LEVEL1", 3);
    EXPECT_EQ(data.PrevLevel(), 2);
    EXPECT_EQ(data.PrevLevel(), 1);
    EXPECT_EQ(data.PrevLevel(), 1);
    EXPECT_EQ(store.GetInt("LEVEL1", 0), 1);
}

struct HeroFlagCase {
    const char* name;
    int stored;
    bool available;
};

class HeroAvailability : public DataManagerTest, public ::testing::WithParamInterface<HeroFlagCase> {};

// Availability is a comparison with 1, not a test for non-zero: 2 and -1 both read as locked.
TEST_P(HeroAvailability, OnlyExactlyOneMeansAvailable) {
    store.SetInt("H31", GetParam().stored);
    EXPECT_EQ(data.IsHeroAvailable(HeroType::HeroIronMan), GetParam().available);
    EXPECT_FALSE(data.IsHeroAvailable(HeroType::HeroHarley)) << "other kinds keep their own keys";
}

INSTANTIATE_TEST_SUITE_P(Flags, HeroAvailability,
                         ::testing::Values(HeroFlagCase{"One", 1, true}, HeroFlagCase{"Zero", 0, false},
                                           HeroFlagCase{"Two", 2, false}, HeroFlagCase{"MinusOne", -1, false}),
                         test::CaseName{});

TEST_F(DataManagerTest, CharacterZeroIsAlwaysUnlocked) {
    EXPECT_TRUE(data.IsUnlockNumCharacter(0));
    data.UnlockNumCharacter(5);
    EXPECT_TRUE(data.IsUnlockNumCharacter(5));
    // Character 6 has an entry, but its value is 2. As with heroes, only 1 counts as unlocked.
    store.SetInt("NUMCHARACTER61", 2);
    EXPECT_FALSE(data.IsUnlockNumCharacter(6));
}

class SaveEvent : public DataManagerTest {
protected:
    void SetUp() override {
        data.onSave.AddListener([this] {
            ++saves;
            quittingAtSave = data.isQuitting();
        });
        scene.Tick(1 / 60.f);
    }
    int saves = 0;
    // Starts as true so that the quit test cannot pass by accident: the listener has to run and
    // see false.
    bool quittingAtSave = true;
};

TEST_F(SaveEvent, RaisedWhenPausingNotWhenResuming) {
    scene.SetPaused(true);
    EXPECT_EQ(saves, 1);
    scene.SetPaused(false);
    EXPECT_EQ(saves, 1);
}

// Listeners run while isQuitting() is still false, so code that refuses to work during a quit can
// still save.
TEST_F(SaveEvent, RaisedOnQuitBeforeIsQuittingIsSet) {
    scene.Quit();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(quittingAtSave);
}

TEST_F(SaveEvent, RaisedBySave) {
    data.Save();
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace evo
