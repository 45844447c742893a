/*
 * Tests TQNHintWindow's sizing and painting without showing the window. A subclass exposes Paint,
 * the fixture measures mark-up with CalcMarkupTextRect as the reference, and a canvas recorder
 * captures what painting writes. The tests pin these rules: a hint with no '!' is measured exactly
 * as THintWindow measures it, and any '!' sends it through mark-up measuring, which adds 6 to the
 * width and 2 to the height. The text stays on one line while its width fits within half the
 * maximum width. HintTextHook replaces the text both before measuring and in ActivateHint, and the
 * hook is saved and restored around each test.
 */
#include "controls/base/QNHint.h"

#include "platform/graphics/CanvasRecorder.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/text/TextHook.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Lets a test paint the window onto its canvas without a paint cycle.
class TPaintableQNHintWindow : public TQNHintWindow {
public:
    explicit TPaintableQNHintWindow(TComponent* owner) : TQNHintWindow(owner) {}
    // Calls the protected Paint directly, so the recorder sees the output of exactly one paint.
    void PaintNow() { Paint(); }
};

// A hint window with the text hook the program would have; the hook is put back
// as it was afterwards.
class QNHintTest : public ::testing::Test {
protected:
    // HintTextHook is process-wide, so each test starts from DefaultTextHook and TearDown puts
    // back whatever hook was there before.
    void SetUp() override { FSavedHook = HintTextHook; HintTextHook = DefaultTextHook; }
    void TearDown() override { HintTextHook = FSavedHook; }

    // The text's extent as one line, codes applied.
    TRect Unwrapped(const String& text)
    {
        TRect rect;
        // A maximum width of max Integer means the text never wraps, so the result is the
        // single-line extent that the window's rects are compared against.
        CalcMarkupTextRect(FWindow.Canvas(), text, false, rect, std::numeric_limits<Integer>::max());
        return rect;
    }

    // The height of one text line in the window's font; each wrapped line adds this amount to a
    // hint's height.
    Integer LineHeight() { return FWindow.Canvas().TextHeight(u"Wy"); }

    // Paints Caption in a window of the given size and returns what was written.
    String PaintedText(const String& caption, Integer width, Integer height)
    {
        // The bounds are set before painting so that the text wraps to the given width. The
        // recorder is attached before PaintNow so that it collects every piece of text written.
        FWindow.SetBounds(0, 0, width, height);
        FWindow.SetCaption(caption);
        TCanvasRecorder recorder(FWindow.Canvas());
        FWindow.PaintNow();
        return recorder.DrawnText();
    }

    // The window has no owner, so it lives and dies with the fixture member.
    TPaintableQNHintWindow FWindow { nullptr };
    THintTextHookProc FSavedHook;
};

TEST_F(QNHintTest, APlainHintIsMeasuredAsByThePlatform)
{
    THintWindow plain(nullptr);
    const String hint = u"Średnica przewodu w milimetrach";
    // Three widths are tried: an ample one, one just over the text, and a small one of 60. The two
    // classes must give the same rect at each of them.
    for (Integer maxWidth : { 1000, plain.Canvas().TextWidth(hint) + 5, 60 })
        EXPECT_EQ(FWindow.CalcHintRect(maxWidth, hint, nullptr), plain.CalcHintRect(maxWidth, hint, nullptr))
            << "at " << maxWidth;
}

TEST_F(QNHintTest, AnyExclamationMarkTakesTheMarkupRoad)
{
    // "!!" is one "!" on the mark-up road; the platform would measure both.
    const TRect measured = FWindow.CalcHintRect(1000, u"Uwaga!!", nullptr);
    // The expected width is that of "Uwaga!" plus 6 and the expected height is one line plus 2,
    // because the doubled '!' counts as a single character.
    EXPECT_EQ(measured, Rect(0, 0, FWindow.Canvas().TextWidth(u"Uwaga!") + 6, LineHeight() + 2));

    const TRect bold = FWindow.CalcHintRect(1000, u"!BUwaga!b", nullptr);
    EXPECT_EQ(bold.Width(), Unwrapped(u"!BUwaga!b").Width() + 6);
    // A bold run is wider than the same text plain, which shows that the codes change the
    // measuring font and do not simply vanish.
    EXPECT_GT(bold.Width(), FWindow.Canvas().TextWidth(u"Uwaga") + 6) << "measured in bold";
}

TEST_F(QNHintTest, AMarkedUpHintStaysOnOneLineUpToHalfTheWidthAndWrapsBeyondIt)
{
    const String hint = u"!BŚrednica!b przewodu";
    const TRect line = Unwrapped(hint);
    const Integer width = line.Width();

    // With 2 * width as the maximum, half of it equals the text's width exactly, which is the
    // largest limit that still keeps the text on one line.
    const TRect atHalf = FWindow.CalcHintRect(2 * width, hint, nullptr);
    EXPECT_EQ(atHalf, Rect(0, 0, width + 6, line.Height() + 2));

    // Half of this maximum is one pixel short of the text, so the text wraps into two lines and
    // the result is narrower than before.
    const TRect pastHalf = FWindow.CalcHintRect(2 * (width - 1), hint, nullptr);
    EXPECT_EQ(pastHalf.Height(), 2 * LineHeight() + 2) << "wrapped at the half";
    EXPECT_LT(pastHalf.Width(), width + 6);
}

TEST_F(QNHintTest, TheHalfOfAnOddWidthRoundsToEven)
{
    const String hint = u"!BŚrednica!b przewodu";
    const Integer width = Unwrapped(hint).Width();
    // Half of 2 * width - 1 is width - 0.5, which rounds to whichever of width - 1
    // and width is even.
    const bool limitIsWidth = width % 2 == 0;
    const TRect measured = FWindow.CalcHintRect(2 * width - 1, hint, nullptr);
    EXPECT_EQ(measured.Height() == LineHeight() + 2, limitIsWidth) << "width " << width;
}

TEST_F(QNHintTest, LinkMarkupNeverShows)
{
    const String hint = u"Zobacz !Lpomoc.htm\u00A4tutaj!l";
    EXPECT_EQ(FWindow.CalcHintRect(1000, hint, nullptr).Width(), FWindow.Canvas().TextWidth(u"Zobacz tutaj") + 6);
    EXPECT_EQ(PaintedText(hint, 300, 30), u"Zobacz tutaj");
}

TEST_F(QNHintTest, PaintDrawsMarkupInsideTheBorderOnAClearBrush)
{
    FWindow.SetBounds(0, 0, 300, 40);
    FWindow.SetCaption(u"!BGruby!b cienki");
    // A solid brush is set beforehand, yet the recorded TextOut must still use bsClear, so Paint
    // clears the brush itself.
    FWindow.Canvas().Brush().SetStyle(bsSolid);
    TCanvasRecorder recorder(FWindow.Canvas());
    FWindow.PaintNow();

    const auto texts = recorder.Of(TCanvasOperation::TextOut);
    // Two TextOut calls are expected, one for each run of differing style.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text, u"Gruby");
    // Starting at (2, 2) puts the text inside the border rather than at the window's origin.
    EXPECT_EQ(texts[0].Point, (TPoint { 2, 2 }));
    EXPECT_TRUE(texts[0].FontStyle.Contains(fsBold));
    EXPECT_EQ(texts[0].FontColor, clInfoText);
    EXPECT_EQ(texts[0].BrushStyle, bsClear);
    EXPECT_EQ(texts[1].Text, u" cienki");
    EXPECT_FALSE(texts[1].FontStyle.Contains(fsBold));
}

TEST_F(QNHintTest, PaintWrapsToTheWindowAndLeavesAmpersandsAlone)
{
    const Integer firstWord = FWindow.Canvas().TextWidth(u"Średnica&");
    // The window is the first word's width plus 8, so after the border insets only one word fits
    // on a line and "przewodu" must move to the next line.
    FWindow.SetBounds(0, 0, firstWord + 8, 40);
    FWindow.SetCaption(u"Średnica& przewodu");
    TCanvasRecorder recorder(FWindow.Canvas());
    FWindow.PaintNow();

    // The '&' is drawn as written and is not treated as an accelerator prefix.
    EXPECT_EQ(recorder.DrawnText(), u"Średnica& przewodu");
    const auto texts = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().Text, u"przewodu");
    // The wrapped word keeps the same left inset and sits one line height below the first line.
    EXPECT_EQ(texts.back().Point, (TPoint { 2, 2 + LineHeight() }));
}

TEST_F(QNHintTest, TheTextHookChangesBothTheSizeAndTheText)
{
    // The hook maps one code string to readable text and passes any other text through unchanged.
    HintTextHook = [](const String& text, String& result) { result = text == u"@$7" ? u"Długość odcinka" : text; };

    EXPECT_EQ(FWindow.CalcHintRect(1000, u"@$7", nullptr).Width(), FWindow.Canvas().TextWidth(u"Długość odcinka") + 6);
    // ActivateHint stores the hook's result as the caption, not the code string.
    FWindow.ActivateHint(Bounds(10, 10, 120, 20), u"@$7");
    EXPECT_EQ(FWindow.GetCaption(), u"Długość odcinka");

    // This hook returns mark-up for any text, so "zwykły", which has no '!', is still measured on
    // the mark-up road.
    HintTextHook = [](const String&, String& result) { result = u"!BPogrubiony!b"; };
    EXPECT_EQ(FWindow.CalcHintRect(1000, u"zwykły", nullptr).Width(), Unwrapped(u"!BPogrubiony!b").Width() + 6)
        << "the hook's result decides the road";
    // Releases the handle that ActivateHint may have made, so the window goes away without a live
    // handle.
    FWindow.ReleaseHandle();
}

} // namespace
