#pragma once
// TrueTypeProblem: a bounds-checked walk over everything stb_truetype reads of
// a font to bake some characters. stb_truetype trusts every offset, count and
// flag in the file, so a damaged or hostile font reads and writes outside its
// buffers; a font that passes this walk is one it handles safely. The walk
// follows stb_truetype's own lookups (table directory, the cmap subtable it
// picks, loca, hmtx, glyph outlines and composites) and refuses what it
// cannot handle (CFF outlines, collections, components placed by points).

#include <span>
#include <string>

namespace evo {

// Characters first .. first + count - 1.
struct CodeRange {
    int first;
    int count;
};

// Why the font in `bytes` cannot safely be baked at `pixelHeight` for `ranges`
// into an atlas of `atlasSide` pixels, or "" when it can.
std::string TrueTypeProblem(std::span<const unsigned char> bytes, std::span<const CodeRange> ranges, float pixelHeight,
                            int atlasSide);

}  // namespace evo
