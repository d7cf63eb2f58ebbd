#pragma once
// FontAtlas: the UI font baked once into one RGBA picture (white, coverage in
// alpha) with stb_truetype: DejaVu Sans regular and bold, Latin-1, Latin
// Extended-A and common punctuation. Two extra cells let everything else drawn
// with quads share the atlas: a white cell (plain rectangles, lines) and a soft
// round dot (untextured particles). Rows run from the top, like a Texture.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/font_metrics.h"

namespace evo {

struct Glyph {
    char32_t code = 0;
    // Texture coordinates, v up from the picture's bottom row.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{0, 0};
    // The quad around the pen position at the bake size, y up from the baseline.
    Vec2 boxMin{0, 0};
    Vec2 boxMax{0, 0};
    // Pen movement at the bake size.
    float advance = 0;
};

class FontAtlas {
public:
    // Bakes "DejaVuSans.ttf" and "DejaVuSans-Bold.ttf" of `fontsDirectory`. A face
    // that does not pass the bounds-checked scan (true_type_check.h) is replaced
    // by the bundled one with a warning; throws ContentError naming a file that
    // is missing, or unusable with no usable bundled face.
    static std::unique_ptr<FontAtlas> Load(const std::string& fontsDirectory);
    // Bakes the two faces given as TrueType files; throws ContentError when one
    // does not pass the scan.
    static std::unique_ptr<FontAtlas> FromFonts(const std::vector<unsigned char>& regular,
                                                const std::vector<unsigned char>& bold);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    // Line height in pixels that glyph boxes are measured at.
    float BakeSize() const { return kBakeSize; }
    // Baseline below the top of a line, at the bake size.
    float Ascent(bool bold) const { return ascent_[bold]; }
    // The glyph of `code` (the regular or bold face), or that of '?' when not baked.
    const Glyph& Find(char32_t code, bool bold) const;
    // The baked advances per unit of line height, for the UI's text layout.
    const FontMetrics& Metrics() const { return metrics_; }

    // The middle of the white cell, and the corners of the soft dot cell.
    Vec2 WhiteUv() const { return whiteUv_; }
    Vec2 DotUvMin() const { return dotMin_; }
    Vec2 DotUvMax() const { return dotMax_; }

    static constexpr float kBakeSize = 48;
    // Where the system keeps the faces the game ships with (Debian's fonts-dejavu-core).
    static constexpr const char* kBundledFontsDirectory = "/usr/share/fonts/truetype/dejavu";

private:
    FontAtlas() = default;
    void Bake(const std::vector<unsigned char>& regular, const std::vector<unsigned char>& bold);
    void DrawCells(int top);

    // Both faces' glyph ranges at kBakeSize fill a little over half of a 1024
    // square: a texture no larger is sooner uploaded and filtered.
    int width_ = 1024;
    int height_ = 1024;
    std::vector<std::uint8_t> pixels_;
    // Sorted by code, one list per face.
    std::vector<Glyph> glyphs_[2];
    float ascent_[2] = {0, 0};
    FontMetrics metrics_;
    Vec2 whiteUv_{0, 0};
    Vec2 dotMin_{0, 0};
    Vec2 dotMax_{0, 0};
};

}  // namespace evo
