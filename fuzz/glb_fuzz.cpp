// A model file (.glb) from content: read into a model, or refused with a ContentError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/render/glb_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        evo::ReadGlb("Fuzz/Input.glb", std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const evo::ContentError&) {
    }
    return 0;
}
