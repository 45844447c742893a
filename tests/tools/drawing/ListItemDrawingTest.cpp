/*
 * Tests DrawItemGlyphAndText, which lays out an optional glyph and a markup caption inside a list
 * item's rectangle. The fixture's recorder keeps each TextOut with its point, rectangle and font
 * colour. The bitmap's pixels show where the glyph landed. Expected places are worked out from the
 * caption's measured width, the fixed spacing and the glyph's 10 x 8 size. The cases cover the
 * three alignments, a trimmed centred caption, scaling into a square box, the dimmed look of
 * grayed and disabled items, and wrapped captions centred as one block.
 */
#include "tools/drawing/ListItemDrawing.h"

#include "platform/graphics/DrawText.h"
#include "platform/rtl/Math.h"
#include "tools/markup/MarkupEngine.h"
#include "tools/markup/MarkupReplacements.h"

#include "DrawingCanvasFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The colour of the glyph's bottom-left pixel, which the drawing treats as background and leaves
// out.
constexpr TColor kItemBack = clLime;
constexpr TColor Ink = clRed;
constexpr Integer Spacing = 4;
// A 200 x 20 item at the origin; the layout arithmetic in the tests uses these numbers directly.
constexpr TRect Item { 0, 0, 200, 20 };

class ListItemTest : public DrawingCanvasFixture {
protected:
    // A 10 x 8 glyph of Ink whose bottom-left pixel is its background.
    std::unique_ptr<TBitmap> FGlyph = MakeGlyph(10, 8, Ink, { { { 0, 7 }, kItemBack } });

    Integer TextWidth(const String& text) { return MeasureMarkupWidth(Canvas(), text); }
    // Top of a single centred line of text, using integer division: a text height of 13 gives (20
    // - 13) / 2 = 3.
    Integer LineTop() { return (Item.Height() - Canvas().TextHeight(u"Wy")) / 2; }

    TPoint TextPoint() const
    {
        const auto texts = Of(TCanvasOperation::TextOut);
        // { -1, -1 } marks that no text was drawn, so the comparison fails instead of reading from
        // an empty list.
        return texts.empty() ? TPoint { -1, -1 } : texts.front().Point;
    }
};

// Halves through Round on a double, unlike the truncating integer division in LineTop, as the
// centring expectations need.
Integer RoundHalf(Integer value) { return static_cast<Integer>(Round(value / 2.0)); }

} // namespace

struct LayoutCase {
    std::string Name;
    Integer Alignment;
    bool WithGlyph;
};

class ItemLayoutTest : public ListItemTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ItemLayoutTest, TextAndGlyphPlaces)
{
    const LayoutCase& c = GetParam();
    const String caption = u"Abc";
    const Integer tw = TextWidth(caption);
    Integer textX = 0;
    Integer glyphX = 0;
    switch (c.Alignment) {
    case ItemAlignRight:
        // Right: the glyph sits against the right edge at 200 - 10 = 190, and the caption ends
        // Spacing before it; without a glyph the caption ends at 200.
        textX = c.WithGlyph ? 200 - 10 - Spacing - tw : 200 - tw;
        glyphX = 190;
        break;
    case ItemAlignCenter:
        // Centre: glyph, spacing and caption are centred as one block of width 10 + Spacing + tw,
        // and the caption starts after the glyph and the spacing.
        textX = c.WithGlyph ? RoundHalf(200 - Spacing - tw - 10) + 10 + Spacing : RoundHalf(200 - tw);
        glyphX = textX - Spacing - 10;
        break;
    default:
        // Left and any unknown alignment: the glyph goes at 0 and the caption after it and
        // Spacing; without a glyph the caption goes at 0.
        textX = c.WithGlyph ? 10 + Spacing : 0;
        glyphX = 0;
    }
    DrawItemGlyphAndText(Canvas(), Spacing, Item, c.WithGlyph ? FGlyph.get() : nullptr, caption, c.Alignment, 0, 0, 0);
    EXPECT_EQ(Recorder().DrawnText(), caption);
    EXPECT_EQ(TextPoint(), (TPoint { textX, LineTop() }));
    if (c.WithGlyph) {
        // Centred vertically at Round((20 - 8) / 2) = 6, its background left out.
        EXPECT_EQ(BoundsOfColor(Ink, All()), Rect(glyphX, 6, glyphX + 10, 14));
        // The glyph's bottom-left pixel is background, so it is not copied and the white canvas
        // shows through.
        EXPECT_EQ(Pixel(glyphX, 13), clWhite);
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, ItemLayoutTest,
                         ::testing::Values(LayoutCase { "Left", ItemAlignLeft, false },
                                           LayoutCase { "LeftGlyph", ItemAlignLeft, true },
                                           LayoutCase { "Right", ItemAlignRight, false },
                                           LayoutCase { "RightGlyph", ItemAlignRight, true },
                                           LayoutCase { "Centre", ItemAlignCenter, false },
                                           LayoutCase { "CentreGlyph", ItemAlignCenter, true },
                                           LayoutCase { "OtherValueIsLeft", 7, true }),
                         [](const auto& info) { return info.param.Name; });

TEST_F(ListItemTest, CentredCaptionIsTrimmedAndGlyphAloneIsCentred)
{
    // Spaces around a centred caption are trimmed before it is measured, so it is centred on the
    // width of "Abc" alone.
    DrawItemGlyphAndText(Canvas(), Spacing, Item, nullptr, u"  Abc  ", ItemAlignCenter, 0, 0, 0);
    EXPECT_EQ(Recorder().DrawnText(), u"Abc");
    EXPECT_EQ(TextPoint().X, RoundHalf(200 - TextWidth(u"Abc")));

    FRecorder->Clear();
    // A caption of spaces alone trims to nothing, so the glyph is centred by itself: x = (100 -
    // 10) / 2 = 45, y = 20 + 6 = 26.
    DrawItemGlyphAndText(Canvas(), Spacing, Rect(0, 20, 100, 40), FGlyph.get(), u"   ", ItemAlignCenter, 0, 0, 0);
    EXPECT_TRUE(Recorder().DrawnText().empty());
    EXPECT_EQ(BoundsOfColor(Ink, Rect(0, 20, 120, 40)), Rect(45, 26, 55, 34));
}

TEST_F(ListItemTest, SquareBoxScalesTheGlyph)
{
    // Box Trunc(20 * 0.7) = 14; the glyph 14 high and Round(14 * 10 / 8) = 18 wide,
    // centred in the box at 20: x from 20 + (14 - 18) / 2 = 18, y from 3.
    DrawItemGlyphAndText(Canvas(), Spacing, Rect(20, 0, 200, 20), FGlyph.get(), u"Abc", ItemAlignLeft,
                         ODS_SQUAREGLYPH, 0, 0);
    EXPECT_EQ(BoundsOfColor(Ink, All()), Rect(18, 3, 36, 17));
    // The caption starts after the whole 14-pixel box plus Spacing, not after the 18-pixel scaled
    // glyph.
    EXPECT_EQ(TextPoint().X, 20 + 14 + Spacing);

    // GlyphWidth scales against the glyph's height: Round(14 * 4 / 8) = 7 wide.
    FBitmap.Canvas().Brush().SetColor(clWhite);
    FBitmap.Canvas().FillRect(All());
    DrawItemGlyphAndText(Canvas(), Spacing, Rect(20, 0, 200, 20), FGlyph.get(), u"", ItemAlignLeft,
                         ODS_SQUAREGLYPH, 4, 0);
    // The 7-wide glyph is centred in the 14-pixel box: x from 20 + (14 - 7) / 2 = 23 with integer
    // division, up to 30.
    EXPECT_EQ(BoundsOfColor(Ink, All()), Rect(23, 3, 30, 17));
}

TEST_F(ListItemTest, DimmedItemIsGrayWithEmbossedGlyph)
{
    // Both states must give the same dimmed look.
    for (const Cardinal state : { ODS_GRAYED, ODS_DISABLED }) {
        FRecorder->Clear();
        Canvas().Font().SetColor(clBlack);
        DrawItemGlyphAndText(Canvas(), Spacing, Item, FGlyph.get(), u"Abc", ItemAlignLeft, state, 0, 0);
        const auto texts = Of(TCanvasOperation::TextOut);
        ASSERT_EQ(texts.size(), 1u);
        // The caption is drawn in clGrayText even though the font was set to black just before.
        EXPECT_EQ(texts[0].FontColor, clGrayText);
        // No Ink pixel is left, because the glyph is embossed rather than copied.
        EXPECT_EQ(BoundsOfColor(Ink, All()), TRect {});
        // The box alone: the gray caption may hold pixels of that colour too.
        EXPECT_EQ(BoundsOfColor(clGray, Rect(0, 0, 12, 20)), Rect(0, 6, 10, 14));
    }
}

TEST_F(ListItemTest, WordBreakWrapsAndCentresTheBlock)
{
    const TRect item { 10, 0, 70, 100 };
    const String caption = u"aaa bbb ccc ddd eee";
    TRect measured { 10, 0, 70, 0 };
    // DT_CALCRECT only measures the wrapped caption into measured; the Clear that follows drops
    // whatever this call recorded.
    DrawMarkupText(Canvas(), caption, measured, 1.0, DT_WORDBREAK | DT_CALCRECT, MarkupAlignLeft);
    FRecorder->Clear();
    DrawItemGlyphAndText(Canvas(), Spacing, item, nullptr, caption, ItemAlignLeft, 0, 0, DT_WORDBREAK);
    const auto lines = Of(TCanvasOperation::TextOut);
    ASSERT_GT(lines.size(), 1u) << "the caption wraps";
    // The wrapped block as a whole, not its first line, is centred vertically, so the first line
    // starts at (100 - block height) / 2.
    EXPECT_EQ(lines.front().Point, (TPoint { 10, (100 - measured.Height()) / 2 }));
    // Each wrapped line stays inside the item's right edge.
    for (const TCanvasRecord& line : lines) EXPECT_LE(line.Rect.Right, 70);
}
