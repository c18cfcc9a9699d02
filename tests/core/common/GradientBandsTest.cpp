/*
 * Checks the integer helpers behind gradient drawing. MulDiv scales with rounding,
 * GradientBandLines spreads a list of colours over a span of lines, and GradientFillBands cuts a
 * pixel length into coloured bands in a given direction. The expected band colours and starts
 * below can be traced through the MulDiv cases.
 */
#include "core/common/GradientBands.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace varnelle;

// Halves round away from zero for both signs: 127 * -63 / 254 is -31.5 and gives -32, while 10 / 3
// drops to 3. A zero divisor yields -1 instead of trapping.
TEST(GradientBands, MulDivRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(MulDiv(1, 1, 2), 1);
    EXPECT_EQ(MulDiv(-1, 1, 2), -1);
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(10, 1, 3), 3);
    EXPECT_EQ(MulDiv(127, -63, 254), -32);
    EXPECT_EQ(MulDiv(5, 7, 0), -1);
}

TEST(GradientBands, TwoColoursTruncateEveryLine)
{
    const auto lines = GradientBandLines(10, {{0, 0, 0}, {255, 255, 255}});
    const int expected[] = {0, 28, 56, 85, 113, 141, 170, 198, 226, 255};
    ASSERT_EQ(lines.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lines[i], (TRgb{expected[i], expected[i], expected[i]})) << "line " << i;
}

TEST(GradientBands, FallingChannelTruncatesTheWholeValue)
{
    // 255 -> 0 over two steps is 127.5 at the middle, which truncates to 127 (not 255 - 127).
    const auto lines = GradientBandLines(5, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}});
    const std::vector<TRgb> expected = {
        {255, 0, 0}, {127, 127, 0}, {0, 255, 0}, {0, 127, 127}, {0, 0, 255}};
    EXPECT_EQ(lines, expected);
}

// Five colours give four segments of span / 4 lines, rounded half to even, so colour j sits on
// line j * segment and the last line shows the last colour.
TEST(GradientBands, SegmentLengthRoundsHalvesToEven)
{
    // Each colour lands exactly on the first line of its segment.
    const std::vector<TRgb> colors = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}};
    struct Case { int span; int segment; };
    for (const Case c : {Case{14, 4}, Case{10, 2}, Case{12, 3}}) {  // 3.5 -> 4, 2.5 -> 2, 3
        const auto lines = GradientBandLines(c.span, colors);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(lines[j * c.segment].r, 10 * j) << "span " << c.span << " segment " << j;
        EXPECT_EQ(lines.back().r, 40) << "span " << c.span;
    }
}

// Span 0 yields no lines and span 1 only the first colour. A span shorter than the colour list
// still yields one entry per line.
TEST(GradientBands, DegenerateSpansDoNotDivideByZero)
{
    EXPECT_TRUE(GradientBandLines(0, {{0, 0, 0}, {9, 9, 9}}).empty());
    EXPECT_EQ(GradientBandLines(1, {{7, 8, 9}, {255, 255, 255}}), (std::vector<TRgb>{{7, 8, 9}}));
    EXPECT_EQ(GradientBandLines(2, {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {200, 0, 0}}).size(), 2u);
}

TEST(GradientBands, FewerThanTwoColoursRaiseTheMessage)
{
    try {
        GradientBandLines(10, {{1, 2, 3}});
        FAIL() << "no exception";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "Es müssen mindestens zwei Farben angegeben werden.");
    }
}

// 255 bands over 45 pixels must each be 0 or 1 pixel wide and together cover all 45. The middle
// band's 223 equals 255 + MulDiv(127, -63, 254), the rounding case checked above.
TEST(GradientFill, WhiteToSilverOn45PixelsGives255ThinBands)
{
    const auto bands = GradientFillBands(45, {255, 255, 255}, {192, 192, 192}, 255, fdTopToBottom);
    ASSERT_EQ(bands.size(), 255u);
    int covered = 0;
    for (const auto &b : bands) {
        EXPECT_GE(b.end - b.start, 0);
        EXPECT_LE(b.end - b.start, 1);
        covered += b.end - b.start;
    }
    EXPECT_EQ(covered, 45);
    EXPECT_EQ(bands.front().color, (TRgb{255, 255, 255}));
    EXPECT_EQ(bands[127].color, (TRgb{223, 223, 223}));
    EXPECT_EQ(bands.back().color, (TRgb{192, 192, 192}));
    EXPECT_EQ(bands.back().end, 45);
}

TEST(GradientFill, DefaultsReversedDirectionsAndClamping)
{
    const TRgb blue{0, 0, 255}, black{0, 0, 0};
    auto bands = GradientFillBands(105, blue, black, 16, fdTopToBottom);
    ASSERT_EQ(bands.size(), 16u);
    EXPECT_EQ(bands[0].color, blue);
    // 255 + MulDiv(1, -255, 15) = 255 - 17 = 238.
    EXPECT_EQ(bands[1].color, (TRgb{0, 0, 238}));
    EXPECT_EQ(bands[15].color, black);
    EXPECT_EQ(bands[1].start, 7);  // MulDiv(1, 105, 16) = 6.56 -> 7

    // Right to left swaps the ends, so the first band takes the end colour.
    bands = GradientFillBands(105, blue, black, 16, fdRightToLeft);
    EXPECT_EQ(bands[0].color, black);
    EXPECT_EQ(bands[15].color, blue);

    bands = GradientFillBands(50, blue, black, 0, fdLeftToRight);  // clamped to one band
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].color, blue);
    EXPECT_EQ(bands[0].end, 50);
    // Band counts above 255 are clamped down to 255.
    EXPECT_EQ(GradientFillBands(50, blue, black, 1000, fdLeftToRight).size(), 255u);
}
