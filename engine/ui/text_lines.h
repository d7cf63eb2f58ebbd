#pragma once
// TextLines: a UI string broken into lines for its box, at the size that makes
// it fit. The font size is the height of a line. Lines wrap at spaces to the
// box's width (a word wider than it stays whole) and at "\n"; when the wrapped
// text is still wider or taller than the box, the size steps down until it fits,
// to no less than a quarter of the authored size (below that a label is no
// longer read, and an overflow the content must mend shows plainly).
// UTF-8. Markup tags <b>, <i>, <color=#RRGGBB[AA]> and <size=N> (with their
// closing tags) style the text; <i> and <size> are accepted and drawn plain.
// Anything else between angle brackets is drawn as written.

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/font_metrics.h"

namespace evo {

struct StyledChar {
    char32_t code;
    bool bold;
    // A colour tag's colour; the graphic's own colour otherwise.
    bool tagged;
    Color tag;
};

struct TextLine {
    // Characters [begin, end) of the chars.
    std::size_t begin, end;
    // In the element's units, at the fitted size.
    float width;
};

class TextLines {
public:
    // Lays `text` out at `fontSize` for a box of `box`, both in the element's
    // units (a box side that is not positive does not limit it).
    void Set(const FontMetrics& metrics, std::string_view text, float fontSize, Vec2 box);

    // The size the text is shown at.
    float FontSize() const { return fontSize_; }
    const std::vector<StyledChar>& Chars() const { return chars_; }
    const std::vector<TextLine>& Lines() const { return lines_; }
    // The widest line and the block's height, in the element's units.
    Vec2 Extent() const;
    // Whether the text lies inside a box of `box`.
    bool FitsIn(Vec2 box) const;

    // How a character shows in a graphic of colour `base`: a tag's colour keeps the graphic's alpha.
    static Color ColorOf(const StyledChar& c, const Color& base);

private:
    void Parse(std::string_view text);
    void Wrap(const FontMetrics& metrics, float fontSize, float maxWidth);

    std::vector<StyledChar> chars_;
    std::vector<TextLine> lines_;
    float fontSize_ = 0;
};

// Decodes one UTF-8 character at `text[i]`, moving `i` past it (U+FFFD for a bad byte).
char32_t DecodeUtf8(std::string_view text, std::size_t& i);

}  // namespace evo
