#pragma once
// Texture: a picture decoded into RGBA8 pixels, rows from the top. Renderers and
// sprites refer to it; a backend uploads the pixels.

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/color.h"

namespace evo {

class Texture final : public Asset {
    EVO_TYPE(Texture)

public:
    Texture() = default;
    // Takes `rgba` (width × height × 4 bytes); throws std::invalid_argument on a size mismatch.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Four bytes per pixel (r, g, b, a), row by row from the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // The pixel at column `x`, row `y` from the top; throws IndexError outside the picture.
    Color PixelAt(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace evo
