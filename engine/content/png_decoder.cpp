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
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) place.Fail(std::string("not a readable PNG (") + stbi_failure_reason() + ")");
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> rgba(pixels, pixels + size);
    stbi_image_free(pixels);
    return std::make_unique<Texture>(width, height, std::move(rgba));
}

}  // namespace evo
