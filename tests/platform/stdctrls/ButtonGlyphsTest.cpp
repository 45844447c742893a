#include "platform/stdctrls/ButtonGlyphs.h"

#include "platform/graphics/Canvas.h"

#include "tests/platform/ui/CaseName.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

// A 100 x 40 face with a 16 x 16 glyph; the caption is measured, so the expected
// places are given relative to its width W (and height H).
struct TLayoutCase {
    std::string Name;
    TButtonLayout Layout;
    Integer Margin;
    Integer Spacing;
    bool WithCaption;
    // Expected glyph X (or Y for top and bottom layouts) as a function of W and H.
    Integer (*GlyphAlong)(Integer w, Integer h);
    Integer (*TextAlong)(Integer w, Integer h);
};

void PrintTo(const TLayoutCase& c, std::ostream* os) { *os << c.Name; }

class ButtonLayoutTest : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(ButtonLayoutTest, PlacesGlyphAndCaption)
{
    const TLayoutCase& c = GetParam();
    TCanvas canvas;
    const String caption = c.WithCaption ? u"Zapisz" : u"";
    const TSize text = c.WithCaption ? canvas.TextExtent(caption) : TSize {};
    const TRect client = Rect(0, 0, 100, 40);
    const TButtonLayoutResult result =
        CalcButtonLayout(canvas, client, Point(0, 0), caption, TSize { 16, 16 }, c.Layout, c.Margin, c.Spacing);
    const bool horizontal = c.Layout == blGlyphLeft || c.Layout == blGlyphRight;
    EXPECT_EQ(horizontal ? result.GlyphPos.X : result.GlyphPos.Y, c.GlyphAlong(text.cx, text.cy));
    if (c.WithCaption) {
        EXPECT_EQ(horizontal ? result.TextBounds.Left : result.TextBounds.Top, c.TextAlong(text.cx, text.cy));
    }
    // Across the layout's axis the glyph is centred.
    EXPECT_EQ(horizontal ? result.GlyphPos.Y : result.GlyphPos.X, horizontal ? 12 : 42);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ButtonLayoutTest, ::testing::Values(
    TLayoutCase { "LeftCentredTogether", blGlyphLeft, -1, 4, true,
        [](Integer w, Integer) { return (100 - (16 + 4 + w) + 1) / 2; },
        [](Integer w, Integer) { return (100 - (16 + 4 + w) + 1) / 2 + 16 + 4; } },
    TLayoutCase { "LeftWithMargin", blGlyphLeft, 3, 4, true,
        [](Integer, Integer) { return 3; }, [](Integer, Integer) { return 3 + 16 + 4; } },
    TLayoutCase { "RightWithMargin", blGlyphRight, 3, 4, true,
        [](Integer, Integer) { return 100 - 3 - 16; }, [](Integer w, Integer) { return 100 - 3 - 16 - 4 - w; } },
    TLayoutCase { "EvenlySpread", blGlyphLeft, -1, -1, true,
        [](Integer w, Integer) { return (100 - 16 - w) / 3; },
        [](Integer w, Integer) { return 2 * ((100 - 16 - w) / 3) + 16; } },
    TLayoutCase { "TopWithMargin", blGlyphTop, 2, 1, true,
        [](Integer, Integer) { return 2; }, [](Integer, Integer) { return 2 + 16 + 1; } },
    TLayoutCase { "BottomCentred", blGlyphBottom, -1, 0, true,
        [](Integer, Integer h) { return 40 - (40 - (16 + h) + 1) / 2 - 16; },
        [](Integer, Integer h) { return 40 - (40 - (16 + h) + 1) / 2 - 16 - h; } },
    TLayoutCase { "GlyphAloneIsCentred", blGlyphLeft, -1, 4, false,
        [](Integer, Integer) { return 42; }, nullptr }
), CaseName());

TEST(ButtonLayoutOffset, ThePressedLookMovesBothByTheOffset)
{
    TCanvas canvas;
    const TButtonLayoutResult up = CalcButtonLayout(canvas, Rect(2, 2, 50, 30), Point(0, 0), u"A", TSize { 8, 8 }, blGlyphLeft, -1, 4);
    const TButtonLayoutResult down = CalcButtonLayout(canvas, Rect(2, 2, 50, 30), Point(1, 1), u"A", TSize { 8, 8 }, blGlyphLeft, -1, 4);
    EXPECT_EQ(down.GlyphPos, Point(up.GlyphPos.X + 1, up.GlyphPos.Y + 1));
    EXPECT_EQ(down.TextBounds.Left, up.TextBounds.Left + 1);
    EXPECT_EQ(down.TextBounds.Top, up.TextBounds.Top + 1);
}

} // namespace
