#pragma once
// TextLayout: a UI string set in its rectangle as glyph quads. The font size is
// the height of a line in the element's units; lines wrap at spaces to the
// rectangle's width (a word wider than it stays whole) and at "\n", and the
// block is aligned by the widget's alignment. UTF-8; a character the atlas
// lacks shows as '?'. Markup tags <b>, <i>, <color=#RRGGBB[AA]> and <size=N>
// (with their closing tags) style the text; <i> and <size> are accepted and
// drawn plain. Anything else between angle brackets is drawn as written.

#include <string_view>
#include <vector>

#include "engine/backend/gles3/font_atlas.h"
#include "engine/backend/gles3/quad_batch.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_graphic.h"

namespace evo {

// Where a point of an element's plane ends up: origin + scale * p, then through
// `world` when set (a world-space canvas) or as screen pixels at z 0.
struct PlaneMap {
    Vec2 origin{0, 0};
    Vec2 scale{1, 1};
    const Mat4* world = nullptr;

    Vec3 operator()(Vec2 p) const {
        const Vec2 out = origin + scale * p;
        return world ? Vec3(*world * Vec4(out, 0, 1)) : Vec3(out, 0);
    }
};

struct TextStyle {
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    Color color = Color::White();
};

class TextLayout {
public:
    // Appends the quads of `text` set in `box` (the element's units) to `out`.
    void Add(const FontAtlas& atlas, std::string_view text, const TextStyle& style, const Rect& box,
             const PlaneMap& map, QuadBatch& out);

private:
    struct StyledChar {
        char32_t code;
        bool bold;
        Color color;
    };
    struct Line {
        std::size_t begin, end;
        float width;
    };
    void Parse(std::string_view text, const Color& base);
    void Wrap(const FontAtlas& atlas, float scale, float maxWidth);
    float Advance(const FontAtlas& atlas, const StyledChar& c, float scale) const;

    std::vector<StyledChar> chars_;
    std::vector<Line> lines_;
};

// Decodes one UTF-8 character at `text[i]`, moving `i` past it (U+FFFD for a bad byte).
char32_t DecodeUtf8(std::string_view text, std::size_t& i);

}  // namespace evo
