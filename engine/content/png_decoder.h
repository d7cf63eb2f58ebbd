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

// Decodes PNG `bytes` into an RGBA8 texture; bad data throws ContentError naming `file`.
std::unique_ptr<Texture> DecodePng(const std::string& file, std::string_view bytes);

}  // namespace evo
