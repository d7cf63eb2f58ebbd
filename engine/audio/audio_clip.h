#pragma once
// AudioClip: a sound in memory, decoded from a WAV file: 8-bit (unsigned) or
// 16-bit (signed, little-endian) PCM, mono or stereo, any sample rate.
//
// A long loop made of repeated bars may store each distinct bar once: a "bars"
// chunk (a 32-bit bar length in sample frames, then 16-bit bar numbers in
// playing order) arranges the data chunk's bars into the clip at load, so the
// download carries each bar once whatever its compression's reach.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace evo {

class AudioClip : public Asset {
    EVO_TYPE(AudioClip)

public:
    // Decodes the WAV bytes of the file at resource path `path`; throws ContentError naming the file.
    static std::unique_ptr<AudioClip> FromWav(std::string_view path, std::span<const std::uint8_t> bytes);

    int Channels() const { return channels_; }
    // Sample frames per second.
    int Frequency() const { return frequency_; }
    int BitsPerSample() const { return bitsPerSample_; }
    // Sample frames (one sample per channel each).
    std::size_t SampleFrames() const { return frames_; }
    // Seconds.
    float Length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0; }
    // The PCM samples as stored in the file, channels interleaved.
    std::span<const std::uint8_t> Data() const { return data_; }

private:
    int channels_ = 1;
    int frequency_ = 0;
    int bitsPerSample_ = 16;
    std::size_t frames_ = 0;
    std::vector<std::uint8_t> data_;
};

}  // namespace evo
