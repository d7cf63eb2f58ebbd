/*
 * Checks that a Module component hands its settings to the preference store unchanged. Values
 * written through the module are read both from the memory store directly and back through the
 * module under the same key, and an absent key yields the caller's default.
 */
#include <gtest/gtest.h>

#include "core/module.h"
#include "engine/core/scene.h"
#include "engine/prefs/memory_store.h"
#include "tests/core/scoped_preferences.h"

namespace evo {
namespace {

class Raw : public Module {
    EVO_TYPE(Raw)
};

class ModuleTest : public ::testing::Test {
protected:
    MemoryStore store;
    // Refers to store, so it must be declared after it and is destroyed before it.
    test::ScopedPreferences usingStore{store};
    Scene scene;
    Raw& module = scene.CreateObject("Raw").AddComponent<Raw>();
};

TEST_F(ModuleTest, UsesKeysExactlyAsGiven) {
    module.SetInt("BONUSMagnet", -1);
    module.SetFloat("Volume", 0.5f);
    module.SetString("Name", "Ana");
    EXPECT_EQ(store.GetInt("BONUSMagnet", 0), -1);
    EXPECT_FLOAT_EQ(store.GetFloat("Volume", 0), 0.5f);
    EXPECT_EQ(store.GetString("Name", ""), "Ana");
    EXPECT_FALSE(store.HasKey("BONUSMagnet1")) << "no version suffix";
    EXPECT_EQ(module.GetInt("BONUSMagnet", 0), -1);
    EXPECT_FLOAT_EQ(module.GetFloat("Volume", 0), 0.5f);
    EXPECT_EQ(module.GetString("Name", ""), "Ana");
}

TEST_F(ModuleTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(module.GetInt("Absent", 4), 4);
    EXPECT_FLOAT_EQ(module.GetFloat("Absent", 2.5f), 2.5f);
    EXPECT_EQ(module.GetString("Absent", "none"), "none");
}

}  // namespace
}  // namespace evo
