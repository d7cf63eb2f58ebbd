/*
 * Checks that a picture's size fits its pixel buffer, then has stb write it as a PNG, logging a
 * warning on failure.
 */
#include "engine/backend/gles3/png_writer.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "engine/platform/log.h"

namespace evo {

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // stb receives no buffer length and reads height rows of width * 4 bytes, so the size must
    // match beforehand.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        Log::Warning("screenshot " + path + ": the picture has no pixels or the wrong size");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Warning("screenshot " + path + ": the file cannot be written");
        return false;
    }
    return true;
}

}  // namespace evo
