/*
 * Turns the bytes of a WAV file into an AudioClip, or throws a ContentError that starts with the
 * path. FromWav first walks the chunks, keeping only views into the caller's bytes, then checks
 * the format against the data, and last copies the samples into the clip, either straight or bar
 * by bar in the arranged order. A failure during the copy stage destroys the unfinished clip, so
 * the caller gets a complete one or none.
 */
#include "engine/audio/audio_clip.h"

#include <optional>
#include <string>

#include "engine/core/errors.h"

namespace evo {
namespace {

// Builds the value from little-endian bytes, so neither host byte order nor alignment matters.
// There is no bounds check: the caller must know that `at + 4` bytes exist. Each byte is widened
// to unsigned first, because a top byte of 0x80 or more would not fit a signed int after the shift
// by 24.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Compares exactly four bytes, so `tag` must have four characters to match, which is why "fmt "
// carries its trailing space.
bool IsTag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

// The braces in FromWav fill these by position, and the file stores blockAlign (offset 12) before
// bits (offset 14), so keep the two orders apart when changing either.
struct Format {
    int channels;
    int frequency;
    int bits;
    int blockAlign;
};

// The longest clip an arrangement may build, in seconds: room for any loop, and
// a bound on what a broken arrangement can make the loader allocate.
constexpr std::uint64_t kLongestArrangedSeconds = 600;
// The largest clip an arrangement may build: a bound that a made-up sample rate
// cannot lift.
constexpr std::uint64_t kLargestArrangedBytes = std::uint64_t{64} << 20;
// The highest sample rate a clip may declare.
constexpr int kHighestSampleRate = 192000;

}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string_view path, std::span<const std::uint8_t> bytes) {
    auto fail = [&](const std::string& what) -> ContentError {
        return ContentError(std::string(path) + ": malformed WAV: " + what);
    };
    // Covers the three four-byte header fields, so both tag reads below stay in range. The RIFF
    // size at offset 4 is not consulted; chunks are bounded by the real byte count.
    if (bytes.size() < 12) throw fail("too short for a RIFF header");
    if (!IsTag(bytes, 0, "RIFF")) throw fail("not a RIFF file");
    if (!IsTag(bytes, 8, "WAVE")) throw fail("RIFF file of another kind than WAVE");

    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::span<const std::uint8_t> bars;
    // Every chunk is a tag, a 32-bit size and the body, padded to an even length.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag(reinterpret_cast<const char*>(bytes.data() + at), 4);
        const std::uint64_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition ensures body <= bytes.size(), so the subtraction cannot wrap. Past
        // this check the whole body is in range, which the reads and subspans below rely on.
        if (size > bytes.size() - body) {
            throw fail("chunk '" + tag + "' claims " + std::to_string(size) + " bytes but the file holds " +
                       std::to_string(bytes.size() - body) + " (truncated)");
        }
        // The first chunk of each kind counts and repeats are skipped, as are unknown tags.
        if (tag == "fmt " && !format) {
            if (size < 16) throw fail("fmt chunk is " + std::to_string(size) + " bytes, under 16");
            const int formatTag = ReadU16(bytes, body);
            if (formatTag != 1) throw fail("format tag " + std::to_string(formatTag) + " is not PCM (1)");
            Format f{ReadU16(bytes, body + 2), static_cast<int>(ReadU32(bytes, body + 4)), ReadU16(bytes, body + 14),
                     ReadU16(bytes, body + 12)};
            if (f.channels != 1 && f.channels != 2) {
                throw fail(std::to_string(f.channels) + " channels; only mono and stereo are supported");
            }
            if (f.bits != 8 && f.bits != 16) {
                throw fail(std::to_string(f.bits) + " bits per sample; only 8 and 16 are supported");
            }
            // A stored rate above the int range turns negative in the cast, so the lower bound
            // rejects it too.
            if (f.frequency <= 0 || f.frequency > kHighestSampleRate) {
                throw fail("sample rate " + std::to_string(f.frequency));
            }
            // Stereo at 16 bits must give 2 * 16 / 8 = 4. Passing this also proves blockAlign is
            // not zero, which the divisions further down need.
            if (f.blockAlign != f.channels * f.bits / 8) {
                throw fail("block align " + std::to_string(f.blockAlign) + " does not match " +
                           std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits");
            }
            format = f;
        } else if (tag == "data" && !haveData) {
            // An empty data chunk is accepted, so the span's emptiness cannot tell whether one was
            // seen; haveData does.
            data = bytes.subspan(body, static_cast<std::size_t>(size));
            haveData = true;
        } else if (tag == "bars" && bars.empty()) {
            // Four bytes of bar length plus at least one two-byte bar number make 6. An accepted
            // chunk is therefore never empty, so bars.empty() can later mean that there is no
            // arrangement.
            if (size < 6 || size % 2 != 0) throw fail("bars chunk of " + std::to_string(size) + " bytes");
            bars = bytes.subspan(body, static_cast<std::size_t>(size));
        }
        // An odd body is followed by a padding byte: a body at 20 of size 5 puts the next chunk at
        // 26. If the last chunk lacks its padding, `at` lands one past the end and the loop just
        // stops.
        at = body + static_cast<std::size_t>(size) + static_cast<std::size_t>(size & 1);
    }
    if (!format) throw fail("no fmt chunk");
    if (!haveData) throw fail("no data chunk");
    if (data.size() % static_cast<std::size_t>(format->blockAlign) != 0) {
        throw fail("data chunk of " + std::to_string(data.size()) + " bytes is not a whole number of " +
                   std::to_string(format->blockAlign) + "-byte sample frames (truncated)");
    }

    auto clip = std::make_unique<AudioClip>();
    clip->SetPath(std::string(path));
    // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    clip->SetName(std::string(path.substr(path.rfind('/') + 1)));
    clip->channels_ = format->channels;
    clip->frequency_ = format->frequency;
    clip->bitsPerSample_ = format->bits;
    const auto frameBytes = static_cast<std::size_t>(format->blockAlign);
    if (bars.empty()) {
        clip->data_.assign(data.begin(), data.end());
    } else {
        // The data holds each distinct bar once; the arrangement lists the bars in playing order.
        const std::size_t barFrames = ReadU32(bars, 0);
        const std::size_t stored = data.size() / frameBytes;
        // The zero test must come first, as it keeps the modulo from dividing by zero. With 1000
        // stored frames, bars of 250 give four bars, numbered 0 to 3.
        if (barFrames == 0 || stored == 0 || stored % barFrames != 0) {
            throw fail("bars of " + std::to_string(barFrames) + " frames do not divide the " + std::to_string(stored) +
                       " frames of the data");
        }
        const std::size_t count = (bars.size() - 4) / 2;
        // Compared in frames: at 44100 Hz the limit is 600 * 44100 = 26460000. The product is
        // taken in 64 bits, so large counts and bar lengths cannot wrap below the limit.
        if (std::uint64_t{count} * barFrames > kLongestArrangedSeconds * static_cast<std::uint64_t>(format->frequency)) {
            throw fail("an arrangement of " + std::to_string(count) + " bars is longer than " +
                       std::to_string(kLongestArrangedSeconds) + " s");
        }
        const std::size_t barBytes = barFrames * frameBytes;
        // The time limit alone is not enough: 600 s of 16-bit stereo at 192000 Hz would be
        // 460800000 bytes, well over the 67108864 allowed here.
        if (std::uint64_t{count} * barBytes > kLargestArrangedBytes) {
            throw fail("an arrangement of " + std::to_string(count) + " bars is larger than " +
                       std::to_string(kLargestArrangedBytes >> 20) + " MiB");
        }
        // Every bar number is checked before anything is made for the arrangement.
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t bar = ReadU16(bars, 4 + 2 * i);
            if (bar >= stored / barFrames) {
                throw fail("bar " + std::to_string(bar) + " of the arrangement is not among the " +
                           std::to_string(stored / barFrames) + " stored");
            }
        }
        clip->data_.reserve(count * barBytes);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t bar = ReadU16(bars, 4 + 2 * i);
            // With barBytes of 1000, bar 2 copies bytes 2000 to 2999.
            const auto from = data.begin() + static_cast<std::ptrdiff_t>(bar * barBytes);
            clip->data_.insert(clip->data_.end(), from, from + static_cast<std::ptrdiff_t>(barBytes));
        }
    }
    // Counted from the assembled samples, so for an arranged clip the length covers the repeats
    // and not just the stored bars.
    clip->frames_ = clip->data_.size() / frameBytes;
    return clip;
}

}  // namespace evo
