#include "platform/graphics/DrawText.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

namespace {

class DrawTextFixture : public ::testing::Test {
protected:
    Integer Draw(const String& text, TRect rect, Cardinal flags)
    {
        FLastRect = rect;
        return DrawTextW(FCanvas, text.c_str(), -1, FLastRect, flags);
    }
    std::vector<TCanvasRecord> Texts() const { return FRecorder.Of(TCanvasOperation::TextOut); }
    Integer Width(const String& text) const { return FCanvas.TextWidth(text); }
    Integer LineHeight() const { return FCanvas.TextHeight(u"Wy"); }

    TBitmap FBitmap { 200, 100 };
    TCanvas& FCanvas { FBitmap.Canvas() };
    TCanvasRecorder FRecorder { FCanvas };
    TRect FLastRect;
};

} // namespace

TEST_F(DrawTextFixture, CalcRectMeasuresWithoutDrawing)
{
    const Integer height = Draw(u"Hello\nWorld wide", Rect(10, 20, 10, 20), DT_CALCRECT);
    EXPECT_EQ(height, 2 * LineHeight());
    EXPECT_EQ(FLastRect, Rect(10, 20, 10 + Width(u"World wide"), 20 + 2 * LineHeight()));
    EXPECT_TRUE(FRecorder.Records().empty());
}

TEST_F(DrawTextFixture, LineBreaksOfEveryKindEndALine)
{
    EXPECT_EQ(Draw(u"a\r\nb\rc\nd", Rect(0, 0, 100, 100), DT_CALCRECT), 4 * LineHeight());
    EXPECT_EQ(Draw(u"a\n", Rect(0, 0, 100, 100), DT_CALCRECT), LineHeight());
    EXPECT_EQ(Draw(u"a\nb", Rect(0, 0, 100, 100), DT_CALCRECT | DT_SINGLELINE), LineHeight());
    EXPECT_EQ(Draw(u"", Rect(0, 0, 100, 100), DT_CALCRECT), 0);
}

TEST_F(DrawTextFixture, HorizontalAlignmentPlacesEachLine)
{
    struct Case { const char* Name; Cardinal Flags; Integer ExpectedLeft; };
    const Integer width = Width(u"Text");
    const Case cases[] {
        { "left", DT_LEFT, 10 },
        { "centre", DT_CENTER, 10 + (100 - width) / 2 },
        { "right", DT_RIGHT, 110 - width },
    };
    for (const Case& c : cases) {
        FRecorder.Clear();
        Draw(u"Text", Rect(10, 5, 110, 50), c.Flags);
        ASSERT_EQ(Texts().size(), 1u) << c.Name;
        EXPECT_EQ(Texts()[0].Point, Point(c.ExpectedLeft, 5)) << c.Name;
    }
}

TEST_F(DrawTextFixture, VerticalPlacementOfASingleLine)
{
    const Integer h = LineHeight();
    struct Case { const char* Name; Cardinal Flags; Integer ExpectedTop; Integer ExpectedResult; };
    const Case cases[] {
        { "top", DT_SINGLELINE, 10, h },
        { "centre", DT_SINGLELINE | DT_VCENTER, 10 + (60 - h) / 2, (60 - h) / 2 + h },
        { "bottom", DT_SINGLELINE | DT_BOTTOM, 70 - h, 60 },
        { "centre needs single line", DT_VCENTER, 10, h },
    };
    for (const Case& c : cases) {
        FRecorder.Clear();
        EXPECT_EQ(Draw(u"Text", Rect(0, 10, 100, 70), c.Flags), c.ExpectedResult) << c.Name;
        ASSERT_EQ(Texts().size(), 1u) << c.Name;
        EXPECT_EQ(Texts()[0].Point.Y, c.ExpectedTop) << c.Name;
    }
}

TEST_F(DrawTextFixture, AmpersandUnderlinesTheNextCharacter)
{
    Draw(u"&File && more", Rect(0, 0, 200, 50), DT_LEFT);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text, u"F");
    EXPECT_TRUE(texts[0].FontStyle.Contains(fsUnderline));
    EXPECT_EQ(texts[1].Text, u"ile & more");
    EXPECT_FALSE(texts[1].FontStyle.Contains(fsUnderline));
    EXPECT_EQ(texts[1].Point.X, Width(u"F"));
    EXPECT_FALSE(FCanvas.Font().GetStyle().Contains(fsUnderline));

    FRecorder.Clear();
    Draw(u"&File", Rect(0, 0, 200, 50), DT_NOPREFIX);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].Text, u"&File");

    // "&" and "&&" change the measured width as they change the text.
    Draw(u"a&&b&", Rect(0, 0, 0, 0), DT_CALCRECT);
    EXPECT_EQ(FLastRect.Right, Width(u"a&b&"));
}

TEST_F(DrawTextFixture, WordBreakWrapsAtBlanksAndKeepsLongWordsWhole)
{
    const Integer width = Width(u"aaa bbb") + 2;
    Draw(u"aaa bbb ccc Loooooooooooooooooooong ddd", Rect(0, 0, width, 100), DT_WORDBREAK);
    std::vector<String> lines;
    for (const TCanvasRecord& record : Texts()) lines.push_back(record.Text);
    EXPECT_EQ(lines, (std::vector<String> { u"aaa bbb", u"ccc", u"Loooooooooooooooooooong", u"ddd" }));
    EXPECT_EQ(Texts()[3].Point.Y, 3 * LineHeight());
}

TEST_F(DrawTextFixture, EndEllipsisShortensTheLineToTheRectangle)
{
    const TRect rect = Rect(0, 0, Width(u"Long tex"), 20);
    Draw(u"Long text that goes on", rect, DT_END_ELLIPSIS | DT_SINGLELINE);
    ASSERT_EQ(Texts().size(), 1u);
    const String shown = Texts()[0].Text;
    EXPECT_EQ(shown.substr(shown.size() - 3), u"...");
    EXPECT_LE(Width(shown), rect.Width());
    EXPECT_EQ(String(u"Long text that goes on").rfind(shown.substr(0, shown.size() - 3), 0), 0u);

    FRecorder.Clear();
    Draw(u"Short", Rect(0, 0, 200, 20), DT_END_ELLIPSIS);
    EXPECT_EQ(Texts()[0].Text, u"Short");
}

TEST_F(DrawTextFixture, ExpandTabsMovesToTheNextTabStop)
{
    const Integer stop = 8 * Width(u"x");
    Draw(u"ab\tcd", Rect(0, 0, 200, 20), DT_EXPANDTABS);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].Text, u"cd");
    EXPECT_EQ(texts[1].Point.X, stop);
    Draw(u"ab\tcd", Rect(0, 0, 0, 0), DT_EXPANDTABS | DT_CALCRECT);
    EXPECT_EQ(FLastRect.Right, stop + Width(u"cd"));
}

TEST_F(DrawTextFixture, CountLimitsTheText)
{
    TRect rect = Rect(0, 0, 0, 0);
    DrawTextW(FCanvas, u"abcdef", 3, rect, DT_CALCRECT);
    EXPECT_EQ(rect.Right, Width(u"abc"));
    rect = Rect(0, 0, 0, 0);
    EXPECT_EQ(DrawTextW(FCanvas, nullptr, 5, rect, DT_CALCRECT), 0);
}

TEST_F(DrawTextFixture, TextIsClippedToTheRectangleUnlessNoClip)
{
    FCanvas.Font().SetSize(20);
    FCanvas.Font().SetColor(clBlack);
    FCanvas.Brush().SetStyle(bsClear);
    const auto inkRightOf = [&](Integer x) {
        for (Integer y = 0; y < 40; ++y)
            for (Integer column = x; column < 200; ++column)
                if (FBitmap.Surface().Pixel(column, y) != clWhite) return true;
        return false;
    };
    Draw(u"WWWWW", Rect(0, 0, 20, 40), DT_SINGLELINE);
    EXPECT_FALSE(inkRightOf(20));
    Draw(u"WWWWW", Rect(0, 0, 20, 40), DT_SINGLELINE | DT_NOCLIP);
    EXPECT_TRUE(inkRightOf(20));
    EXPECT_EQ(FCanvas.GetClipRect(), Rect(0, 0, 200, 100));
}
