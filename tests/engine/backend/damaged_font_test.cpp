// The shipped UI face damaged one way each, as a modded or broken font file
// leaves it: the bounds-checked scan refuses it naming the fault, baking it
// is a ContentError, and loading it from a fonts folder falls back to the
// bundled face with a warning.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/gles3/font_atlas.h"
#include "engine/backend/gles3/true_type_check.h"
#include "engine/core/errors.h"
#include "engine/platform/log.h"
#include "tests/engine/platform/temp_dir.h"

namespace evo {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Bytes = std::vector<unsigned char>;

const char* const kShippedFonts = EVO_SOURCE_DIR "/content/Fonts";
constexpr CodeRange kLatin[] = {{32, 95}, {160, 224}};

Bytes ReadFace(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Read once and shared by the cases; each works on its own copy, so one case's damage can't leak
// into the next.
const Bytes& Regular() {
    static const Bytes face = ReadFace(std::string(kShippedFonts) + "/DejaVuSans.ttf");
    return face;
}

// Reads `size` bytes, high byte first, as TrueType stores its numbers: the bytes 01 02 give 258.
// There is no range check, so the caller must keep `at + size` inside the font.
std::uint32_t Get(const Bytes& font, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | font[at + static_cast<std::size_t>(i)];
    return value;
}

void Put(Bytes& font, std::size_t at, int size, std::uint32_t value) {
    // Fills from the last byte backwards, taking the low byte of `value` each time, so the result
    // is high byte first. Bits beyond `size` bytes are dropped.
    for (int i = size - 1; i >= 0; --i, value >>= 8) font[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value);
}

// Where the table `tag` starts, from the font's directory.
std::size_t TableAt(const Bytes& font, const char* tag) {
    // The table count is at byte 4 and the entries follow from byte 12, 16 bytes each: the tag
    // first, the table's offset at byte 8 of the entry.
    for (std::size_t i = 0; i < Get(font, 4, 2); ++i) {
        if (std::memcmp(&font[12 + 16 * i], tag, 4) == 0) return Get(font, 12 + 16 * i + 8, 4);
    }
    throw std::runtime_error(std::string("no table ") + tag);
}

// Calls `change` with the start of every glyph outline of at least `bytes` bytes.
void EachGlyph(Bytes& font, std::size_t bytes, const std::function<void(std::size_t glyph, std::size_t at)>& change) {
    const std::size_t loca = TableAt(font, "loca");  // the long form, as the shipped face has it
    const std::size_t glyf = TableAt(font, "glyf");
    const std::size_t glyphs = Get(font, TableAt(font, "maxp") + 4, 2);
    for (std::size_t g = 0; g < glyphs; ++g) {
        // A glyph's length is the gap between its `loca` entry and the next. Callers pass as
        // `bytes` the end of the last field they write, so a change stays inside its own glyph:
        // writing two bytes at 14 needs 16.
        const std::uint32_t from = Get(font, loca + 4 * g, 4);
        if (Get(font, loca + 4 * g + 4, 4) - from >= bytes) change(g, glyf + from);
    }
}

// Gives the directory entry of `tag` another tag, so the table is missing.
void RenameTable(Bytes& font, const char* tag) {
    for (std::size_t i = 0; i < Get(font, 4, 2); ++i) {
        // One changed letter is enough, 'glyf' becoming 'xlyf'. The offsets stay as they are, so
        // the other tables can still be found.
        if (std::memcmp(&font[12 + 16 * i], tag, 4) == 0) font[12 + 16 * i] = 'x';
    }
}

// The first glyph drawn with contours of its own.
std::size_t FirstOutlinedGlyph(Bytes& font) {
    std::size_t first = 0;
    EachGlyph(font, 12, [&](std::size_t glyph, std::size_t g) {
        // The contour count is signed and negative for a composite, so without the cast 0xffff
        // would read as 65535 contours instead of -1.
        if (first == 0 && static_cast<std::int16_t>(Get(font, g, 2)) > 0) first = glyph;
    });
    return first;
}

// One way to break the font. `name` becomes the test's suffix, so it must be letters and digits,
// and `refusal` is a part of the message the scan must give.
struct DamagedFont {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* refusal;
};

void PrintTo(const DamagedFont& c, std::ostream* os) { *os << c.name; }

const DamagedFont kDamaged[] = {
    {"Collection", [](Bytes& f) { std::memcpy(f.data(), "ttcf", 4); }, "not a TrueType font with glyph outlines"},
    {"CffOutlines", [](Bytes& f) { std::memcpy(f.data(), "OTTO", 4); }, "not a TrueType font with glyph outlines"},
    {"TableDirectoryPastTheEnd",
     [](Bytes& f) {
         // The search for a missing table runs on through entries the file does not hold.
         RenameTable(f, "glyf");
         // Written after the rename, because RenameTable walks as many entries as this count
         // claims. 65535 entries of 16 bytes would take over a million bytes.
         Put(f, 4, 2, 0xffff);
     },
     "past the end of the file"},
    {"NoCharacterMap", [](Bytes& f) { RenameTable(f, "cmap"); }, "no 'cmap' table"},
    {"CharacterMapPastTheEnd",
     [](Bytes& f) {
         const std::size_t cmap = TableAt(f, "cmap");
         // The map's records start at its byte 4, 8 bytes each, with the subtable offset in their
         // last four. All of them are changed, so it doesn't matter which one the scan picks.
         for (std::size_t i = 0; i < Get(f, cmap + 2, 2); ++i) Put(f, cmap + 4 + 8 * i + 4, 4, 0x7ffffff0);
     },
     "past the end of the file"},
    {"CharacterMapOfAnUnsupportedFormat",
     [](Bytes& f) {
         const std::size_t cmap = TableAt(f, "cmap");
         // Each subtable begins with its format number, and its offset counts from the start of
         // the 'cmap' table, not of the file.
         for (std::size_t i = 0; i < Get(f, cmap + 2, 2); ++i) Put(f, cmap + Get(f, cmap + 4 + 8 * i + 4, 4), 2, 2);
     },
     "character map format 2 is not supported"},
    {"UnknownLocationFormat", [](Bytes& f) { Put(f, TableAt(f, "head") + 50, 2, 7); }, "unknown glyph location format 7"},
    {"NoLineHeight", [](Bytes& f) { Put(f, TableAt(f, "hhea") + 6, 2, Get(f, TableAt(f, "hhea") + 4, 2)); },
     "a line height of 0 units"},
    {"NoHorizontalMetrics", [](Bytes& f) { Put(f, TableAt(f, "hhea") + 34, 2, 0); }, "no horizontal metrics"},
    {"GlyphsPastTheEnd",
     [](Bytes& f) {
         const std::size_t loca = TableAt(f, "loca");
         // The loop includes the count itself because `loca` holds one entry more than there are
         // glyphs, the last marking the end of the final outline.
         for (std::size_t g = 1; g <= Get(f, TableAt(f, "maxp") + 4, 2); ++g) Put(f, loca + 4 * g, 4, 0xffffff00);
     },
     "lies past the end of the file"},
    {"InvertedGlyphBoxes", [](Bytes& f) { EachGlyph(f, 10, [&f](std::size_t, std::size_t g) { Put(f, g + 6, 2, 0x8000); }); },
     "has an inverted box"},
    {"ContoursOutOfOrder",
     [](Bytes& f) {
         EachGlyph(f, 14, [&f](std::size_t, std::size_t g) {
             // Contour end points follow the ten-byte header, two bytes each, so byte 12 is the
             // second one. Ends of 3 and 7 become 3 and 0, which run backwards.
             if (static_cast<std::int16_t>(Get(f, g, 2)) >= 2) Put(f, g + 12, 2, 0);
         });
     },
     "has contours out of order"},
    {"GlyphsMadeOfThemselves",
     [](Bytes& f) {
         EachGlyph(f, 16, [&f](std::size_t glyph, std::size_t g) {
             Put(f, g, 2, 0xffff);  // a composite
             Put(f, g + 10, 2, 0x0002);  // placed by offsets, the last component
             // The glyph names itself as its component, so following components never reaches an
             // outline and only the depth limit ends it.
             Put(f, g + 12, 2, static_cast<std::uint32_t>(glyph));
             Put(f, g + 14, 2, 0);
         });
     },
     "glyph components nest deeper than 8"},
    {"ComponentsScaledPastTheRange",
     [](Bytes& f) {
         // Found before anything is rewritten, since the loop below turns the other glyphs into
         // composites. This one is left alone so that their single component has real points to
         // move.
         const std::size_t outlined = FirstOutlinedGlyph(f);
         EachGlyph(f, 20, [&f, outlined](std::size_t glyph, std::size_t g) {
             if (glyph == outlined) return;
             Put(f, g, 2, 0xffff);
             Put(f, g + 10, 2, 0x0001 | 0x0002 | 0x0008);  // 16-bit offsets and one scale
             Put(f, g + 12, 2, static_cast<std::uint32_t>(outlined));
             Put(f, g + 14, 4, 0x7fff7fff);
             // As a 2.14 fixed-point number this is just under 2. Together with offsets of 32767,
             // a point at 1000 lands near 34767, past what 16 bits can hold.
             Put(f, g + 18, 2, 0x7fff);
         });
     },
     "moved or scaled past the coordinate range"},
};

class DamagedFonts : public ::testing::TestWithParam<DamagedFont> {};

TEST_P(DamagedFonts, AreRefusedAndTheBundledFaceIsUsed) {
    Bytes font = Regular();
    GetParam().damage(font);
    EXPECT_THAT(TrueTypeProblem(font, kLatin, FontAtlas::kBakeSize, 1024), HasSubstr(GetParam().refusal));
    EXPECT_THROW(FontAtlas::FromFonts(font, Regular()), ContentError);

    test::TempDir fonts;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load reads the folder.
    std::ofstream(fonts / "DejaVuSans.ttf", std::ios::binary).write(reinterpret_cast<const char*>(font.data()),
                                                                     static_cast<std::streamsize>(font.size()));
    fs::copy_file(std::string(kShippedFonts) + "/DejaVuSans-Bold.ttf", fonts / "DejaVuSans-Bold.ttf");
    LogCapture log;
    const auto atlas = FontAtlas::Load(fonts.Str());
    EXPECT_GT(atlas->Find(U'A', false).advance, 0);
    EXPECT_TRUE(log.Contains("font '" + (fonts / "DejaVuSans.ttf") + "' is not usable")) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedFonts, ::testing::ValuesIn(kDamaged),
                         [](const auto& param) { return std::string(param.param.name); });

// The counterpart to the cases above: the undamaged faces give an empty problem text, so the
// refusals there come from the damage.
TEST(DamagedFonts, TheShippedFacesPass) {
    for (const char* name : {"/DejaVuSans.ttf", "/DejaVuSans-Bold.ttf"}) {
        EXPECT_EQ(TrueTypeProblem(ReadFace(kShippedFonts + std::string(name)), kLatin, FontAtlas::kBakeSize, 1024), "");
    }
}

}  // namespace
}  // namespace evo
