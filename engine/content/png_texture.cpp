#include "engine/content/png_texture.h"

#include <cstdint>

#include "engine/content/content_place.h"
#include "engine/content/png_decoder.h"

namespace evo {

namespace {

std::uint32_t ReadBigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::unique_ptr<Texture> PngTexture(const std::string& file, std::string_view bytes) {
    const ContentPlace place{file, 0, {}, {}, {}};
    // The signature, then the header chunk: length 13, "IHDR", width, height (big-endian).
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 8;
    if (bytes.size() < kHeaderEnd || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") {
        place.Fail("not a readable PNG (no PNG header)");
    }
    const std::uint32_t width = ReadBigEndian32(bytes, 16);
    const std::uint32_t height = ReadBigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > (1u << 24) || height > (1u << 24)) {
        place.Fail("not a readable PNG (a size of " + std::to_string(width) + " x " + std::to_string(height) + ")");
    }
    // The file's bytes wait inside the decoder until the pixels are wanted.
    return std::make_unique<Texture>(static_cast<int>(width), static_cast<int>(height), [file, kept = std::string(bytes)] {
        return DecodePng(file, kept)->Pixels();
    });
}

}  // namespace evo
