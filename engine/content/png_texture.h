#pragma once
// A PNG file as a texture that decodes on first use.

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/texture.h"

namespace evo {

// A texture of the PNG `bytes`: its header is checked and its size read now
// (ReadPngHeader: bad data throws ContentError naming `file` at once), its
// pixels are decoded by DecodePng when first asked for.
std::unique_ptr<Texture> PngTexture(const std::string& file, std::string bytes);

}  // namespace evo
