#include "platform/graphics/DrawText.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two pictures of the same size in the same font: one drawn under right-to-left
// reading, one drawn left to right from the text in visual order.
class RightToLeftTextFixture : public ::testing::Test {
protected:
    RightToLeftTextFixture()
    {
        for (TBitmap* bitmap : { &FShown, &FExpected }) {
            bitmap->Canvas().Font().SetSize(14);
            bitmap->Canvas().Font().SetColor(clBlack);
            bitmap->Canvas().Brush().SetStyle(bsClear);
        }
    }

    static void Clear(TBitmap& bitmap)
    {
        bitmap.Canvas().Brush().SetStyle(bsSolid);
        bitmap.Canvas().Brush().SetColor(clWhite);
        bitmap.Canvas().FillRect(Rect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()));
        bitmap.Canvas().Brush().SetStyle(bsClear);
    }

    Integer Ink(const TBitmap& bitmap) const
    {
        Integer ink = 0;
        for (Integer y = 0; y < bitmap.GetHeight(); ++y)
            for (Integer x = 0; x < bitmap.GetWidth(); ++x) ink += bitmap.Surface().Pixel(x, y) != clWhite;
        return ink;
    }

    // Where the two pictures first differ, or "" when they are the same.
    std::string FirstDifference() const
    {
        for (Integer y = 0; y < FShown.GetHeight(); ++y)
            for (Integer x = 0; x < FShown.GetWidth(); ++x)
                if (FShown.Surface().Pixel(x, y) != FExpected.Surface().Pixel(x, y))
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        return {};
    }

    void Save(const std::string& name) const
    {
        FShown.SaveToPngFile(Utf8ToString("RightToLeft" + name + ".png"));
        FExpected.SaveToPngFile(Utf8ToString("RightToLeft" + name + "Expected.png"));
    }

    TBitmap FShown { 160, 80 };
    TBitmap FExpected { 160, 80 };
};

const TRect kTextRect = Rect(4, 4, 156, 76);

} // namespace

TEST_F(RightToLeftTextFixture, DrawTextShowsEachLineInVisualOrder)
{
    struct Case { const char* Name; String Logical; String Visual; Cardinal Flags; };
    const Case cases[] {
        { "TrailingMark", u"abc!", u"!abc", DT_SINGLELINE },
        { "Brackets", u"(\u05D0\u05D1\u05D2)", u"(\u05D2\u05D1\u05D0)", DT_SINGLELINE },
        { "HebrewAndNumber", u"\u05E9\u05DC\u05D5\u05DD 123 \u05E2\u05D5\u05DC\u05DD",
          u"\u05DD\u05DC\u05D5\u05E2 123 \u05DD\u05D5\u05DC\u05E9", DT_SINGLELINE | DT_RIGHT },
        { "Accelerator", u"&abc!", u"!&abc", DT_SINGLELINE | DT_VCENTER },
        { "Lines", u"abc!\n(x) y?", u"!abc\n?y (x)", DT_CENTER },
        { "Wrapped", u"abc, def. ghi!", u",abc\n.def\n!ghi", DT_WORDBREAK | DT_RIGHT },
    };
    for (const Case& c : cases) {
        Clear(FShown);
        Clear(FExpected);
        TRect rect = c.Flags & DT_WORDBREAK ? Rect(4, 4, 4 + FShown.Canvas().TextWidth(u"abc, d"), 76) : kTextRect;
        TRect expectedRect = rect;
        DrawTextW(FShown.Canvas(), c.Logical.c_str(), -1, rect, c.Flags | DT_RTLREADING);
        DrawTextW(FExpected.Canvas(), c.Visual.c_str(), -1, expectedRect, c.Flags);
        Save(c.Name);
        EXPECT_GT(Ink(FShown), 20) << c.Name;
        EXPECT_EQ(FirstDifference(), "") << c.Name;

        // Drawn in reading order the text would look otherwise.
        Clear(FExpected);
        expectedRect = rect;
        DrawTextW(FExpected.Canvas(), c.Logical.c_str(), -1, expectedRect, c.Flags);
        EXPECT_NE(FirstDifference(), "") << c.Name;
    }
}

TEST_F(RightToLeftTextFixture, MeasuringAgreesWithTheVisualOrder)
{
    // A tab expands by where it stands: in visual order it comes after "!b".
    struct Case { const char* Name; String Logical; String Visual; Cardinal Flags; };
    const Case cases[] {
        { "tab", u"a\tb!", u"!b\ta", DT_EXPANDTABS | DT_SINGLELINE },
        { "wrapped", u"abc, def. ghi!", u",abc\n.def\n!ghi", DT_WORDBREAK },
    };
    TCanvas& canvas = FShown.Canvas();
    const Integer width = canvas.TextWidth(u"abc, d");
    for (const Case& c : cases) {
        TRect shown = Rect(0, 0, width, 0);
        TRect expected = shown;
        const Integer height = DrawTextW(canvas, c.Logical.c_str(), -1, shown, c.Flags | DT_CALCRECT | DT_RTLREADING);
        EXPECT_EQ(height, DrawTextW(canvas, c.Visual.c_str(), -1, expected, c.Flags | DT_CALCRECT)) << c.Name;
        EXPECT_EQ(shown, expected) << c.Name;
    }
    TRect logical = Rect(0, 0, 0, 0);
    TRect visual = logical;
    DrawTextW(canvas, u"a\tb!", -1, logical, DT_EXPANDTABS | DT_SINGLELINE | DT_CALCRECT);
    DrawTextW(canvas, u"!b\ta", -1, visual, DT_EXPANDTABS | DT_SINGLELINE | DT_CALCRECT);
    EXPECT_NE(logical, visual);
}

TEST_F(RightToLeftTextFixture, EachReadingFlagReordersOnlyWhereItApplies)
{
    // The canvas's flag governs TextOut; DrawText follows its own flag alone.
    struct Case { const char* Name; bool Canvas; Cardinal Flags; bool TextOut; String Visual; };
    const Case cases[] {
        { "text out", false, 0, true, u"abc!" },
        { "text out under right-to-left reading", true, 0, true, u"!abc" },
        { "DrawText", false, DT_SINGLELINE, false, u"abc!" },
        { "DrawText on a right-to-left canvas", true, DT_SINGLELINE, false, u"abc!" },
        { "DrawText right to left", false, DT_SINGLELINE | DT_RTLREADING, false, u"!abc" },
        { "DrawText right to left on a right-to-left canvas", true, DT_SINGLELINE | DT_RTLREADING, false, u"!abc" },
    };
    for (const Case& c : cases) {
        Clear(FShown);
        Clear(FExpected);
        FShown.Canvas().TextFlags = c.Canvas ? ETO_RTLREADING : 0;
        TRect rect = kTextRect;
        if (c.TextOut)
            FShown.Canvas().TextOut(kTextRect.Left, kTextRect.Top, u"abc!");
        else
            DrawTextW(FShown.Canvas(), u"abc!", -1, rect, c.Flags);
        FExpected.Canvas().TextOut(kTextRect.Left, kTextRect.Top, c.Visual);
        EXPECT_EQ(FirstDifference(), "") << c.Name;
        EXPECT_EQ(FShown.Canvas().TextFlags, c.Canvas ? ETO_RTLREADING : 0u) << c.Name;
    }
}

TEST_F(RightToLeftTextFixture, TextRectShowsTheVisualOrderWithinItsRectangle)
{
    FShown.Canvas().TextFlags = ETO_RTLREADING;
    FShown.Canvas().Brush().SetColor(clYellow);
    FExpected.Canvas().Brush().SetColor(clYellow);
    FShown.Canvas().Brush().SetStyle(bsSolid);
    FExpected.Canvas().Brush().SetStyle(bsSolid);
    FShown.Canvas().TextRect(Rect(2, 2, 60, 30), 4, 4, u"(\u05D0 1)");
    FExpected.Canvas().TextRect(Rect(2, 2, 60, 30), 4, 4, u"(1 \u05D0)");
    Save("TextRect");
    EXPECT_GT(Ink(FShown), 20);
    EXPECT_EQ(FirstDifference(), "");
}
