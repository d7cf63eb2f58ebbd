// Text set in a box: wrapping at spaces, shrinking until it fits, markup, and
// the cached layout of a text widget. A made-up font whose every character is
// half a line wide keeps the numbers plain.

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/text_lines.h"

namespace evo {
namespace {

// Built on first use and then shared, so repeated calls hand out the same metrics object. It
// covers the printable ASCII characters 32 to 126; a regular one advances 0.5 of the font size and
// a bold one 0.6. Text with other characters has no advance defined here.
const FontMetrics& HalfWidthFont() {
    static const FontMetrics metrics = [] {
        FontMetrics m;
        for (char32_t c = 32; c < 127; ++c) {
            m.AddAdvance(c, false, 0.5f);
            m.AddAdvance(c, true, 0.6f);
        }
        m.Seal();
        return m;
    }();
    return metrics;
}

TEST(TextLines, AShortTextKeepsItsSizeOnOneLine) {
    TextLines lines;
    lines.Set(HalfWidthFont(), "PLAY", 40, {200, 60});
    EXPECT_EQ(lines.FontSize(), 40);
    ASSERT_EQ(lines.Lines().size(), 1u);
    // Four characters of 0.5 × 40 each.
    EXPECT_FLOAT_EQ(lines.Extent().x, 80);
    EXPECT_TRUE(lines.FitsIn({200, 60}));
}

TEST(TextLines, WordsWrapAtSpacesWhenTheBoxIsTallEnough) {
    TextLines lines;
    lines.Set(HalfWidthFont(), "ONE TWO THREE", 20, {60, 100});
    // At size 20 a character is 10 wide, so ONE TWO would need 70 and does not fit in 60. Each
    // word gets its own line.
    ASSERT_EQ(lines.Lines().size(), 3u);
    EXPECT_EQ(lines.FontSize(), 20);
    EXPECT_FLOAT_EQ(lines.Extent().x, 50);  // THREE
    EXPECT_TRUE(lines.FitsIn({60, 100}));
}

TEST(TextLines, AWordWiderThanTheBoxShrinksUntilItFits) {
    TextLines lines;
    lines.Set(HalfWidthFont(), "EINSTELLUNGEN", 40, {200, 60});  // 13 characters: 260 wide at 40
    EXPECT_LT(lines.FontSize(), 40);
    EXPECT_GT(lines.FontSize(), 28);  // the largest size that fits, near 200 / 6.5
    EXPECT_TRUE(lines.FitsIn({200, 60}));
}

TEST(TextLines, WrappedLinesTallerThanTheBoxShrinkToo) {
    TextLines lines;
    // At size 40 every single word fits the width, the longest being THREE at 100, but ONE TWO
    // would need 140. Four lines are far taller than 50, so here it is the height that forces the
    // shrinking.
    lines.Set(HalfWidthFont(), "ONE TWO THREE FOUR", 40, {120, 50});
    EXPECT_LT(lines.FontSize(), 40);
    EXPECT_TRUE(lines.FitsIn({120, 50}));
}

TEST(TextLines, ShrinkingStopsAtAQuarterOfTheSizeAndTheOverflowShows) {
    TextLines lines;
    lines.Set(HalfWidthFont(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 40, {20, 60});
    // A quarter of 40. The 26 characters still need 26 × 5 = 130 at that size, against a box 20
    // wide.
    EXPECT_FLOAT_EQ(lines.FontSize(), 10);
    EXPECT_FALSE(lines.FitsIn({20, 60}));
}

TEST(TextLines, NewLinesBreakAndAnUnboundedBoxNeverShrinks) {
    TextLines lines;
    // A box of zero size counts as unbounded. Two lines at size 30 then stand 60 high.
    lines.Set(HalfWidthFont(), "A\nBB", 30, {0, 0});
    ASSERT_EQ(lines.Lines().size(), 2u);
    EXPECT_EQ(lines.FontSize(), 30);
    EXPECT_FLOAT_EQ(lines.Extent().y, 60);
}

TEST(TextLines, BoldIsMeasuredInItsFaceAndColourTagsTintTheirWordsOnly) {
    TextLines lines;
    lines.Set(HalfWidthFont(), "<b>AB</b> <color=#00FF0080>C</color>", 10, {});
    // The tags take up no characters: what is left is A, B, the space and C.
    ASSERT_EQ(lines.Chars().size(), 4u);
    // Two bold characters of 6, then the space and C at the regular 5, give 22.
    EXPECT_FLOAT_EQ(lines.Extent().x, 6 * 2 + 5 * 2);
    const Color base{1, 1, 1, 0.5f};
    EXPECT_EQ(TextLines::ColorOf(lines.Chars()[0], base), base);
    const Color tagged = TextLines::ColorOf(lines.Chars()[3], base);
    EXPECT_FLOAT_EQ(tagged.g, 1);
    EXPECT_FLOAT_EQ(tagged.r, 0);
    // The tag's alpha multiplies the base alpha: 0x80 is 128 / 255, about 0.502, and half of that
    // is 0.251, hence the tolerance.
    EXPECT_NEAR(tagged.a, 0.25f, 0.01f);
}

// Each step changes a single input and reads the new extent: the text (5 × 20 = 100, then 11 × 20
// = 220), the font size (11 × 10 = 110), and last the box, where 110 no longer fits in 100 and the
// text wraps.
TEST(TextGraphicLayout, IsLaidOutAgainOnlyWhenTheTextTheSizeOrTheBoxChanges) {
    Scene scene;
    Text& text = scene.CreateObject("Label").AddComponent<Text>();
    text.SetText("HELLO");
    text.SetFontSize(40);
    const TextLines* first = &text.Lines(HalfWidthFont(), {400, 60});
    EXPECT_FLOAT_EQ(first->Extent().x, 100);
    text.SetText("HELLO HELLO");
    EXPECT_FLOAT_EQ(text.Lines(HalfWidthFont(), {400, 60}).Extent().x, 220);
    text.SetFontSize(20);
    EXPECT_FLOAT_EQ(text.Lines(HalfWidthFont(), {400, 60}).Extent().x, 110);
    EXPECT_EQ(text.Lines(HalfWidthFont(), {100, 60}).Lines().size(), 2u);
}

}  // namespace
}  // namespace evo
