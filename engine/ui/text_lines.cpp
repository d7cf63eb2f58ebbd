/*
 * Turns marked-up UTF-8 into styled characters, breaks them into lines and searches for a size
 * that fits the box. Set runs Parse once, since the characters do not depend on the size, then
 * calls Wrap for each size it tries. Each Wrap replaces the lines and the font size that Extent
 * and FitsIn read, so the last Wrap decides what is shown.
 */
#include "engine/ui/text_lines.h"

#include <algorithm>
#include <charconv>

namespace evo {
namespace {

constexpr std::size_t kMaxColorDepth = 8;
// The smallest size a text shrinks to, against its authored size.
constexpr float kSmallestScale = 0.25f;
// Halvings of the size range when looking for the largest size that fits.
constexpr int kFitSteps = 8;

bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing stops at the first character that is not a hex digit, so the end check rejects
    // "12345G".
    if (error != std::errc() || end != hex.data() + hex.size()) return false;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    if (hex.size() == 6) value = (value << 8) | 0xFF;
    out = {((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
           (value & 0xFF) / 255.0f};
    return true;
}

}  // namespace

// Needs `i` inside the text, and moves it by at least one byte, so a loop over the text ends even
// on bad input.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // The last continuation byte must lie inside the text: a three-byte lead at index 4 of 6 bytes
    // fails, as 4 + 2 >= 6. A single byte has nothing more to check.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0)) {
        ++i;
        return U'\uFFFD';
    }
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            // Skips the lead alone, so the byte that broke the sequence is read again as a start
            // of its own.
            ++i;
            return U'\uFFFD';
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return code;
}

Color TextLines::ColorOf(const StyledChar& c, const Color& base) {
    if (!c.tagged) return base;
    return {c.tag.r, c.tag.g, c.tag.b, c.tag.a * base.a};
}

void TextLines::Parse(std::string_view text) {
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
                    // Tags nested past the limit are counted but not stored, so their closing tags
                    // still pair up; the text inside them shows the deepest stored colour.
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
        // An unknown tag gives up only its "<" as a character, so in "<x<b>" the "<b>" is still
        // found and applied.
        const char32_t code = DecodeUtf8(text, i);
        const Color tag = depth == 0 ? Color::White() : colors[std::min(depth, kMaxColorDepth) - 1];
        chars_.push_back({code, bold > 0, depth > 0, tag});
    }
}

void TextLines::Wrap(const FontMetrics& metrics, float fontSize, float maxWidth) {
    const auto advance = [&](const StyledChar& c) { return c.code == U'\n' ? 0 : metrics.Advance(c.code, c.bold) * fontSize; };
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
        const float step = advance(c);
        if (c.code == U' ') {
            space = i;
            widthAtSpace = width;
        } else if (maxWidth > 0 && width + step > maxWidth && space != std::string_view::npos) {
            // The space at the break belongs to neither line. With characters 10 wide and a limit
            // of 50, "ab cde" breaks at the "e": the first line is "ab", 20 wide.
            lines_.push_back({begin, space, widthAtSpace});
            begin = space + 1;
            width = 0;
            // Measures again what already moved to the new line: in "ab cde" that is "cd", 20, and
            // the "e" then makes it 30.
            for (std::size_t k = begin; k < i; ++k) width += advance(chars_[k]);
            space = std::string_view::npos;
        }
        width += step;
    }
    // The last line is added even when empty, so an empty text still has one line and its height.
    lines_.push_back({begin, chars_.size(), width});
    fontSize_ = fontSize;
}

Vec2 TextLines::Extent() const {
    float widest = 0;
    for (const TextLine& line : lines_) widest = std::max(widest, line.width);
    return {widest, fontSize_ * static_cast<float>(lines_.size())};
}

bool TextLines::FitsIn(Vec2 box) const {
    // A hair of slack, so a text measured exactly at its box's width counts as inside.
    const float slack = fontSize_ * 1e-3f;
    const Vec2 extent = Extent();
    return (box.x <= 0 || extent.x <= box.x + slack) && (box.y <= 0 || extent.y <= box.y + slack);
}

void TextLines::Set(const FontMetrics& metrics, std::string_view text, float fontSize, Vec2 box) {
    Parse(text);
    Wrap(metrics, fontSize, box.x);
    if (FitsIn(box) || fontSize <= 0) return;
    // The smallest size is tried first; if even that overflows, the text stays at it.
    float fits = fontSize * kSmallestScale;
    Wrap(metrics, fits, box.x);
    if (!FitsIn(box)) return;
    float tooBig = fontSize;
    // Bisection: `fits` is a size that was tried and fitted, `tooBig` one that did not. From 40
    // the range starts as 10..40, tries 25 first, and is about 0.12 wide after the eight halvings.
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (fits + tooBig) * 0.5f;
        Wrap(metrics, middle, box.x);
        (FitsIn(box) ? fits : tooBig) = middle;
    }
    // The last size tried may have been too big, so the lines are made again at the one that
    // fitted.
    Wrap(metrics, fits, box.x);
}

}  // namespace evo
