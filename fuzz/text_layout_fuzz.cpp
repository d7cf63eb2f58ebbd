// A UI text from content or a language table (any bytes, with markup): set in
// a box by the text layout. The first bytes choose the font size, the box and
// the alignment.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/backend/gles3/font_atlas.h"
#include "engine/backend/gles3/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto atlas = evo::FontAtlas::Load(EVO_SOURCE_DIR "/content/Fonts");
    if (size < 4) return 0;
    evo::TextStyle style;
    style.fontSize = static_cast<float>(data[0]);
    style.alignment = static_cast<evo::TextAlignment>(data[1] % 9);
    const evo::Rect box{{0, 0}, {static_cast<float>(data[2]) * 8, static_cast<float>(data[3]) * 8}};
    evo::TextLayout layout;
    evo::QuadBatch quads;
    layout.Add(*atlas, std::string_view(reinterpret_cast<const char*>(data) + 4, size - 4), style, box, {}, quads);
    return 0;
}
