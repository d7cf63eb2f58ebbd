#pragma once
// PNG files from RGBA8 pixels (screenshots), written with stb_image_write.

#include <cstdint>
#include <string>
#include <vector>

namespace evo {

// Writes `rgba` (width x height x 4 bytes, rows from the top) to `path`; false
// (with a warning naming the file) when the size is wrong or it cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace evo
