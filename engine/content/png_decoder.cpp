#include "engine/content/png_decoder.h"

#include <climits>
#include <cstdint>

#include "engine/content/content_place.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace evo {

namespace {

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Walks the chunks (length, type, data, CRC) up to IEND. Each must lie inside
// the file, and an IDAT must hold data: the decoder copies an empty one from
// a buffer it never allocated.
std::string ChunkProblem(std::string_view bytes) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (!bytes.starts_with(kSignature)) return "no PNG signature";
    for (std::size_t at = kSignature.size(); bytes.size() - at >= 12;) {
        const std::uint32_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12) return "a chunk runs past the end of the file";
        if (type == "IDAT" && length == 0) return "an empty IDAT chunk";
        if (type == "IEND") return {};
        at += 12 + static_cast<std::size_t>(length);
    }
    return "no IEND chunk (truncated)";
}

// The decoder's reason, or `otherwise`: it gives none for some faults (a
// deflate block of the reserved type).
[[noreturn]] void FailUnreadable(const ContentPlace& place, const char* otherwise) {
    const char* reason = stbi_failure_reason();
    place.Fail(std::string("not a readable PNG (") + (reason != nullptr ? reason : otherwise) + ")");
}

}  // namespace

PngSize ReadPngHeader(const std::string& file, std::string_view bytes) {
    const ContentPlace place{file, 0, {}, {}, {}};
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) place.Fail("PNG file too large");
    if (const std::string problem = ChunkProblem(bytes); !problem.empty()) place.Fail("not a readable PNG (" + problem + ")");
    // A few bytes can claim a picture of gigabytes: the decoder would allocate
    // it before finding the data short, so the header is judged first.
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                               &height, &channels)) {
        FailUnreadable(place, "bad header");
    }
    if (width <= 0 || height <= 0 || width > kMaxPngSide || height > kMaxPngSide) {
        place.Fail("PNG of " + std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
                   std::to_string(kMaxPngSide) + " on a side");
    }
    if (channels < 1 || channels > 4) place.Fail("PNG with " + std::to_string(channels) + " channels");
    return {width, height};
}

std::unique_ptr<Texture> DecodePng(const std::string& file, std::string_view bytes) {
    const ContentPlace place{file, 0, {}, {}, {}};
    auto [width, height] = ReadPngHeader(file, bytes);
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (pixels == nullptr) FailUnreadable(place, "corrupt data");
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    std::vector<std::uint8_t> rgba(pixels, pixels + size);
    stbi_image_free(pixels);
    return std::make_unique<Texture>(width, height, std::move(rgba));
}

}  // namespace evo
