// Keys written for the first time take entries made ahead while those last,
// and plain new entries after: either way every key keeps its own value.
#include "engine/prefs/memory_store.h"

#include <gtest/gtest.h>

#include <string>

namespace evo {
namespace {

// A distinct key per index, some longer than the room kept for a key.
std::string KeyFor(std::size_t i) {
    std::string key = "boss_" + std::to_string(i);
    if (i % 3 == 0) key.append(MemoryStore::kSpareKeyRoom, 'x');
    return key;
}

TEST(MemoryStoreTest, EveryNewKeyKeepsItsOwnValuePastTheEntriesMadeAhead) {
    MemoryStore store;
    constexpr std::size_t kKeys = MemoryStore::kSpareEntries + 5;
    for (std::size_t i = 0; i < kKeys; ++i) store.SetInt(KeyFor(i), static_cast<int>(i) + 1);
    store.SetString("name", "Harley");

    ASSERT_EQ(store.Values().size(), kKeys + 1);
    for (std::size_t i = 0; i < kKeys; ++i) {
        EXPECT_EQ(store.GetInt(KeyFor(i), 0), static_cast<int>(i) + 1) << KeyFor(i);
    }
    EXPECT_EQ(store.GetString("name", ""), "Harley");
    EXPECT_FALSE(store.HasKey("")) << "no entry made ahead shows up as a key";
    store.DeleteKey(KeyFor(1));
    EXPECT_FALSE(store.HasKey(KeyFor(1)));
    EXPECT_EQ(store.GetInt(KeyFor(2), 0), 3);
}

}  // namespace
}  // namespace evo
