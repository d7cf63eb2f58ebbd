// Every clip the scripts play is shipped.

#include "core/sound_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace evo::test {
namespace {

bool Shipped(const std::string& folder, std::string_view name) {
    return std::filesystem::is_regular_file(std::string(EVO_SOURCE_DIR "/content/Sounds/") + folder + "/" +
                                            std::string(name) + ".wav");
}

TEST(SoundNames, EveryEffectHasItsClip) {
    for (std::string_view name : sound_names::kEffects) EXPECT_TRUE(Shipped("Effects", name)) << name;
}

TEST(SoundNames, BothMusicsHaveTheirClips) {
    EXPECT_TRUE(Shipped("Musics", sound_names::kThemeMusic));
    EXPECT_TRUE(Shipped("Musics", sound_names::kFightMusic));
}

TEST(SoundNames, EveryNameFitsAStringsOwnBuffer) {
    // A longer name would allocate at every play.
    for (std::string_view name : sound_names::kEffects) EXPECT_LE(name.size(), std::string().capacity()) << name;
}

}  // namespace
}  // namespace evo::test
