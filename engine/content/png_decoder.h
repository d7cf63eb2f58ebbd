#pragma once
// PNG files as textures.

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/texture.h"

namespace evo {

// Decodes PNG `bytes` into an RGBA8 texture; bad data throws ContentError naming `file`.
std::unique_ptr<Texture> DecodePng(const std::string& file, std::string_view bytes);

}  // namespace evo
