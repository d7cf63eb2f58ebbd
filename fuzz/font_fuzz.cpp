// A font file from content: checked, then baked into the UI atlas with the
// bundled bold face, or refused with a ContentError.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/backend/gles3/font_atlas.h"
#include "engine/core/errors.h"

namespace {

const std::vector<unsigned char>& BundledBold() {
    static const std::vector<unsigned char> bold = [] {
        std::ifstream in(EVO_SOURCE_DIR "/content/Fonts/DejaVuSans-Bold.ttf", std::ios::binary);
        return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return bold;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        evo::FontAtlas::FromFonts(std::vector<unsigned char>(data, data + size), BundledBold());
    } catch (const evo::ContentError&) {
    }
    return 0;
}
