#include "engine/backend/gles3/text_layout.h"

#include <algorithm>
#include <charconv>

namespace evo {
namespace {

constexpr std::size_t kMaxColorDepth = 8;

bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return false;
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    out = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
           (value & 0xFF) / 255.0f};
    return true;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0)) {
        ++i;
        return U'\uFFFD';
    }
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

void TextLayout::Parse(std::string_view text, const Color& base) {
    chars_.clear();
    Color colors[kMaxColorDepth];
    std::size_t depth = 0;
    int bold = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                Color parsed;
                if (tag == "b") {
                    ++bold;
                } else if (tag == "/b") {
                    bold = std::max(0, bold - 1);
                } else if (tag.starts_with("color=#") && ParseHexColor(tag.substr(7), parsed)) {
                    if (depth < kMaxColorDepth) colors[depth] = parsed;
                    ++depth;
                } else if (tag == "/color") {
                    if (depth > 0) --depth;
                } else if (!(tag == "i" || tag == "/i" || tag.starts_with("size=") || tag == "/size")) {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        const char32_t code = DecodeUtf8(text, i);
        Color tint = depth == 0 ? base : colors[std::min(depth, kMaxColorDepth) - 1];
        tint.a *= depth == 0 ? 1 : base.a;
        chars_.push_back({code, bold > 0, tint});
    }
}

float TextLayout::Advance(const FontAtlas& atlas, const StyledChar& c, float scale) const {
    return c.code == U'\n' ? 0 : atlas.Find(c.code, c.bold).advance * scale;
}

void TextLayout::Wrap(const FontAtlas& atlas, float scale, float maxWidth) {
    lines_.clear();
    std::size_t begin = 0;
    float width = 0;
    // The last space of the line and the width before it.
    std::size_t space = std::string_view::npos;
    float widthAtSpace = 0;
    for (std::size_t i = 0; i < chars_.size(); ++i) {
        const StyledChar& c = chars_[i];
        if (c.code == U'\n') {
            lines_.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            space = std::string_view::npos;
            continue;
        }
        const float advance = Advance(atlas, c, scale);
        if (c.code == U' ') {
            space = i;
            widthAtSpace = width;
        } else if (maxWidth > 0 && width + advance > maxWidth && space != std::string_view::npos) {
            lines_.push_back({begin, space, widthAtSpace});
            begin = space + 1;
            width = 0;
            for (std::size_t k = begin; k < i; ++k) width += Advance(atlas, chars_[k], scale);
            space = std::string_view::npos;
        }
        width += advance;
    }
    lines_.push_back({begin, chars_.size(), width});
}

void TextLayout::Add(const FontAtlas& atlas, std::string_view text, const TextStyle& style, const Rect& box,
                     const PlaneMap& map, QuadBatch& out) {
    if (text.empty() || style.fontSize <= 0) return;
    Parse(text, style.color);
    const float scale = style.fontSize / atlas.BakeSize();
    Wrap(atlas, scale, box.size.x);

    const int align = static_cast<int>(style.alignment);
    const int column = align % 3;  // left, centre, right
    const int row = align / 3;     // upper, middle, lower
    const float blockHeight = style.fontSize * static_cast<float>(lines_.size());
    float top = box.Max().y;
    if (row == 1) top = box.min.y + (box.size.y + blockHeight) * 0.5f;
    if (row == 2) top = box.min.y + blockHeight;

    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        float x = box.min.x;
        if (column == 1) x = box.min.x + (box.size.x - line.width) * 0.5f;
        if (column == 2) x = box.Max().x - line.width;
        const bool boldLine = line.begin < line.end && chars_[line.begin].bold;
        const float baseline = top - style.fontSize * static_cast<float>(l) - atlas.Ascent(boldLine) * scale;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = chars_[i];
            const Glyph& g = atlas.Find(c.code, c.bold);
            if (g.boxMax.x > g.boxMin.x && c.code != U' ') {
                const Vec2 lo{x + g.boxMin.x * scale, baseline + g.boxMin.y * scale};
                const Vec2 hi{x + g.boxMax.x * scale, baseline + g.boxMax.y * scale};
                out.AddQuad({QuadVertex{map(lo), g.uvMin, c.color}, QuadVertex{map({lo.x, hi.y}), {g.uvMin.x, g.uvMax.y}, c.color},
                             QuadVertex{map(hi), g.uvMax, c.color}, QuadVertex{map({hi.x, lo.y}), {g.uvMax.x, g.uvMin.y}, c.color}},
                            ObjectHandle{}, kAlphaBlend);
            }
            x += g.advance * scale;
        }
    }
}

}  // namespace evo
