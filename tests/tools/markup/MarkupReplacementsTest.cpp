/*
 * Tests the mark-up replacements for canvas text calls. Text without marks must take the plain
 * platform path unchanged, while marked-up text is drawn by the engine as styled runs. The fixture
 * gives a Tahoma 9 canvas whose operations a TCanvasRecorder keeps. Expected values come from the
 * same platform calls or from widths measured on fresh canvases with the same font, so no pixel
 * numbers are written into the tests. The tests cover drawing, alignment, the Count limit,
 * measuring, part widths and wrapping.
 */
#include "tools/markup/MarkupReplacements.h"

#include "platform/graphics/Graphics.h"
#include "platform/rtl/Math.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class MarkupReplacementsTest : public testing::Test {
protected:
    // The font is set here so that Width and PlainDrawText, which copy it, measure with the font
    // the tests draw with.
    MarkupReplacementsTest()
    {
        FCanvas.Font().SetName(u"Tahoma");
        FCanvas.Font().SetSize(9);
    }

    // Measures on its own canvas, so nothing appears in FRecorder; styles replaces the copied
    // style, and the default gives the plain width.
    Integer Width(const String& text, TFontStyles styles = {})
    {
        TCanvas canvas;
        canvas.Font().Assign(&FCanvas.Font());
        canvas.Font().SetStyle(styles);
        return canvas.TextWidth(text);
    }

    // What the plain platform call records on a fresh canvas with the same font.
    std::vector<TCanvasRecord> PlainDrawText(const String& text, TRect rect, Cardinal flags, TRect* result = nullptr)
    {
        TCanvas canvas;
        canvas.Font().Assign(&FCanvas.Font());
        TCanvasRecorder recorder(canvas);
        // A count of -1 makes DrawTextW read up to the terminating zero; the call may change rect,
        // as DT_CALCRECT does, and result receives it.
        DrawTextW(canvas, text.c_str(), -1, rect, flags);
        if (result)
            *result = rect;
        return recorder.Records();
    }

    // Only operation, text, point and font style are compared; the size check stops the test
    // before indexing past the shorter list.
    static void ExpectSameRecords(const std::vector<TCanvasRecord>& actual, const std::vector<TCanvasRecord>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].Operation, expected[i].Operation) << i;
            EXPECT_EQ(actual[i].Text, expected[i].Text) << i;
            EXPECT_EQ(actual[i].Point, expected[i].Point) << i;
            EXPECT_EQ(actual[i].FontStyle, expected[i].FontStyle) << i;
        }
    }

    TCanvas FCanvas;
    // Declared after FCanvas, so the canvas already exists when the recorder is built on it.
    TCanvasRecorder FRecorder { FCanvas };
};

TEST_F(MarkupReplacementsTest, TextOutTakesThePlainCallWithoutMarks)
{
    // No marks: a single TextOut with the text as given, "&" included.
    MarkupTextOut(FCanvas, 4, 6, u"Zażółć & co");
    ASSERT_EQ(FRecorder.Records().size(), 1u);
    EXPECT_EQ(FRecorder.Records()[0].Operation, TCanvasOperation::TextOut);
    EXPECT_EQ(FRecorder.Records()[0].Text, u"Zażółć & co");

    FRecorder.Clear();
    // Marked up, the text is split into a bold run, " a", and a third run that is expected to
    // carry fsUnderline.
    MarkupTextOut(FCanvas, 4, 6, u"!Bbold!b a&b");
    const auto runs = FRecorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].Point, Point(4, 6));
    EXPECT_TRUE(runs[0].FontStyle.Contains(fsBold));
    EXPECT_EQ(runs[1].Text, u" a");
    EXPECT_TRUE(runs[2].FontStyle.Contains(fsUnderline));
}

TEST_F(MarkupReplacementsTest, DrawTextOfPlainTextIsThePlatformCall)
{
    const String text = u"two words\r\nand &more";
    TRect rect = Rect(0, 0, 300, 100);
    MarkupDrawText(FCanvas, text.c_str(), -1, rect, DT_CENTER);
    ExpectSameRecords(FRecorder.Records(), PlainDrawText(text, Rect(0, 0, 300, 100), DT_CENTER));
}

// The odd width 301 makes half the free space a fraction, so the expected X rounds (301 - width) /
// 2 the way the test writes it.
TEST_F(MarkupReplacementsTest, DrawTextCentresEachMarkedUpLine)
{
    const String text = u"!Blong first line!b\r\nab";
    TRect rect = Rect(0, 0, 301, 100);
    MarkupDrawText(FCanvas, text.c_str(), -1, rect, DT_CENTER);
    const auto runs = FRecorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(runs.size(), 2u);
    const Integer wide = Width(u"long first line", { fsBold });
    EXPECT_EQ(runs[0].Point.X, static_cast<Integer>(Round((301 - wide) / 2.0L)));
    EXPECT_EQ(runs[1].Point.X, static_cast<Integer>(Round((301 - Width(u"ab")) / 2.0L)));

    FRecorder.Clear();
    // With DT_RIGHT and DT_CENTER both set, the second line is expected flush right, at 301 minus
    // its width.
    MarkupDrawText(FCanvas, text.c_str(), -1, rect, DT_RIGHT | DT_CENTER);
    EXPECT_EQ(FRecorder.Of(TCanvasOperation::TextOut)[1].Point.X, 301 - Width(u"ab"));
}

TEST_F(MarkupReplacementsTest, DrawTextTakesOnlyCountCharacters)
{
    const String text = u"!Bab!bcd";
    TRect rect = Rect(0, 0, 300, 100);
    // Count 4 takes "!Bab" only, so the bold "ab" is the single run and "!bcd" is never read.
    MarkupDrawText(FCanvas, text.c_str(), 4, rect, 0);
    const auto runs = FRecorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].Text, u"ab");

    // The marks past Count do not send the text to the engine.
    FRecorder.Clear();
    // Count 5 cuts the text to "plain", which has no marks, so the records must match the plain
    // call exactly.
    MarkupDrawText(FCanvas, u"plain!B", 5, rect, DT_NOPREFIX);
    ExpectSameRecords(FRecorder.Records(), PlainDrawText(u"plain", Rect(0, 0, 300, 100), DT_NOPREFIX));
}

TEST_F(MarkupReplacementsTest, TextRectStartsTheEngineAtThePoint)
{
    // Plain text records one TextRect at the given point.
    MarkupTextRect(FCanvas, Rect(0, 0, 50, 20), 3, 4, u"plain", 0);
    ASSERT_EQ(FRecorder.Records().size(), 1u);
    EXPECT_EQ(FRecorder.Records()[0].Operation, TCanvasOperation::TextRect);
    EXPECT_EQ(FRecorder.Records()[0].Point, Point(3, 4));

    FRecorder.Clear();
    // Marked-up text starts its first run at the same point, in italic.
    MarkupTextRect(FCanvas, Rect(0, 0, 50, 20), 3, 4, u"!Ia b", DT_NOPREFIX);
    const auto runs = FRecorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].Point, Point(3, 4));
    EXPECT_TRUE(runs[0].FontStyle.Contains(fsItalic));
}

TEST_F(MarkupReplacementsTest, MeasuresMarkedUpText)
{
    // The height of "Wy" serves as the height of one line.
    const Integer h = FCanvas.TextHeight(u"Wy");
    EXPECT_EQ(MeasureMarkupWidth(FCanvas, u"!Bab!bcd"), Width(u"ab", { fsBold }) + Width(u"cd"));
    EXPECT_EQ(MeasureMarkupHeight(FCanvas, u"!Bab\r\ncd"), 2 * h);
    EXPECT_EQ(MarkupTextHeight(FCanvas, u"ab\r\ncd"), FCanvas.TextHeight(u"ab\r\ncd"));
    // A superscript reaches above the line.
    EXPECT_GT(MarkupTextHeight(FCanvas, u"x!+2"), h);
    // None of the measuring calls above may draw.
    EXPECT_TRUE(FRecorder.Of(TCanvasOperation::TextOut).empty());
}

TEST_F(MarkupReplacementsTest, MaxLineTextWidthMeasuresPartsPlainly)
{
    // Parts split on "|" are measured as plain text, so "!Bab!b" counts its marks as characters
    // and an empty last part adds nothing. A text without the separator is measured as mark-up,
    // giving bold "ab". An empty separator leaves "a|b" whole.
    EXPECT_EQ(MaxLineTextWidth(FCanvas, u"ab|abcd|a", u"|"), Width(u"abcd"));
    EXPECT_EQ(MaxLineTextWidth(FCanvas, u"!Bab!b|c", u"|"), Width(u"!Bab!b"));
    EXPECT_EQ(MaxLineTextWidth(FCanvas, u"ab|", u"|"), Width(u"ab"));
    EXPECT_EQ(MaxLineTextWidth(FCanvas, u"!Bab!b", u"|"), Width(u"ab", { fsBold }));
    EXPECT_EQ(MaxLineTextWidth(FCanvas, u"a|b", u""), Width(u"a|b"));
}

TEST_F(MarkupReplacementsTest, CalcTextRectWrapsAndTakesAmpersandsAsText)
{
    TRect plain;
    // For plain text the result matches DrawTextW with DT_CALCRECT | DT_NOPREFIX in a 500-wide
    // rect.
    CalcMarkupTextRect(FCanvas, u"a&b c", false, plain, 500);
    TRect expected;
    PlainDrawText(u"a&b c", Rect(0, 0, 500, 0), DT_CALCRECT | DT_NOPREFIX, &expected);
    EXPECT_EQ(plain, expected);

    TRect marked;
    // Marked up, "&" is text too: one line as wide as bold "a&b".
    CalcMarkupTextRect(FCanvas, u"!Ba&b!b", false, marked, 500);
    EXPECT_EQ(marked, Rect(0, 0, Width(u"a&b", { fsBold }), FCanvas.TextHeight(u"Wy")));

    Integer width = 0;
    Integer height = 0;
    const Integer narrow = Width(u"word word");
    // With wrapping on, each line fits within the width of "word word" plus one blank, and the
    // text takes three lines.
    GetMarkupTextSize(FCanvas, u"!Bword!b word word word", width, narrow, true, height);
    EXPECT_LE(width, narrow + Width(u" "));
    EXPECT_EQ(height, 3 * FCanvas.TextHeight(u"Wy"));
    // Without wrapping, the text is one line, wider than the limit.
    GetMarkupTextSize(FCanvas, u"!Bword!b word word word", width, narrow, false, height);
    EXPECT_GT(width, narrow);
    EXPECT_EQ(height, FCanvas.TextHeight(u"Wy"));
}

} // namespace
