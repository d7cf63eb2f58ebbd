#pragma once
// Texture: a picture decoded into RGBA8 pixels, rows from the top. Renderers and
// sprites refer to it; a backend uploads the pixels. A texture made from a file
// knows its size at once and decodes its pixels when they are first asked for,
// so a run that draws nothing (headless) decodes nothing.

#include <cstdint>
#include <functional>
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
    // A texture whose pixels `decode` makes on first use (it may throw, as often as asked).
    Texture(int width, int height, std::function<std::vector<std::uint8_t>()> decode);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Four bytes per pixel (r, g, b, a), row by row from the top.
    const std::vector<std::uint8_t>& Pixels() const {
        if (decode_) Decode();
        return pixels_;
    }
    // Whether the pixels are there yet.
    bool IsDecoded() const { return !decode_; }
    void ReadNow() const override { Pixels(); }
    // The pixel at column `x`, row `y` from the top; throws IndexError outside the picture.
    Color PixelAt(int x, int y) const;

private:
    void Decode() const;

    int width_ = 0;
    int height_ = 0;
    // Filled on first use when decode_ is set; decode_ is dropped once it succeeds.
    mutable std::vector<std::uint8_t> pixels_;
    mutable std::function<std::vector<std::uint8_t>()> decode_;
};

}  // namespace evo
