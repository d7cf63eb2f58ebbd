/*
 * Checks that WAV bytes built in memory decode into a clip with the same format and samples, and
 * that bad bytes raise a ContentError naming the clip's path and the fault. Both halves are tables
 * of cases: the first feeds well-formed files of several formats, the second feeds files with one
 * fault each. The faulty ones are either cut or altered copies of one good file or are built from
 * a wrong format or chunk list.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/errors.h"
#include "wav_bytes.h"

namespace evo {
namespace {

using test::WavFormat;

struct RoundTrip {
    const char* name;
    // Written in the tables as format tag, channels, frequency and bits, then block align and fmt
    // chunk size where a case needs them.
    WavFormat format;
    // Counts one sample for each channel as a single frame, so 441 frames of 16-bit stereo are
    // 1764 bytes.
    std::size_t frames;
};

class AudioClipWav : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(AudioClipWav, DecodesFormatAndSamples) {
    const RoundTrip& c = GetParam();
    const auto data = test::Samples(c.format, c.frames);
    const auto bytes = test::Wav(c.format, data);
    auto clip = AudioClip::FromWav("Sounds/Effects/Pop", bytes);

    EXPECT_EQ(clip->Path(), "Sounds/Effects/Pop");
    EXPECT_EQ(clip->Name(), "Pop");
    EXPECT_EQ(clip->Channels(), c.format.channels);
    EXPECT_EQ(clip->Frequency(), c.format.frequency);
    EXPECT_EQ(clip->BitsPerSample(), c.format.bits);
    EXPECT_EQ(clip->SampleFrames(), c.frames);
    // Length is in seconds: 400 frames at 8000 a second are 0.05.
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(c.frames) / c.format.frequency);
    EXPECT_TRUE(std::ranges::equal(clip->Data(), data));
}

// Mono8OddLength has 3 data bytes, and RIFF pads odd chunks to an even size, so the pad must not
// turn up as a sample. Empty shows that no frames at all is a valid clip.
INSTANTIATE_TEST_SUITE_P(Formats, AudioClipWav,
                         ::testing::Values(RoundTrip{"Mono16", {1, 1, 8000, 16}, 400},
                                           RoundTrip{"Stereo16", {1, 2, 44100, 16}, 441},
                                           RoundTrip{"Mono8OddLength", {1, 1, 11025, 8}, 3},
                                           RoundTrip{"Stereo8", {1, 2, 22050, 8}, 10},
                                           RoundTrip{"Empty", {1, 1, 8000, 16}, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AudioClipWavChunks, OtherChunksAndOddPaddingAreSkipped) {
    const WavFormat format;
    std::vector<std::uint8_t> chunks;
    // Three bytes make this chunk odd. A reader that forgets the pad byte would look for the fmt
    // tag one byte too early.
    test::PutChunk(chunks, "LIST", {1, 2, 3});
    test::PutChunk(chunks, "fmt ", test::FmtBody(format));
    test::PutChunk(chunks, "fact", {0, 0, 0, 0});
    test::PutChunk(chunks, "data", test::Samples(format, 5));
    auto clip = AudioClip::FromWav("a", test::Riff(chunks));
    EXPECT_EQ(clip->SampleFrames(), 5u);
}

struct Malformed {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // Text the error message must contain besides the path.
    const char* fragment;
};

// Cuts bytes off the end and leaves the sizes in the headers as they were. The drop must not
// exceed the size; the copy keeps kGood whole.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
}

// Overwrites bytes in place without growing the file, so the position plus the tag's length must
// fit. Position 0 is the RIFF mark and 8 is the kind of content.
std::vector<std::uint8_t> WithTag(std::vector<std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    std::copy(tag.begin(), tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

std::vector<std::uint8_t> OnlyChunk(std::string_view tag, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> chunks;
    test::PutChunk(chunks, tag, body);
    return test::Riff(chunks);
}

// Must stay above kGood, which is built from it when the file's globals are initialised in order.
const WavFormat kFormat;
const std::vector<std::uint8_t> kGood = test::Wav(kFormat, test::Samples(kFormat, 10));

class AudioClipMalformedWav : public ::testing::TestWithParam<Malformed> {};

TEST_P(AudioClipMalformedWav, IsAContentErrorNamingTheFile) {
    const Malformed& c = GetParam();
    try {
        AudioClip::FromWav("Sounds/Effects/Bad", c.bytes);
        // Reached only if the load did not throw. An exception of another type is not caught here
        // and fails the test as well.
        FAIL() << "no error";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Sounds/Effects/Bad"), std::string::npos) << what;
        EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
    }
}

// TruncatedData drops 3 of the 20 data bytes, leaving 17. BadBlockAlign claims 2 where 16-bit
// stereo needs 4, and HalfAFrame has 3 bytes for frames of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioClipMalformedWav,
    ::testing::Values(
        Malformed{"Empty", {}, "too short"},
        Malformed{"NotRiff", WithTag(kGood, 0, "RIFX"), "not a RIFF file"},
        Malformed{"NotWave", WithTag(kGood, 8, "AVI "), "another kind than WAVE"},
        Malformed{"NoFmt", OnlyChunk("data", {0, 0}), "no fmt chunk"},
        Malformed{"NoData", OnlyChunk("fmt ", test::FmtBody(kFormat)), "no data chunk"},
        Malformed{"FloatSamples", test::Wav({3, 1, 8000, 32}, {0, 0, 0, 0}), "format tag 3 is not PCM"},
        Malformed{"TwentyFourBits", test::Wav({1, 1, 8000, 24}, {0, 0, 0}), "24 bits per sample"},
        Malformed{"SixChannels", test::Wav({1, 6, 8000, 16}, {}), "6 channels"},
        Malformed{"ZeroRate", test::Wav({1, 1, 0, 16}, {}), "sample rate 0"},
        Malformed{"BadBlockAlign", test::Wav({1, 2, 8000, 16, 2}, {}), "block align 2"},
        Malformed{"ShortFmt", test::Wav({1, 1, 8000, 16, 0, 14}, {}), "fmt chunk is 14 bytes"},
        Malformed{"TruncatedData", Truncated(kGood, 3), "chunk 'data' claims 20 bytes but the file holds 17"},
        Malformed{"HalfAFrame", test::Wav(kFormat, {1, 2, 3}), "not a whole number"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace evo
