/*
 * Turns text into glyph quads: one path wraps a string first, the other takes lines already laid
 * out. Both end in the same loop, which places the block in the box, walks each line with a pen
 * position and sends each corner through the plane map before it joins the batch. The string path
 * keeps its lines in a member that the next call overwrites.
 */
#include "engine/backend/gles3/text_layout.h"

namespace evo {

void TextLayout::Add(const FontAtlas& atlas, std::string_view text, const TextStyle& style, const Rect& box,
                     const PlaneMap& map, QuadBatch& out) {
    if (text.empty() || style.fontSize <= 0) return;
    lines_.Set(atlas.Metrics(), text, style.fontSize, box.size);
    // Scale is 1 because the lines were just laid out in output units, the same units as the box.
    Draw(atlas, lines_, 1, style.alignment, style.color, box, map, out);
}

void TextLayout::Draw(const FontAtlas& atlas, const TextLines& lines, float scale, TextAlignment alignment,
                      const Color& color, const Rect& box, const PlaneMap& map, QuadBatch& out) {
    const float fontSize = lines.FontSize() * scale;
    if (lines.Chars().empty() || fontSize <= 0) return;
    const float glyphScale = fontSize / atlas.BakeSize();
    const int align = static_cast<int>(alignment);
    // Alignment values run row by row: 5 gives column 2 and row 1, so right and middle.
    const int column = align % 3;  // left, centre, right
    const int row = align / 3;     // upper, middle, lower
    const float blockHeight = fontSize * static_cast<float>(lines.Lines().size());
    // y points up, so top is the block's upper edge. In a box from 0 to 100 with two lines of size
    // 20, it is 100 for upper, 70 for middle and 40 for lower.
    float top = box.Max().y;
    if (row == 1) top = box.min.y + (box.size.y + blockHeight) * 0.5f;
    if (row == 2) top = box.min.y + blockHeight;

    const auto& chars = lines.Chars();
    for (std::size_t l = 0; l < lines.Lines().size(); ++l) {
        const TextLine& line = lines.Lines()[l];
        const float width = line.width * scale;
        float x = box.min.x;
        if (column == 1) x = box.min.x + (box.size.x - width) * 0.5f;
        if (column == 2) x = box.Max().x - width;
        // The first character picks the ascent for the whole line, so mixed weights share one
        // baseline. An empty line has no character to read and takes the regular ascent.
        const bool boldLine = line.begin < line.end && chars[line.begin].bold;
        const float baseline = top - fontSize * static_cast<float>(l) - atlas.Ascent(boldLine) * glyphScale;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = chars[i];
            const Glyph& g = atlas.Find(c.code, c.bold);
            if (g.boxMax.x > g.boxMin.x && c.code != U' ') {
                const Color tint = TextLines::ColorOf(c, color);
                const Vec2 lo{x + g.boxMin.x * glyphScale, baseline + g.boxMin.y * glyphScale};
                const Vec2 hi{x + g.boxMax.x * glyphScale, baseline + g.boxMax.y * glyphScale};
                out.AddQuad({QuadVertex{map(lo), g.uvMin, tint}, QuadVertex{map({lo.x, hi.y}), {g.uvMin.x, g.uvMax.y}, tint},
                             QuadVertex{map(hi), g.uvMax, tint}, QuadVertex{map({hi.x, lo.y}), {g.uvMax.x, g.uvMin.y}, tint}},
                            ObjectHandle{}, kAlphaBlend);
            }
            // Advances even when no quad was added, or spaces would take no width.
            x += g.advance * glyphScale;
        }
    }
}

}  // namespace evo
