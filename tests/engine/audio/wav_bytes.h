#pragma once
// Builds WAV files in memory for the audio tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace evo::test {

struct WavFormat {
    int formatTag = 1;
    int channels = 1;
    int frequency = 8000;
    int bits = 16;
    // Computed from channels and bits when 0.
    int blockAlign = 0;
    int fmtSize = 16;
};

inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}

inline void PutTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

// A chunk: tag, size, body, pad byte when the size is odd.
inline void PutChunk(std::vector<std::uint8_t>& out, std::string_view tag, const std::vector<std::uint8_t>& body) {
    PutTag(out, tag);
    PutU32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
}

inline std::vector<std::uint8_t> FmtBody(const WavFormat& s) {
    std::vector<std::uint8_t> fmt;
    const int align = s.blockAlign ? s.blockAlign : s.channels * s.bits / 8;
    PutU16(fmt, static_cast<std::uint32_t>(s.formatTag));
    PutU16(fmt, static_cast<std::uint32_t>(s.channels));
    PutU32(fmt, static_cast<std::uint32_t>(s.frequency));
    PutU32(fmt, static_cast<std::uint32_t>(s.frequency * align));
    PutU16(fmt, static_cast<std::uint32_t>(align));
    PutU16(fmt, static_cast<std::uint32_t>(s.bits));
    fmt.resize(static_cast<std::size_t>(s.fmtSize), 0);
    return fmt;
}

// RIFF/WAVE around the given chunks.
inline std::vector<std::uint8_t> Riff(const std::vector<std::uint8_t>& chunks) {
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    PutU32(out, static_cast<std::uint32_t>(4 + chunks.size()));
    PutTag(out, "WAVE");
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

// A whole WAV file of `format` holding `data`.
inline std::vector<std::uint8_t> Wav(const WavFormat& format, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> chunks;
    PutChunk(chunks, "fmt ", FmtBody(format));
    PutChunk(chunks, "data", data);
    return Riff(chunks);
}

// `frames` frames of silence-ish ramp data for `format`.
inline std::vector<std::uint8_t> Samples(const WavFormat& format, std::size_t frames) {
    std::vector<std::uint8_t> data(frames * static_cast<std::size_t>(format.channels * format.bits / 8));
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7);
    return data;
}

}  // namespace evo::test
