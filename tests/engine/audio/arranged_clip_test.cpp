// A WAV whose "bars" chunk arranges its stored bars: the clip plays them in
// that order, and a broken arrangement is a content error naming the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/errors.h"
#include "wav_bytes.h"

namespace evo {
namespace {

// 8-bit mono bars of three frames: bar 0 is 1 1 1, bar 1 is 2 2 2.
constexpr std::uint32_t kBarFrames = 3;
const std::vector<std::uint8_t> kStoredBars = {1, 1, 1, 2, 2, 2};

std::vector<std::uint8_t> Arranged(std::uint32_t barFrames, const std::vector<std::uint16_t>& order,
                                   const std::vector<std::uint8_t>& stored = kStoredBars, int frequency = 8000) {
    test::WavFormat format;
    format.bits = 8;
    format.frequency = frequency;
    std::vector<std::uint8_t> chunks, bars;
    test::PutChunk(chunks, "fmt ", test::FmtBody(format));
    test::PutChunk(chunks, "data", stored);
    test::PutU32(bars, barFrames);
    for (std::uint16_t bar : order) test::PutU16(bars, bar);
    test::PutChunk(chunks, "bars", bars);
    return test::Riff(chunks);
}

std::string LoadError(const std::vector<std::uint8_t>& bytes) {
    try {
        AudioClip::FromWav("Sounds/Musics/Loop", bytes);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "no error";
}

TEST(ArrangedClip, PlaysTheStoredBarsInTheArrangementsOrder) {
    const auto clip = AudioClip::FromWav("Sounds/Musics/Loop", Arranged(kBarFrames, {0, 1, 1, 0}));
    EXPECT_EQ(clip->SampleFrames(), 4 * kBarFrames);
    const std::vector<std::uint8_t> want = {1, 1, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1};
    EXPECT_TRUE(std::ranges::equal(clip->Data(), want));
}

TEST(ArrangedClip, ABarNumberBeyondTheStoredBarsIsAnError) {
    const std::string what = LoadError(Arranged(kBarFrames, {0, 2}));
    EXPECT_NE(what.find("Sounds/Musics/Loop"), std::string::npos) << what;
    EXPECT_NE(what.find("bar 2"), std::string::npos) << what;
}

TEST(ArrangedClip, ABarLengthThatDoesNotDivideTheDataIsAnError) {
    EXPECT_NE(LoadError(Arranged(4, {0})).find("do not divide"), std::string::npos);
    EXPECT_NE(LoadError(Arranged(0, {0})).find("do not divide"), std::string::npos);
}

TEST(ArrangedClip, AnArrangementLongerThanTenMinutesIsRefusedBeforeItIsBuilt) {
    // 8000 frames a second: 1600001 bars of 3 frames are over 600 s.
    EXPECT_NE(LoadError(Arranged(kBarFrames, std::vector<std::uint16_t>(1600001, 0))).find("longer than 600 s"),
              std::string::npos);
}

TEST(ArrangedClip, ABrokenHeaderCannotMakeTheLoaderBuildAHugeClip) {
    // A made-up sample rate would otherwise let a few bytes ask for gigabytes.
    EXPECT_NE(LoadError(Arranged(kBarFrames, {0}, kStoredBars, 0x40000022)).find("sample rate"), std::string::npos);
    // No stored bars: nothing to arrange, whatever the arrangement says.
    EXPECT_NE(LoadError(Arranged(kBarFrames, std::vector<std::uint16_t>(1000, 0), {})).find("do not divide"),
              std::string::npos);
    // Within ten minutes at the highest rate, but more than the largest clip.
    const std::vector<std::uint8_t> bigBar(192000, 1);
    EXPECT_NE(LoadError(Arranged(192000, std::vector<std::uint16_t>(400, 0), bigBar, 192000)).find("larger than 64 MiB"),
              std::string::npos);
}

}  // namespace
}  // namespace evo
