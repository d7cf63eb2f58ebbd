// A WAV file from content: decoded, or refused with a ContentError.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        evo::AudioClip::FromWav("Fuzz/Input", std::span<const std::uint8_t>(data, size));
    } catch (const evo::ContentError&) {
    }
    return 0;
}
