// A PNG file from content: decoded, or refused with a ContentError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/content/png_decoder.h"
#include "engine/core/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        evo::DecodePng("Fuzz/Input.png", std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const evo::ContentError&) {
    }
    return 0;
}
