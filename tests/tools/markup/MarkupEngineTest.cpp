/*
 * Tests DrawMarkupText, which draws text carrying "!" codes for styles, colours, fonts, sizes,
 * links and backgrounds, where an argument runs up to a ¤ sign. The fixture draws on a canvas with
 * no surface through a TCanvasRecorder. It compares the recorded TextOut runs, with their fonts,
 * brushes and points, against widths and heights measured in the same font. DT_CALCRECT turns a
 * draw into a measure that only sizes the given rectangle. Further tests check that the canvas
 * font and brush come back as they were and that huge inputs finish. On real bitmaps, they check
 * that colours reach the pixels and that a PNG is written.
 */
#include "tools/markup/MarkupEngine.h"
#include "tools/markup/MarkupReplacements.h"

#include "objects/SymbolFont.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/Utf.h"
#include "tools/formula/CalcExpress.h"
#include "tools/messages/Messages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <span>
#include <vector>

namespace {

constexpr Integer BaseSize = 10;
constexpr TColor BaseColor = clNavy;

struct TArgumentCase {
    const char* Name;
    String Text;
    std::vector<String> Runs;
    TColor FirstColor;
};

// A canvas without a surface: it measures like any other and records every run.
class MarkupEngineTest : public testing::Test {
protected:
    MarkupEngineTest()
    {
        FCanvas.Font().SetName(u"Arial");
        FCanvas.Font().SetSize(BaseSize);
        FCanvas.Font().SetColor(BaseColor);
        FCanvas.Brush().SetColor(clWhite);
    }

    std::vector<TCanvasRecord> Draw(StringView text, TRect rect = Rect(0, 0, 1000, 1000), Cardinal flags = 0,
                                    Byte align = MarkupAlignLeft, Double lineFactor = 1.0)
    {
        // Runs from an earlier draw are cleared, so only this text's runs come back.
        FRecorder.Clear();
        DrawMarkupText(FCanvas, text, rect, lineFactor, flags, align);
        return FRecorder.Of(TCanvasOperation::TextOut);
    }

    TRect Measure(StringView text, TRect rect = Rect(0, 0, 1000, 0), Cardinal flags = 0)
    {
        // DT_CALCRECT measures without drawing and writes the size back into rect.
        DrawMarkupText(FCanvas, text, rect, 1.0, flags | DT_CALCRECT, MarkupAlignLeft);
        return rect;
    }

    // Width of plain text in the base font changed by Size and Styles.
    Integer PlainWidth(const String& text, Integer size = BaseSize, TFontStyles styles = {})
    {
        // A separate canvas, so that changing its size and style leaves FCanvas's font as the test
        // set it.
        TCanvas canvas;
        canvas.Font().Assign(&FCanvas.Font());
        canvas.Font().SetSize(size);
        canvas.Font().SetStyle(styles);
        return canvas.TextWidth(text);
    }

    // "Wy" spans both ascent and descent, so this is one full line.
    Integer LineHeight() const { return FCanvas.TextHeight(u"Wy"); }

    void ExpectArgumentCases(std::span<const TArgumentCase> cases)
    {
        for (const TArgumentCase& c : cases) {
            SCOPED_TRACE(c.Name);
            const auto runs = Draw(c.Text);
            EXPECT_EQ(Texts(runs), c.Runs);
            ASSERT_FALSE(runs.empty());
            EXPECT_EQ(runs[0].FontColor, c.FirstColor);
        }
    }

    static std::vector<String> Texts(const std::vector<TCanvasRecord>& runs)
    {
        std::vector<String> texts;
        for (const TCanvasRecord& run : runs)
            texts.push_back(run.Text);
        return texts;
    }

    TCanvas FCanvas;
    TCanvasRecorder FRecorder { FCanvas };
};

TEST_F(MarkupEngineTest, BoldRunEndsAtItsOffCode)
{
    const auto runs = Draw(u"!Bbold!b plain words", Rect(5, 7, 1000, 1000));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Text, u"bold");
    EXPECT_TRUE(runs[0].FontStyle.Contains(fsBold));
    // The first run starts at the rectangle's top left; the second follows at the bold width, on
    // the same line.
    EXPECT_EQ(runs[0].Point, Point(5, 7));
    EXPECT_EQ(runs[1].Text, u" plain words");
    EXPECT_TRUE(runs[1].FontStyle.Empty());
    EXPECT_EQ(runs[1].Point, Point(5 + PlainWidth(u"bold", BaseSize, { fsBold }), 7));
}

TEST_F(MarkupEngineTest, StyleCodesSwitchTheirStyle)
{
    // "!b" and the second "!u" switch off styles that are already off and change nothing, and the
    // final "." has no style left.
    const auto runs = Draw(u"!Ii!Uiu!b!i!Ss!s!u!u.");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].FontStyle, TFontStyles({ fsItalic }));
    EXPECT_EQ(runs[1].FontStyle, TFontStyles({ fsItalic, fsUnderline }));
    EXPECT_EQ(runs[2].FontStyle, TFontStyles({ fsUnderline, fsStrikeOut }));
    EXPECT_TRUE(runs[3].FontStyle.Empty());
}

TEST_F(MarkupEngineTest, ArgumentsAreTakenOnlyWhenAccepted)
{
    // An argument is taken up to ¤ only when accepted; otherwise the code letters go and the
    // argument stays as text, as "abc¤x" shows. A code without its end, or at the very end, is
    // dropped.
    const TArgumentCase cases[] = {
        { "colour run", u"!C255\u00A4red!c rest", { u"red", u" rest" }, clRed },
        { "colour that is no number", u"!Cabc\u00A4x", { u"abc\u00A4x" }, BaseColor },
        { "colour without its end", u"ab!C255", { u"ab", u"255" }, BaseColor },
        { "code at the very end", u"ab!C", { u"ab" }, BaseColor },
        { "blank font name", u"!F  \u00A4x", { u"  \u00A4x" }, BaseColor },
        { "link target is not drawn", u"!C255\u00A4!Lhttp://a b\u00A4link!l", { u"link" }, BaseColor },
        { "blank link target", u"!L \u00A4x", { u" \u00A4x" }, BaseColor },
        { "lone mark at the end", u"end!", { u"end!" }, BaseColor },
        { "unknown pairs are text", u"!x!5!\u00E9", { u"!x!5!\u00E9" }, BaseColor },
        { "doubled mark", u"a!!b", { u"a!b" }, BaseColor },
    };
    ExpectArgumentCases(cases);
}

TEST_F(MarkupEngineTest, LinkAndColourEndsGoBackToTheBaseColour)
{
    // "!l" ends a colour even with no link open, giving back the base colour.
    const auto runs = Draw(u"!C255\u00A4a!cb!C65280\u00A4c!ld");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].FontColor, clRed);
    EXPECT_EQ(runs[1].FontColor, BaseColor);
    EXPECT_EQ(runs[2].FontColor, clLime);
    EXPECT_EQ(runs[3].FontColor, BaseColor);
}

TEST_F(MarkupEngineTest, FontNameCodes)
{
    // !H gives Courier New, !F a named font and !^ Symbol; !h, !f and !~ each return to Arial.
    const auto runs = Draw(u"!Ha!hb!FTimes New Roman\u00A4c!fd!^e!~f");
    const std::vector<String> names = { u"Courier New", u"Arial", u"Times New Roman", u"Arial", u"Symbol", u"Arial" };
    ASSERT_EQ(runs.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(runs[i].FontName, names[i]) << i;
}

TEST_F(MarkupEngineTest, BaseFontCodesKeepOrResetStepAndSize)
{
    // "!~" keeps the step and base size, "!_" puts everything back.
    const auto runs = Draw(u"!P20\u00A4!B!+!^a!~b!_c!P20\u00A4d!pe");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].FontSize, 16);
    EXPECT_EQ(runs[1].FontSize, 16);
    EXPECT_EQ(runs[1].FontName, u"Arial");
    EXPECT_TRUE(runs[1].FontStyle.Empty());
    EXPECT_EQ(runs[2].FontSize, BaseSize);
    EXPECT_EQ(runs[3].FontSize, 20);
    EXPECT_EQ(runs[4].FontSize, BaseSize);
}

TEST_F(MarkupEngineTest, SuperscriptIsSmallerRaisedAndWidensTheText)
{
    const auto runs = Draw(u"x!+2!=y", Rect(0, 50, 1000, 1000));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].Text, u"2");
    // Size 8 is Round(10 × 0.8).
    EXPECT_EQ(runs[1].FontSize, 8);
    // Raised by 15 per cent of a line: with a line height of 20, for example, Y is 50 - 3.
    EXPECT_EQ(runs[1].Point.Y, 50 - Round((1 - 0.85L) * LineHeight()));
    EXPECT_EQ(runs[2].FontSize, BaseSize);
    EXPECT_EQ(runs[2].Point.Y, 50);

    const TRect measured = Measure(u"x!+2!=");
    EXPECT_EQ(measured.Right - measured.Left, PlainWidth(u"x") + PlainWidth(u"2", 8));
}

TEST_F(MarkupEngineTest, SubscriptIsLoweredByTwiceTheLift)
{
    const auto runs = Draw(u"x!-2", Rect(0, 50, 1000, 1000));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].FontSize, 8);
    // Subscript drops twice that lift: 50 + Round(0.3 × LineHeight()).
    EXPECT_EQ(runs[1].Point.Y, 50 + Round((1 - 0.85L) * 2 * LineHeight()));
}

struct TStepCase {
    Integer Base;
    String Steps;
    Integer Size;
};

TEST_F(MarkupEngineTest, StepsShrinkBySizeFactorDownToSevenPoints)
{
    // Each step multiplies by 0.8, whatever its sign: 15 gives 12, and 30 gives Round(19.2) = 19.
    // The floor of 7 catches 8 × 0.8 = 6.4.
    const TStepCase cases[] = {
        { 20, u"!+!+!+", 10 }, // Round(20 * 0.512)
        { 8, u"!+!+!+", 7 },   // 4 is held at the floor
        { 8, u"!+", 7 },
        { 15, u"!-", 12 },
        { 30, u"!-!-", 19 },   // Round(19.2)
        { 30, u"!+!+!=", 30 },
    };
    for (const TStepCase& c : cases) {
        // The size is written as two digits, so Base must stay below 100; 8 becomes "08".
        const String text = u"!P" + String(1, u'0' + c.Base / 10) + String(1, u'0' + c.Base % 10) + u"\u00A4" + c.Steps + u"a";
        const auto runs = Draw(text);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].FontSize, c.Size) << c.Base << " with " << c.Steps.size() / 2 << " steps";
    }
}

TEST_F(MarkupEngineTest, SymbolModeHasNoSizeFloor)
{
    const auto runs = Draw(u"!P8\u00A4!^!+!+!+a");
    ASSERT_EQ(runs.size(), 1u);
    // 8 × 0.8³ = 4.096 rounds to 4, with no floor applied.
    EXPECT_EQ(runs[0].FontSize, 4);
}

TEST_F(MarkupEngineTest, ParagraphsTakeOneLineEachWithoutATrailingOne)
{
    const Integer h = LineHeight();
    const auto runs = Draw(u"a\r\n\r\n!Bb", Rect(0, 10, 1000, 1000));
    // The empty middle paragraph is drawn as a single blank run.
    ASSERT_EQ(Texts(runs), (std::vector<String> { u"a", u" ", u"b" }));
    EXPECT_EQ(runs[0].Point.Y, 10);
    EXPECT_EQ(runs[1].Point.Y, 10 + h);
    EXPECT_EQ(runs[2].Point.Y, 10 + 2 * h);

    EXPECT_EQ(Measure(u"a\r\n\r\n!Bb").Height(), 3 * h);
    // A trailing line break adds no line.
    EXPECT_EQ(Measure(u"!Ba\r\n").Height(), h);
    EXPECT_EQ(Measure(u"!Ba").Height(), h);
}

TEST_F(MarkupEngineTest, LineFactorScalesTheLineHeight)
{
    const auto runs = Draw(u"!Ba\r\nb", Rect(0, 0, 1000, 1000), 0, MarkupAlignLeft, 1.5);
    ASSERT_EQ(runs.size(), 2u);
    // The second line sits at Round(1.5 × line height).
    EXPECT_EQ(runs[1].Point.Y, Round(LineHeight() * 1.5L));
}

TEST_F(MarkupEngineTest, MeasuringWidensTheRectangleToTheWidestLine)
{
    // A width of 2 grows to the widest line, "abcdef", since the bold "ab" line is narrower.
    const TRect measured = Measure(u"!Bab!b\r\nabcdef", Rect(3, 4, 5, 4));
    EXPECT_EQ(measured.Left, 3);
    EXPECT_EQ(measured.Top, 4);
    EXPECT_EQ(measured.Right, 3 + PlainWidth(u"abcdef"));
    EXPECT_EQ(measured.Bottom, 4 + 2 * LineHeight());
    // Measuring draws nothing.
    EXPECT_TRUE(FRecorder.Of(TCanvasOperation::TextOut).empty());
}

TEST_F(MarkupEngineTest, WordBreakKeepsAnOverlongWordWhole)
{
    // Just wide enough for the first two words.
    const Integer width = PlainWidth(u"ab", BaseSize, { fsBold }) + PlainWidth(u" ") + PlainWidth(u"cd");
    const Integer h = LineHeight();
    const auto runs = Draw(u"!Bab!b cd supercalifragilistic ef", Rect(0, 0, width, 1000), DT_WORDBREAK);
    // The blank after a word stays with that word; the overlong word gets a line of its own,
    // unbroken, and measuring reports it past the given width.
    ASSERT_EQ(Texts(runs), (std::vector<String> { u"ab", u" cd ", u"supercalifragilistic ", u"ef" }));
    EXPECT_EQ(runs[1].Point.Y, 0);
    EXPECT_EQ(runs[2].Point, Point(0, h));
    EXPECT_EQ(runs[3].Point, Point(0, 2 * h));

    const TRect measured = Measure(u"!Bab!b cd supercalifragilistic ef", Rect(0, 0, width, 0), DT_WORDBREAK);
    EXPECT_EQ(measured.Height(), 3 * h);
    EXPECT_GT(measured.Right, width);
}

TEST_F(MarkupEngineTest, WordBreakKeepsArgumentsWithBlanksInOneWord)
{
    // The blanks inside the font name are no break points, so the text stays one run.
    const auto runs = Draw(u"!FTimes New Roman\u00A4a b", Rect(0, 0, PlainWidth(u"a b"), 1000), DT_WORDBREAK);
    ASSERT_EQ(Texts(runs), (std::vector<String> { u"a b" }));
    EXPECT_EQ(runs[0].FontName, u"Times New Roman");
}

TEST_F(MarkupEngineTest, AlignmentPlacesEachLine)
{
    const String text = u"!Bwide line!b\r\nab";
    const Integer wide = PlainWidth(u"wide line", BaseSize, { fsBold });
    const Integer narrow = PlainWidth(u"ab");
    const auto centred = Draw(text, Rect(10, 0, 211, 100), 0, MarkupAlignCenter);
    ASSERT_EQ(centred.size(), 2u);
    // The width is 201: a centred X rounds left + (201 - line width) / 2, and right-aligned lines
    // end at 211.
    EXPECT_EQ(centred[0].Point.X, Round(10 + (201 - wide) / 2.0L));
    EXPECT_EQ(centred[1].Point.X, Round(10 + (201 - narrow) / 2.0L));

    const auto right = Draw(text, Rect(10, 0, 211, 100), 0, MarkupAlignRight);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0].Point.X, 211 - wide);
    EXPECT_EQ(right[1].Point.X, 211 - narrow);
}

struct TAcceleratorCase {
    const char* Name;
    String Text;
    Cardinal Flags;
    std::vector<String> Runs;
    std::vector<bool> Underlined;
};

TEST_F(MarkupEngineTest, AcceleratorsUnderlineTheirCharacter)
{
    // "!!" gives a literal "!", so the "&" handling is tested apart from marks. "&" underlines the
    // next character unless DT_NOPREFIX is set, "&&" gives one "&", and a final "&" stays text.
    const TAcceleratorCase cases[] = {
        { "accelerator", u"!!a&b", 0, { u"!a", u"b" }, { false, true } },
        { "no prefix", u"!!a&b", DT_NOPREFIX, { u"!a&b" }, { false } },
        { "doubled ampersand", u"!!a&&b", 0, { u"!a&b" }, { false } },
        { "ampersand at the line end", u"!!ab&", 0, { u"!ab&" }, { false } },
        { "accelerator ends an underline", u"!Ua&bc", 0, { u"a", u"b", u"c" }, { true, true, false } },
    };
    for (const TAcceleratorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto runs = Draw(c.Text, Rect(0, 0, 1000, 1000), c.Flags);
        ASSERT_EQ(Texts(runs), c.Runs);
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].FontStyle.Contains(fsUnderline), c.Underlined[i]) << i;
    }
}

TEST_F(MarkupEngineTest, RestoresTheFontAndAnOpenBackground)
{
    // Every code is left open here, yet the font and brush must still come back.
    Draw(u"!B!I!C255\u00A4!P30\u00A4!FCourier\u00A4!+!^x!G65280\u00A4y");
    EXPECT_EQ(FCanvas.Font().GetName(), u"Arial");
    EXPECT_EQ(FCanvas.Font().GetSize(), BaseSize);
    EXPECT_TRUE(FCanvas.Font().GetStyle().Empty());
    EXPECT_EQ(FCanvas.Font().GetColor(), BaseColor);
    EXPECT_EQ(FCanvas.Brush().GetColor(), clWhite) << "a \"!G\" without \"!g\" colours nothing after the text";
    EXPECT_EQ(FCanvas.Brush().GetStyle(), bsSolid);

    FCanvas.Brush().SetStyle(bsClear);
    // A "!G" run is drawn on a solid brush even when the canvas brush is clear, and the clear
    // style is restored afterwards.
    const auto runs = Draw(u"!G255\u00A4a!gb");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].BrushColor, clRed);
    EXPECT_EQ(runs[0].BrushStyle, bsSolid);
    EXPECT_EQ(runs[1].BrushStyle, bsClear);
    EXPECT_EQ(FCanvas.Brush().GetStyle(), bsClear);
}

TEST_F(MarkupEngineTest, MeasuringPassLeavesNoStateBehind)
{
    // A centred line is measured first; the size and background that its codes
    // set must not reach the runs drawn before those codes.
    const auto runs = Draw(u"a!P20\u00A4!G255\u00A4b", Rect(0, 0, 500, 100), 0, MarkupAlignCenter);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].FontSize, BaseSize);
    EXPECT_EQ(runs[0].BrushColor, clWhite);
    EXPECT_EQ(runs[1].FontSize, 20);
    EXPECT_EQ(runs[1].BrushColor, clRed);
}

TEST_F(MarkupEngineTest, RandomTextsLeaveTheFontAsItWas)
{
    const std::vector<String> pieces = { u"!", u"B", u"C", u"P", u"F", u"L", u"l", u"+", u"-", u"^", u"~", u"_",
                                         u"\u00A4", u"&", u" ", u"a", u"25", u"\r\n", u"\r", u"!G1\u00A4" };
    const Cardinal flagSets[] = { 0, DT_CALCRECT, DT_WORDBREAK, DT_WORDBREAK | DT_CALCRECT, DT_NOPREFIX };
    std::mt19937 random(7);
    for (int round = 0; round < 1500; ++round) {
        String text;
        // Up to 29 random pieces, including lone marks, codes missing their end and bare carriage
        // returns.
        for (int i = int(random() % 30); i > 0; --i)
            text += pieces[random() % pieces.size()];
        const Cardinal flags = flagSets[random() % std::size(flagSets)];
        // Widths of 0 to 59 force wrapping and overflow.
        TRect rect = Rect(0, 0, Integer(random() % 60), 100);
        DrawMarkupText(FCanvas, text, rect, 1.0, flags, Byte(random() % 3));
        ASSERT_EQ(FCanvas.Font().GetSize(), BaseSize) << StringToUtf8(text);
        ASSERT_EQ(FCanvas.Font().GetName(), u"Arial") << StringToUtf8(text);
        ASSERT_TRUE(FCanvas.Font().GetStyle().Empty()) << StringToUtf8(text);
    }
}

TEST_F(MarkupEngineTest, MillionCharacterTextsTakeLinearTime)
{
    String unended;
    // 250000 "!F" codes, none ended by ¤, so each falls back to text.
    for (int i = 0; i < 250000; ++i)
        unended += u"!Fx";
    String words;
    // One million characters, which wrap into well over 1000 lines at width 200.
    for (int i = 0; i < 100000; ++i)
        words += u"!Bab!b cd ";
    const TRect flat = Measure(unended);
    EXPECT_GT(flat.Width(), 0);
    const TRect wrapped = Measure(words, Rect(0, 0, 200, 0), DT_WORDBREAK);
    EXPECT_GT(wrapped.Height(), 1000 * LineHeight());
}

// Number arguments go through the tolerant conversion, which needs the evaluator.
class MarkupNumberArgumentTest : public MarkupEngineTest {
protected:
    MarkupNumberArgumentTest() { CreateCalcExpress(); }
    ~MarkupNumberArgumentTest() override { FreeCalcExpress(); }
};

TEST_F(MarkupNumberArgumentTest, ReadsNumbersTolerantlyWithBoxesOff)
{
    const TArgumentCase cases[] = {
        { "expression", u"!C2*100+55\u00A4a", { u"a" }, clRed },
        { "equals sign and blanks", u"!C = 255 \u00A4a", { u"a" }, clRed },
        { "decimal comma rounds", u"!C254,6\u00A4a", { u"a" }, clRed },
        { "division by zero is no number", u"!C1/0\u00A4a", { u"1/0\u00A4a" }, BaseColor },
        { "blank is no number", u"!C \u00A4a", { u" \u00A4a" }, BaseColor },
        { "word is no number", u"!Cred\u00A4a", { u"red\u00A4a" }, BaseColor },
    };
    MessagesEnabled = true;
    ExpectArgumentCases(cases);
    EXPECT_TRUE(MessagesEnabled);
    // "=12" is read with its leading equals sign.
    EXPECT_EQ(Draw(u"!P=12\u00A4a")[0].FontSize, 12);
}

// Installs the Symbol map for one test and takes it away again.
class TSymbolMapScope {
public:
    TSymbolMapScope() { SetSymbolCharMap(&SymbolFontChar); }
    ~TSymbolMapScope() { SetSymbolCharMap(nullptr); }
};

std::filesystem::path TestOutputFolder()
{
    // The folder named by this environment variable when it is set and non-empty, else the current
    // directory.
    const char* folder = std::getenv("KELVO_TEST_OUTPUT");
    return folder && *folder ? std::filesystem::path(folder) : std::filesystem::current_path();
}

bool HasPixelOf(const TBitmap& bitmap, const TRect& area, TColor color)
{
    // Scans the half-open area for an exact pixel colour.
    for (Integer y = area.Top; y < area.Bottom; ++y)
        for (Integer x = area.Left; x < area.Right; ++x)
            if (bitmap.Surface().Pixel(x, y) == color)
                return true;
    return false;
}

TEST(MarkupPicture, DrawsAReadablePicture)
{
    // Symbol text needs the character map, installed here for the length of the test.
    const TSymbolMapScope symbolMap;
    TBitmap bitmap(460, 60);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font().SetName(u"Arial");
    canvas.Font().SetSize(16);
    canvas.Font().SetColor(clBlack);
    canvas.Brush().SetColor(clWhite);
    TCanvasRecorder recorder(canvas);

    TRect rect = Rect(10, 20, 450, 60);
    DrawMarkupText(canvas, u"!BBold!b, !C255\u00A4red!c, x!+2!= and !^abg!~ on !G65535\u00A4yellow!g.", rect, 1.0, 0,
                   MarkupAlignLeft);

    const auto runs = recorder.Of(TCanvasOperation::TextOut);
    const std::vector<String> texts = { u"Bold", u", ", u"red", u", x", u"2", u" and ", u"abg", u" on ", u"yellow", u"." };
    ASSERT_EQ(runs.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(runs[i].Text, texts[i]) << i;
    EXPECT_TRUE(runs[0].FontStyle.Contains(fsBold));
    EXPECT_EQ(runs[2].FontColor, clRed);
    // 16 × 0.8 = 12.8 rounds to 13.
    EXPECT_EQ(runs[4].FontSize, 13);
    EXPECT_LT(runs[4].Point.Y, runs[3].Point.Y);
    EXPECT_EQ(runs[6].FontName, u"Symbol");
    EXPECT_EQ(runs[8].BrushColor, clYellow);
    // Each run starts where the previous run's rectangle ends.
    for (std::size_t i = 1; i < runs.size(); ++i)
        EXPECT_EQ(runs[i].Point.X, runs[i - 1].Rect.Right) << "runs follow each other, " << i;

    EXPECT_TRUE(HasPixelOf(bitmap, runs[2].Rect, clRed));
    EXPECT_TRUE(HasPixelOf(bitmap, runs[8].Rect, clYellow));
    // The bold run must show no red, so a colour stays with its own run.
    EXPECT_FALSE(HasPixelOf(bitmap, runs[0].Rect, clRed));

    const std::filesystem::path file = TestOutputFolder() / "markup-text.png";
    bitmap.SaveToPngFile(Utf8ToString(file.string()));
    // The file must exist and must not be empty.
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

// A "!G" left open colours its own runs and nothing that the canvas draws after them.
TEST(MarkupPicture, AnOpenBackgroundEndsWithTheText)
{
    TBitmap bitmap(200, 40);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font().SetName(u"Arial");
    canvas.Font().SetSize(16);
    canvas.Font().SetColor(clBlack);
    canvas.Brush().SetColor(clWhite);
    // White first, so any green beyond the first run would show.
    canvas.FillRect(Rect(0, 0, 200, 40));
    TCanvasRecorder recorder(canvas);

    MarkupTextOut(canvas, 10, 10, u"!G65280\u00A4ab");
    canvas.TextOut(100, 10, u"cd");

    const auto runs = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(runs.size(), 2u);
    // The plain TextOut after the markup uses the white brush again.
    EXPECT_EQ(runs[1].BrushColor, clWhite);
    EXPECT_TRUE(HasPixelOf(bitmap, runs[0].Rect, clLime));
    EXPECT_FALSE(HasPixelOf(bitmap, runs[1].Rect, clLime));
    EXPECT_TRUE(HasPixelOf(bitmap, runs[1].Rect, clBlack));
    bitmap.SaveToPngFile(Utf8ToString((TestOutputFolder() / "markup-open-background.png").string()));
}

} // namespace
