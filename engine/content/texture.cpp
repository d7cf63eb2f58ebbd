/*
 * Checks and holds RGBA pixels and reads single ones as colours in 0 to 1. Pixels handed over
 * ready-made are checked in the constructor; those behind a decode function are made and checked
 * when Pixels() first calls Decode, so a wrong size shows up only then.
 */
#include "engine/content/texture.h"

#include <stdexcept>
#include <string>

#include "engine/core/errors.h"

namespace evo {

namespace {
void CheckPixelCount(int width, int height, std::size_t bytes) {
    // The signs are tested first because a negative size cast to size_t turns huge. A 2x3 picture
    // needs 2 * 3 * 4 = 24 bytes.
    if (width < 0 || height < 0 || bytes != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("texture of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " given " + std::to_string(bytes) + " bytes of pixels");
    }
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    CheckPixelCount(width_, height_, pixels_.size());
}

Texture::Texture(int width, int height, std::function<std::vector<std::uint8_t>()> decode)
    : width_(width), height_(height), decode_(std::move(decode)) {}

void Texture::Decode() const {
    std::vector<std::uint8_t> rgba = decode_();
    CheckPixelCount(width_, height_, rgba.size());
    pixels_ = std::move(rgba);
    // Cleared last: when decoding or the size check throws, decode_ stays set and the next use
    // tries again.
    decode_ = nullptr;
}

Color Texture::PixelAt(int x, int y) const {
    const std::vector<std::uint8_t>& pixels = Pixels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw IndexError("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") of a " +
                         std::to_string(width_) + "x" + std::to_string(height_) + " texture");
    }
    // Column 1, row 2 at width 4 starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f, pixels[at + 3] / 255.0f};
}

}  // namespace evo
