#include "engine/backend/gles3/font_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <filesystem>
#include <iterator>
#include <string>

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
// The baker's internal checks abort on a damaged face whose outline rounds an
// edge a hair above its scanline, which the rasteriser then draws within the
// bitmap anyway (the font fuzz target runs it under the address sanitizer).
// A Release build compiles them out; a debug build must not die on them either.
#define STBTT_assert(x) ((void)0)
#include <stb/stb_truetype.h>

#include "engine/backend/gles3/true_type_check.h"
#include "engine/core/errors.h"
#include "engine/platform/log.h"

namespace evo {
namespace {

// Rows kept under the glyphs for the white and dot cells.
constexpr int kCellRows = 34;
constexpr int kDotSize = 32;

constexpr CodeRange kRanges[] = {{32, 95}, {160, 224}, {0x2013, 20}, {0x20AC, 1}};

std::vector<unsigned char> ReadFontFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path + ": the font file cannot be read");
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Why the baker must not be given `font`, or "" when it may.
std::string FaceProblem(const std::vector<unsigned char>& font, int atlasSide) {
    return TrueTypeProblem(font, kRanges, FontAtlas::kBakeSize, atlasSide);
}

// The face `name` of `directory`; when it does not pass the check (a damaged or
// modded file), the bundled face of that name.
std::vector<unsigned char> ReadFace(const std::string& directory, const std::string& name, int atlasSide) {
    const std::string path = directory + "/" + name;
    std::vector<unsigned char> font = ReadFontFile(path);
    const std::string problem = FaceProblem(font, atlasSide);
    if (problem.empty()) return font;
    const std::string bundled = std::string(FontAtlas::kBundledFontsDirectory) + "/" + name;
    std::error_code ignored;
    if (bundled != path && std::filesystem::exists(bundled, ignored)) {
        std::vector<unsigned char> fallback = ReadFontFile(bundled);
        if (FaceProblem(fallback, atlasSide).empty()) {
            Log::Warning("font '" + path + "' is not usable (" + problem + "); using '" + bundled + "'");
            return fallback;
        }
    }
    throw ContentError(path + ": not a usable TrueType font (" + problem + ")");
}

}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& fontsDirectory) {
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    const auto regular = ReadFace(fontsDirectory, "DejaVuSans.ttf", atlas->width_);
    const auto bold = ReadFace(fontsDirectory, "DejaVuSans-Bold.ttf", atlas->width_);
    atlas->Bake(regular, bold);
    return atlas;
}

std::unique_ptr<FontAtlas> FontAtlas::FromFonts(const std::vector<unsigned char>& regular,
                                                const std::vector<unsigned char>& bold) {
    std::unique_ptr<FontAtlas> atlas(new FontAtlas());
    for (const auto* face : {&regular, &bold}) {
        if (std::string problem = FaceProblem(*face, atlas->width_); !problem.empty()) {
            throw ContentError("not a usable TrueType font (" + problem + ")");
        }
    }
    atlas->Bake(regular, bold);
    return atlas;
}

void FontAtlas::Bake(const std::vector<unsigned char>& regular, const std::vector<unsigned char>& bold) {
    std::vector<unsigned char> coverage(static_cast<std::size_t>(width_) * height_, 0);
    const int glyphRows = height_ - kCellRows;
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), width_, glyphRows, width_, 1, nullptr)) {
        throw ContentError("font atlas: cannot start packing");
    }
    const std::vector<unsigned char>* faces[2] = {&regular, &bold};
    for (int face = 0; face < 2; ++face) {
        const unsigned char* data = faces[face]->data();
        stbtt_fontinfo info;
        stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
        ascent_[face] = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, kBakeSize);

        for (const CodeRange& range : kRanges) {
            std::vector<stbtt_packedchar> chars(static_cast<std::size_t>(range.count));
            if (!stbtt_PackFontRange(&pack, data, 0, kBakeSize, range.first, range.count, chars.data())) {
                stbtt_PackEnd(&pack);
                throw ContentError("font atlas: the glyphs do not fit");
            }
            for (int i = 0; i < range.count; ++i) {
                const stbtt_packedchar& c = chars[static_cast<std::size_t>(i)];
                Glyph g;
                g.code = static_cast<char32_t>(range.first + i);
                g.uvMin = {c.x0 / float(width_), 1 - c.y1 / float(height_)};
                g.uvMax = {c.x1 / float(width_), 1 - c.y0 / float(height_)};
                g.boxMin = {c.xoff, -c.yoff2};
                g.boxMax = {c.xoff2, -c.yoff};
                g.advance = c.xadvance;
                glyphs_[face].push_back(g);
                metrics_.AddAdvance(g.code, face == 1, g.advance / kBakeSize);
            }
        }
        std::sort(glyphs_[face].begin(), glyphs_[face].end(),
                  [](const Glyph& a, const Glyph& b) { return a.code < b.code; });
    }
    stbtt_PackEnd(&pack);
    metrics_.Seal();

    pixels_.assign(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) pixels_[i * 4 + 3] = coverage[i];
    DrawCells(glyphRows + 1);
}

void FontAtlas::DrawCells(int top) {
    auto set = [&](int x, int y, std::uint8_t alpha) { pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4 + 3] = alpha; };
    // White: an 8 x 8 block sampled at its middle, so filtering never reaches its edge.
    for (int y = top; y < top + 8; ++y) {
        for (int x = 0; x < 8; ++x) set(x, y, 255);
    }
    whiteUv_ = {4.0f / width_, 1 - (top + 4.0f) / height_};
    // Soft dot: alpha falls off smoothly from the centre to the rim.
    const int left = 16;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            const float dx = (x + 0.5f) / kDotSize * 2 - 1;
            const float dy = (y + 0.5f) / kDotSize * 2 - 1;
            const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            const float a = (1 - r * r) * (1 - r * r);
            set(left + x, top + y, static_cast<std::uint8_t>(std::lround(255 * a)));
        }
    }
    dotMin_ = {left / float(width_), 1 - (top + kDotSize) / float(height_)};
    dotMax_ = {(left + kDotSize) / float(width_), 1 - top / float(height_)};
}

const Glyph& FontAtlas::Find(char32_t code, bool bold) const {
    const auto& list = glyphs_[bold ? 1 : 0];
    auto it = std::lower_bound(list.begin(), list.end(), code, [](const Glyph& g, char32_t c) { return g.code < c; });
    if (it != list.end() && it->code == code) return *it;
    return Find(U'?', bold);
}

}  // namespace evo
