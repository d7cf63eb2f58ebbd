#include "engine/content/png_decoder.h"

#include <climits>

#include "engine/content/content_place.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace evo {

std::unique_ptr<Texture> DecodePng(const std::string& file, std::string_view bytes) {
    const ContentPlace place{file, 0, {}, {}, {}};
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) place.Fail("PNG file too large");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    // The header alone is read first: a few bytes can claim a picture of
    // gigabytes, and the decoder would allocate it before finding the data short.
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) place.Fail("not a readable PNG (bad header)");
    if (width <= 0 || height <= 0 || width > kMaxPngSide || height > kMaxPngSide) {
        place.Fail("PNG of " + std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
                   std::to_string(kMaxPngSide) + " on a side");
    }
    if (channels < 1 || channels > 4) place.Fail("PNG with " + std::to_string(channels) + " channels");
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (pixels == nullptr) {
        // The decoder gives no reason for some faults (a reserved deflate block type).
        const char* reason = stbi_failure_reason();
        place.Fail(std::string("not a readable PNG (") + (reason ? reason : "corrupt data") + ")");
    }
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> rgba(pixels, pixels + size);
    stbi_image_free(pixels);
    return std::make_unique<Texture>(width, height, std::move(rgba));
}

}  // namespace evo
