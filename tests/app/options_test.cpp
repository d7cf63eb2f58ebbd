/*
 * Passes argument lists straight to ParseOptions and checks what comes back. Good input is judged
 * by the fields of the returned Options, bad input by the text of the std::invalid_argument it
 * throws.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace evo {
namespace {

TEST(Options, ParsesEveryOption) {
    // One list holds all the options, so each must consume exactly its own value: if --headless
    // took the next word, --frames would be lost.
    const Options o = ParseOptions({"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/d", "--size",
                                    "600x1200", "--autoplay", "--levels", "20", "--skill", "poor", "--verbose",
                                    "--set", "URL_PROD=http://127.0.0.1:1/"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.width, 600);
    EXPECT_EQ(o.height, 1200);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.levels, 20);
    EXPECT_EQ(o.skill, BotSkill::Poor);
    EXPECT_TRUE(o.verbose);
    EXPECT_FALSE(ParseOptions({}).verbose) << "the terminal is quiet unless asked";
    ASSERT_EQ(o.settings.size(), 1u);
    EXPECT_EQ(o.settings[0].first, "URL_PROD");
    EXPECT_EQ(o.settings[0].second, "http://127.0.0.1:1/");
}

TEST(Options, BadInputNamesTheOption) {
    // Each row pairs arguments with a fragment of the expected message. A negative count is
    // refused like a word, and "=x" fails because the name before the equals sign is empty.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--size", "600"}, "--size needs WIDTHxHEIGHT"},
        {{"--skill", "great"}, "--skill is good or poor"},
        {{"--set", "=x"}, "--set needs NAME=VALUE"},
        {{"--fly"}, "unknown option '--fly'"},
    };
    for (const auto& [args, message] : cases) {
        try {
            ParseOptions(args);
            // Reached only if nothing was thrown. It records a failure without stopping, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted " << args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace evo
