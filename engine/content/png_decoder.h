#pragma once
// PNG files as textures.

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/texture.h"

namespace evo {

// The longest side a PNG may have: four times the largest picture the game
// ships, and a 64 MiB texture at most.
inline constexpr int kMaxPngSide = 4096;

// A PNG's size in pixels, read from its header without decoding.
struct PngSize {
    int width;
    int height;
};

// Checks PNG `bytes` as far as it can without decoding (signature, chunks,
// header, size limits) and gives the picture's size; bad data throws
// ContentError naming `file`.
PngSize ReadPngHeader(const std::string& file, std::string_view bytes);

// Decodes PNG `bytes` into an RGBA8 texture; bad data throws ContentError naming `file`.
std::unique_ptr<Texture> DecodePng(const std::string& file, std::string_view bytes);

}  // namespace evo
