/*
 * Checks how the data directory is chosen from an override and the environment, and how it is then
 * created. The environment is passed in as a lookup function, so the tests use made-up variables
 * and never depend on those of the machine. Directories are really created only under a temporary
 * one.
 */
#include "engine/platform/data_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "tests/engine/platform/temp_dir.h"

namespace evo {
namespace {

Environment Lookup(const std::map<std::string, std::string>& values) {
    // The lambda holds its own copy of the map, and the pointers it returns point into that copy.
    // An unset variable gives null, one set to nothing gives "", and the cases below need both.
    return [values](const char* name) -> const char* {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

TEST(DataDirectoryTest, ResolvesOverrideThenXdgThenHome) {
    struct Case {
        const char* name;
        const char* overrideDir;
        std::map<std::string, std::string> environment;
        const char* expected;
    };
    // An override is used as it stands, even a relative one, while "evorun" is appended to the XDG
    // path. An empty or relative XDG value falls through to HOME.
    const Case cases[] = {
        {"override wins", "/tmp/mine", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/tmp/mine"},
        {"relative override kept", "saves", {{"HOME", "/home/p"}}, "saves"},
        {"xdg", "", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/evorun"},
        {"empty xdg ignored", "", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/evorun"},
        {"relative xdg ignored", "", {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/evorun"},
        {"home", "", {{"HOME", "/home/p"}}, "/home/p/.local/share/evorun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolveDataDirectory(c.overrideDir, Lookup(c.environment)), c.expected);
    }
    // With no override and neither variable set there is nothing to build a path from, so it
    // throws.
    EXPECT_THROW(ResolveDataDirectory("", Lookup({})), std::runtime_error);
}

TEST(DataDirectoryTest, PrepareCreatesParentsAndNamesThePathOnFailure) {
    test::TempDir dir;
    const std::string made = PrepareDataDirectory("", Lookup({{"XDG_DATA_HOME", dir / "a/b"}}));
    EXPECT_EQ(made, dir / "a/b/evorun");
    EXPECT_TRUE(std::filesystem::is_directory(made));
    EXPECT_EQ(PrepareDataDirectory(made, Lookup({})), made);  // already there

    // A plain file where a parent directory is needed makes the creation fail.
    test::WriteFile(dir / "file", "x");
    try {
        PrepareDataDirectory(dir / "file/sub", Lookup({}));
        // Reached only if nothing was thrown.
        FAIL() << "no error for a path under a file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(dir / "file/sub"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace evo
