// Every clip the scripts play is shipped.

#include "core/sound_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace evo::test {
namespace {

// EVO_SOURCE_DIR must be a string literal macro, since it is joined to the text after it at
// compile time.
std::string ClipFile(const std::string& folder, std::string_view name) {
    return std::string(EVO_SOURCE_DIR "/content/Sounds/") + folder + "/" + std::string(name) + ".wav";
}

bool Shipped(const std::string& folder, std::string_view name) {
    return std::filesystem::is_regular_file(ClipFile(folder, name));
}

// Reads the whole file as raw bytes; binary mode keeps newline translation from altering them. A
// file that cannot be opened gives an empty byte vector to the parser.
std::unique_ptr<AudioClip> Music(std::string_view name) {
    std::ifstream in(ClipFile("Musics", name), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return AudioClip::FromWav(name, bytes);
}

TEST(SoundNames, EveryEffectHasItsClip) {
    for (std::string_view name : sound_names::kEffects) EXPECT_TRUE(Shipped("Effects", name)) << name;
}

TEST(SoundNames, BothMusicsHaveTheirClips) {
    EXPECT_TRUE(Shipped("Musics", sound_names::kThemeMusic));
    EXPECT_TRUE(Shipped("Musics", sound_names::kFightMusic));
}

TEST(SoundNames, TheThemeIsAboutAMinuteAndTheFightLoopLongEnoughNotToTire) {
    // Passes for lengths from 55 to 65.
    EXPECT_NEAR(Music(sound_names::kThemeMusic)->Length(), 60, 5);
    EXPECT_GE(Music(sound_names::kFightMusic)->Length(), 20);
}

// An empty string's capacity is the size of its inline buffer, so the limit follows the standard
// library in use, for example 15 characters with libstdc++.
TEST(SoundNames, EveryNameFitsAStringsOwnBuffer) {
    // A longer name would allocate at every play.
    for (std::string_view name : sound_names::kEffects) EXPECT_LE(name.size(), std::string().capacity()) << name;
}

}  // namespace
}  // namespace evo::test
