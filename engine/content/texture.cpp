#include "engine/content/texture.h"

#include <stdexcept>
#include <string>

#include "engine/core/errors.h"

namespace evo {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    if (width < 0 || height < 0 ||
        pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("texture of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " given " + std::to_string(pixels_.size()) + " bytes of pixels");
    }
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw IndexError("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") of a " +
                         std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    }
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f, pixels_[at + 3] / 255.0f};
}

}  // namespace evo
