#include "engine/backend/gles3/true_type_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace evo {

namespace {

// Thrown inside the walk; TrueTypeProblem turns it into its answer.
struct Refused {
    std::string why;
};

// Composites nest a level or two in real fonts; stb_truetype recurses without
// a limit, so a glyph made of itself would never end.
constexpr int kMaxComponentDepth = 8;
// Outline points of one glyph, its components' included, and the components
// walked for it: far above real glyphs, and a bound on what a composite of
// composites can multiply to.
constexpr std::int64_t kMaxGlyphVertices = 1 << 16;
constexpr int kMaxGlyphComponents = 1 << 12;

// A box of outline coordinates, as stb_truetype keeps them (16-bit).
struct Box {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    void Add(double x, double y) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

// What the walk learns of a glyph: a bound on the vertices stb_truetype makes
// of it, and the box they lie in.
struct Outline {
    std::int64_t vertices = 0;
    Box box;
};

class FontWalk {
public:
    explicit FontWalk(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    void Tables() {
        const std::uint32_t version = U32(0);
        if (version != 0x00010000u && version != 0x74727565u) {  // 'true'
            throw Refused{"not a TrueType font with glyph outlines (a collection, CFF or another format)"};
        }
        cmap_ = Table("cmap");
        head_ = Table("head");
        hhea_ = Table("hhea");
        hmtx_ = Table("hmtx");
        loca_ = Table("loca");
        glyf_ = Table("glyf");
        const std::uint32_t maxp = FindTable("maxp");
        numGlyphs_ = maxp != 0 ? U16(maxp + 4) : 0xffff;
        locaFormat_ = U16(head_ + 50);
        if (locaFormat_ > 1) throw Refused{"unknown glyph location format " + std::to_string(locaFormat_)};
        const int ascent = S16(hhea_ + 4);
        const int descent = S16(hhea_ + 6);
        U16(hhea_ + 8);  // the line gap, read with the other metrics
        if (ascent - descent <= 0) throw Refused{"a line height of " + std::to_string(ascent - descent) + " units"};
        longMetrics_ = U16(hhea_ + 34);
        if (longMetrics_ == 0) throw Refused{"no horizontal metrics"};
        PickCharacterMap();
    }

    // The glyph stb_truetype finds for `code`, checking every read it makes.
    int GlyphOf(int code) {
        const std::uint16_t format = U16(map_);
        switch (format) {
            case 0: {
                const int bytes = U16(map_ + 2);
                return code < bytes - 6 ? U8(map_ + 6 + static_cast<std::uint32_t>(code)) : 0;
            }
            case 6: {
                const std::uint32_t first = U16(map_ + 6);
                const std::uint32_t count = U16(map_ + 8);
                const auto c = static_cast<std::uint32_t>(code);
                return c >= first && c < first + count ? U16(map_ + 10 + (c - first) * 2) : 0;
            }
            case 4: return SegmentGlyph(code);
            case 12:
            case 13: return GroupGlyph(code, format);
            default: throw Refused{"character map format " + std::to_string(format) + " is not supported"};
        }
    }

    // Checks what baking glyph `glyph` reads: its metrics, box and outline.
    void Glyph(int glyph, float scale, int atlasSide) {
        Metrics(glyph);
        const std::int64_t at = GlyphOffset(glyph);
        if (at < 0) return;  // no outline: nothing is drawn
        const auto g = static_cast<std::uint32_t>(at);
        const int x0 = S16(g + 2), y0 = S16(g + 4), x1 = S16(g + 6), y1 = S16(g + 8);
        if (x1 < x0 || y1 < y0) throw Refused{"glyph " + std::to_string(glyph) + " has an inverted box"};
        if ((x1 - x0) * scale > static_cast<float>(atlasSide) || (y1 - y0) * scale > static_cast<float>(atlasSide)) {
            throw Refused{"glyph " + std::to_string(glyph) + " is larger than the atlas"};
        }
        components_ = 0;
        Shape(glyph, 0);
    }

    float Scale(float pixelHeight) const {
        return pixelHeight / static_cast<float>(S16(hhea_ + 4) - S16(hhea_ + 6));
    }

private:
    void Need(std::uint64_t at, std::uint64_t size) const {
        if (at + size > bytes_.size()) throw Refused{"data past the end of the file (at byte " + std::to_string(at) + ")"};
    }
    std::uint8_t U8(std::uint64_t at) const {
        Need(at, 1);
        return bytes_[at];
    }
    std::uint16_t U16(std::uint64_t at) const {
        Need(at, 2);
        return static_cast<std::uint16_t>(bytes_[at] << 8 | bytes_[at + 1]);
    }
    std::int16_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::uint64_t at) const {
        return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2);
    }

    // The first directory entry tagged `tag`, as stb_truetype looks it up; 0 when none.
    std::uint32_t FindTable(const char* tag) const {
        const std::uint16_t count = U16(4);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t entry = 12 + 16 * i;
            Need(entry, 16);
            if (std::equal(tag, tag + 4, bytes_.begin() + entry)) return U32(entry + 8);
        }
        return 0;
    }
    std::uint32_t Table(const char* tag) const {
        const std::uint32_t at = FindTable(tag);
        if (at == 0) throw Refused{std::string("no '") + tag + "' table"};
        return at;
    }

    // The last Unicode subtable of the cmap, as stb_truetype picks it.
    void PickCharacterMap() {
        const std::uint16_t count = U16(cmap_ + 2);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t record = std::uint64_t{cmap_} + 4 + 8 * i;
            const std::uint16_t platform = U16(record);
            const std::uint16_t encoding = U16(record + 2);
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
                map_ = static_cast<std::uint32_t>(cmap_ + U32(record + 4));
            }
        }
        if (map_ == 0) throw Refused{"no Unicode character map"};
    }

    // Format 4: the binary search over segments exactly as stb_truetype runs it,
    // with the counts the file gives.
    int SegmentGlyph(int code) {
        if (code > 0xffff) return 0;
        const std::uint32_t segments = U16(map_ + 6) >> 1;
        std::uint32_t searchRange = U16(map_ + 8) >> 1;
        std::uint32_t entrySelector = U16(map_ + 10);
        const std::uint32_t rangeShift = U16(map_ + 12) >> 1;
        const std::uint32_t endCount = map_ + 14;
        std::int64_t search = endCount;
        if (code >= U16(static_cast<std::uint64_t>(search + rangeShift * 2))) search += rangeShift * 2;
        search -= 2;
        while (entrySelector != 0) {
            searchRange >>= 1;
            if (code > U16(static_cast<std::uint64_t>(search + searchRange * 2))) search += searchRange * 2;
            --entrySelector;
        }
        search += 2;
        const auto item = static_cast<std::uint16_t>((search - endCount) >> 1);
        const std::uint64_t starts = std::uint64_t{map_} + 14 + segments * 2 + 2;
        const std::uint16_t start = U16(starts + 2u * item);
        const std::uint16_t last = U16(std::uint64_t{endCount} + 2u * item);
        if (code < start || code > last) return 0;
        const std::uint64_t offsets = std::uint64_t{map_} + 14 + segments * 6 + 2 + 2u * item;
        const std::uint16_t offset = U16(offsets);
        if (offset == 0) return static_cast<std::uint16_t>(code + S16(std::uint64_t{map_} + 14 + segments * 4 + 2 + 2u * item));
        return U16(offset + static_cast<std::uint64_t>(code - start) * 2 + offsets);
    }

    // Formats 12 and 13: a binary search over groups.
    int GroupGlyph(int code, std::uint16_t format) {
        const std::uint32_t groups = U32(map_ + 12);
        if (groups > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
            throw Refused{"a character map of " + std::to_string(groups) + " groups"};
        }
        std::int64_t low = 0;
        std::int64_t high = groups;
        const auto c = static_cast<std::uint32_t>(code);
        while (low < high) {
            const std::int64_t mid = low + ((high - low) >> 1);
            const std::uint64_t group = std::uint64_t{map_} + 16 + static_cast<std::uint64_t>(mid) * 12;
            const std::uint32_t startChar = U32(group);
            const std::uint32_t endChar = U32(group + 4);
            if (c < startChar) {
                high = mid;
            } else if (c > endChar) {
                low = mid + 1;
            } else {
                const std::uint32_t startGlyph = U32(group + 8);
                return static_cast<int>(format == 12 ? startGlyph + c - startChar : startGlyph);
            }
        }
        return 0;
    }

    void Metrics(int glyph) const {
        const std::int64_t g = glyph;
        const std::int64_t n = longMetrics_;
        if (g < n) {
            U16(static_cast<std::uint64_t>(hmtx_ + 4 * g + 2));
        } else {
            U16(static_cast<std::uint64_t>(hmtx_ + 4 * (n - 1)));
            U16(static_cast<std::uint64_t>(hmtx_ + 4 * n + 2 * (g - n) + 0));
        }
    }

    // Where glyph `glyph`'s outline starts, or -1 when it has none.
    std::int64_t GlyphOffset(int glyph) const {
        if (glyph < 0 || glyph >= numGlyphs_) return -1;
        const auto at = static_cast<std::uint64_t>(glyph);
        std::uint64_t from, to;
        if (locaFormat_ == 0) {
            from = U16(loca_ + at * 2) * 2u;
            to = U16(loca_ + at * 2 + 2) * 2u;
        } else {
            from = U32(loca_ + at * 4);
            to = U32(loca_ + at * 4 + 4);
        }
        // stb_truetype adds these as ints: they must stay in range as well as in the file.
        if (glyf_ + from > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            throw Refused{"glyph " + std::to_string(glyph) + " lies past the end of the file"};
        }
        if (from == to) return -1;
        Need(glyf_ + from, 10);
        return static_cast<std::int64_t>(glyf_ + from);
    }

    Outline Shape(int glyph, int depth) {
        if (depth > kMaxComponentDepth) throw Refused{"glyph components nest deeper than " + std::to_string(kMaxComponentDepth)};
        const std::int64_t at = GlyphOffset(glyph);
        if (at < 0) return {};
        const auto g = static_cast<std::uint64_t>(at);
        const int contours = S16(g);
        if (contours > 0) return Simple(glyph, g, contours);
        if (contours < 0) return Composite(g, depth);
        return {};
    }

    // A glyph of contours: the flags and coordinates as stb_truetype reads them.
    Outline Simple(int glyph, std::uint64_t g, int contours) {
        const std::uint64_t endPoints = g + 10;
        int previous = -1;
        for (int j = 0; j < contours; ++j) {
            const int end = U16(endPoints + 2u * static_cast<unsigned>(j));
            // stb_truetype counts contour starts against these: out of order, it
            // would start more shapes than it has room for.
            if (end <= previous) throw Refused{"glyph " + std::to_string(glyph) + " has contours out of order"};
            previous = end;
        }
        const int points = previous + 1;
        const std::uint64_t instructions = U16(endPoints + 2u * static_cast<unsigned>(contours));
        std::uint64_t p = endPoints + 2u * static_cast<unsigned>(contours) + 2 + instructions;
        std::vector<std::uint8_t> flags(static_cast<std::size_t>(points));
        std::uint8_t flag = 0;
        int repeat = 0;
        for (int i = 0; i < points; ++i) {
            if (repeat == 0) {
                flag = U8(p++);
                if (flag & 8) repeat = U8(p++);
            } else {
                --repeat;
            }
            flags[static_cast<std::size_t>(i)] = flag;
        }
        const std::vector<std::int16_t> xs = Coordinates(flags, 2, 16, p);
        const std::vector<std::int16_t> ys = Coordinates(flags, 4, 32, p);
        Outline outline;
        for (std::size_t i = 0; i < flags.size(); ++i) outline.box.Add(xs[i], ys[i]);
        // A contour that starts off the curve takes its next point as its start:
        // the last contour needs one.
        const int lastStart = contours > 1 ? U16(endPoints + 2u * static_cast<unsigned>(contours - 2)) + 1 : 0;
        if (lastStart == points - 1 && !(flags.back() & 1)) {
            throw Refused{"glyph " + std::to_string(glyph) + " ends with a contour of one point off the curve"};
        }
        outline.vertices = points + 2 * contours;
        return outline;
    }

    // One axis of a glyph's points, read from `p` on: a point's flags say
    // whether its step is a byte (`shortBit`, signed by `sameBit`), nothing
    // (`sameBit` alone) or 16 bits. Kept 16-bit, as stb_truetype keeps them.
    std::vector<std::int16_t> Coordinates(const std::vector<std::uint8_t>& flags, std::uint8_t shortBit,
                                          std::uint8_t sameBit, std::uint64_t& p) const {
        std::vector<std::int16_t> values(flags.size());
        std::int32_t value = 0;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i] & shortBit) {
                const int step = U8(p++);
                value += (flags[i] & sameBit) ? step : -step;
            } else if (!(flags[i] & sameBit)) {
                value += S16(p);
                p += 2;
            }
            values[i] = static_cast<std::int16_t>(value);
        }
        return values;
    }

    // A glyph made of other glyphs, each moved and scaled: the transformed
    // coordinates must stay 16-bit, as stb_truetype stores them.
    Outline Composite(std::uint64_t g, int depth) {
        Outline outline;
        std::uint64_t c = g + 10;
        for (bool more = true; more;) {
            if (++components_ > kMaxGlyphComponents) throw Refused{"a glyph of too many components"};
            const std::uint16_t flags = U16(c);
            const std::uint16_t part = U16(c + 2);
            c += 4;
            if (!(flags & 2)) throw Refused{"a glyph component placed by matching points"};
            double dx, dy;
            if (flags & 1) {
                dx = S16(c);
                dy = S16(c + 2);
                c += 4;
            } else {
                dx = static_cast<std::int8_t>(U8(c));
                dy = static_cast<std::int8_t>(U8(c + 1));
                c += 2;
            }
            double m[4] = {1, 0, 0, 1};
            const auto f2dot14 = [this](std::uint64_t at) { return S16(at) / 16384.0; };
            if (flags & (1 << 3)) {
                m[0] = m[3] = f2dot14(c);
                c += 2;
            } else if (flags & (1 << 6)) {
                m[0] = f2dot14(c);
                m[3] = f2dot14(c + 2);
                c += 4;
            } else if (flags & (1 << 7)) {
                for (int i = 0; i < 4; ++i) m[i] = f2dot14(c + 2u * static_cast<unsigned>(i));
                c += 8;
            }
            const double sx = std::sqrt(m[0] * m[0] + m[1] * m[1]);
            const double sy = std::sqrt(m[2] * m[2] + m[3] * m[3]);
            const Outline inner = Shape(part, depth + 1);
            if (inner.vertices > 0) {
                // stb_truetype also moves the (0, 0) of lines' unused control points.
                const double corners[5][2] = {{inner.box.minX, inner.box.minY}, {inner.box.minX, inner.box.maxY},
                                              {inner.box.maxX, inner.box.minY}, {inner.box.maxX, inner.box.maxY}, {0, 0}};
                for (const auto& corner : corners) {
                    const double tx = sx * (m[0] * corner[0] + m[2] * corner[1] + dx);
                    const double ty = sy * (m[1] * corner[0] + m[3] * corner[1] + dy);
                    if (std::abs(tx) >= 32767 || std::abs(ty) >= 32767) {
                        throw Refused{"a glyph component moved or scaled past the coordinate range"};
                    }
                    outline.box.Add(std::trunc(tx), std::trunc(ty));
                }
                outline.vertices += inner.vertices;
                if (outline.vertices > kMaxGlyphVertices) throw Refused{"a glyph of too many components"};
            }
            more = (flags & (1 << 5)) != 0;
        }
        return outline;
    }

    std::span<const unsigned char> bytes_;
    std::uint32_t cmap_ = 0, head_ = 0, hhea_ = 0, hmtx_ = 0, loca_ = 0, glyf_ = 0, map_ = 0;
    int numGlyphs_ = 0;
    int locaFormat_ = 0;
    int longMetrics_ = 0;
    int components_ = 0;
};

}  // namespace

std::string TrueTypeProblem(std::span<const unsigned char> bytes, std::span<const CodeRange> ranges, float pixelHeight,
                            int atlasSide) {
    try {
        FontWalk walk(bytes);
        walk.Tables();
        const float scale = walk.Scale(pixelHeight);
        for (const CodeRange& range : ranges) {
            for (int code = range.first; code < range.first + range.count; ++code) {
                walk.Glyph(walk.GlyphOf(code), scale, atlasSide);
            }
        }
    } catch (const Refused& refused) {
        return refused.why;
    }
    return {};
}

}  // namespace evo
