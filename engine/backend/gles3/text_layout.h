#pragma once
// TextLayout: a UI text's lines (see TextLines: wrapping, shrinking to fit,
// markup) set in its rectangle as glyph quads, the block aligned by the
// widget's alignment. A character the atlas lacks shows as '?'.

#include <string_view>

#include "engine/backend/gles3/font_atlas.h"
#include "engine/backend/gles3/quad_batch.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_graphic.h"
#include "engine/ui/text_lines.h"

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
    // Lays `text` out in `box` at the style's size (both in output units) and appends its quads to `out`.
    void Add(const FontAtlas& atlas, std::string_view text, const TextStyle& style, const Rect& box,
             const PlaneMap& map, QuadBatch& out);
    // Appends the quads of `lines`, laid out in the element's units and drawn
    // at `scale` output units per element unit, aligned in `box` (output units).
    static void Draw(const FontAtlas& atlas, const TextLines& lines, float scale, TextAlignment alignment,
                     const Color& color, const Rect& box, const PlaneMap& map, QuadBatch& out);

private:
    TextLines lines_;
};

}  // namespace evo
