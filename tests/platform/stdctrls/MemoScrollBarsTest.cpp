/*
 * Checks a memo's scroll bars, pointer and keys working together. A fixture memo with 41 lines and
 * a vertical bar is set up first. The tests then drive the bars with the pointer, the keyboard and
 * a test clock, and read the bars back three ways: the first visible line through
 * EM_GETFIRSTVISIBLELINE, thumb and arrow pixels through TScreenPixels, and client pixels through
 * TPaintedView. The opening cases check which bars each ScrollBars value gives and how they answer
 * WM_NCHITTEST. The later ones cover arrow repeat, page clicks, thumb drags, a bar with nothing to
 * scroll, the horizontal bar, and typing that leaves the frame unpainted.
 */
#include "platform/stdctrls/CustomMemo.h"

#include "tests/platform/stdctrls/ScrollBarsOnScreen.h"
#include "tests/platform/ui/CaseName.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include "platform/graphics/TextRenderer.h"
#include "platform/ui/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A memo of 196 x 96 client pixels in a shown form, holding 40 numbered lines.
class MemoScrollBarsFixture : public ShownFormFixture {
protected:
    // 40 "line N" lines and a final "end" make 41 lines, which the drag test uses as the line
    // count.
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FMemo = Add<TMemo>({ 10, 10, 210, 110 });
        FMemo->SetScrollBars(ssVertical);
        String text;
        for (Integer i = 0; i < 40; ++i) text += u"line " + Number(i) + u"\r\n";
        FMemo->SetText(text + u"end");
        FForm->Show();
        FMemo->SetFocus();
        Application->ProcessMessages();
    }

    static String Number(Integer value)
    {
        const std::string text = std::to_string(value);
        // The digits are ASCII, so widening each byte to a code unit gives the same text.
        return String(text.begin(), text.end());
    }

    Integer RowHeight() const { return TextRenderer::Metrics(FMemo->GetFont()).Height(); }
    // Whole rows below a one-pixel top margin; with 96 client pixels and a row height of 16, (96 −
    // 1) / 16 = 5.
    Integer VisibleRows() const { return (FMemo->ClientHeight() - 1) / RowHeight(); }
    Integer FirstVisible() const { return static_cast<Integer>(FMemo->Perform(EM_GETFIRSTVISIBLELINE)); }
    TRect Bar() const { return VerticalBarOnScreen(*FMemo); }
    // Five pixels in from the bar's ends lands inside the arrow buttons.
    TPoint DownArrow() const { return { CentreOf(Bar()).X, Bar().Bottom - 5 }; }
    TPoint UpArrow() const { return { CentreOf(Bar()).X, Bar().Top + 5 }; }

    TMemo* FMemo { nullptr };
};

// --- Which bars a ScrollBars value gives, and where the mouse meets them

struct TBarsCase {
    std::string Name;
    TScrollStyle Style;
    bool Vertical;
    bool Horizontal;
};

const TBarsCase kBarsCases[] = {
    { "None", ssNone, false, false },
    { "Horizontal", ssHorizontal, false, true },
    { "Vertical", ssVertical, true, false },
    { "Both", ssBoth, true, true },
};

class MemoScrollBarsStyleTest : public MemoScrollBarsFixture, public ::testing::WithParamInterface<TBarsCase> {};

// Each case switches the style after the fixture's ssVertical and checks the client area, 196 by
// 96 without bars, loses one bar's Size per bar shown.
TEST_P(MemoScrollBarsStyleTest, TheClientAreaShrinksByTheBarsAndTheyAnswerTheHitTest)
{
    const TBarsCase& c = GetParam();
    FMemo->SetScrollBars(c.Style);
    Application->ProcessMessages();
    const Integer size = TWindowScrollBars::Size();
    EXPECT_EQ(FMemo->ClientWidth(), 196 - (c.Vertical ? size : 0));
    EXPECT_EQ(FMemo->ClientHeight(), 96 - (c.Horizontal ? size : 0));

    // WM_NCHITTEST takes screen coordinates packed into lParam.
    const auto hitTest = [this](TPoint screen) { return FMemo->Perform(WM_NCHITTEST, 0, MAKELPARAM(screen.X, screen.Y)); };
    // 2 pixels of client edge, then the bars inside it.
    const TPoint rightEdge = FMemo->ClientToScreen({ 196 - 5, 30 });
    // Five pixels above the client bottom, inside a horizontal bar when there is one.
    const TPoint bottomEdge = FMemo->ClientToScreen({ 30, 96 - 5 });
    EXPECT_EQ(hitTest(rightEdge), c.Vertical ? HTVSCROLL : HTCLIENT);
    EXPECT_EQ(hitTest(bottomEdge), c.Horizontal ? HTHSCROLL : HTCLIENT);
    EXPECT_EQ(hitTest(FMemo->ClientToScreen({ 10, 10 })), HTCLIENT);
    // Changing the style must not lose the text.
    EXPECT_EQ(FMemo->GetText().substr(0, 6), u"line 0") << "recreating the window keeps the text";
}

INSTANTIATE_TEST_SUITE_P(Cases, MemoScrollBarsStyleTest, ::testing::ValuesIn(kBarsCases), CaseName());

// --- The mouse on the vertical bar

using MemoScrollBarsTest = MemoScrollBarsFixture;

TEST_F(MemoScrollBarsTest, AnArrowScrollsALineAndRepeatsWhileHeld)
{
    PressAt(DownArrow());
    EXPECT_EQ(FirstVisible(), 1);
    AdvanceClock(199);
    EXPECT_EQ(FirstVisible(), 1) << "not before the first delay";
    AdvanceClock(1);
    EXPECT_EQ(FirstVisible(), 2);
    AdvanceClock(100);
    EXPECT_EQ(FirstVisible(), 3) << "then at the shorter interval";
    ReleaseAt(DownArrow());
    AdvanceClock(500);
    EXPECT_EQ(FirstVisible(), 3) << "released: no more";

    ClickOnScreen(UpArrow());
    EXPECT_EQ(FirstVisible(), 2);
    EXPECT_EQ(FMemo->GetCaretPos(), Point(0, 0)) << "scrolling leaves the caret where it was";
    EXPECT_EQ(FMemo->GetSelLength(), 0);
}

TEST_F(MemoScrollBarsTest, AHeldArrowStopsRepeatingWhenThePointerLeavesIt)
{
    // The button stays down while the pointer moves into the client area; the 400 ms that pass
    // would otherwise repeat twice.
    PressAt(DownArrow());
    MoveTo(FMemo->ClientToScreen({ 50, 50 }));
    AdvanceClock(400);
    EXPECT_EQ(FirstVisible(), 1);
    EXPECT_EQ(FMemo->GetSelLength(), 0) << "a drag that began on the bar selects no text";
    ReleaseAt(DownArrow());
}

// The thumb starts just below the up arrow. A click in the trough just above the down arrow
// scrolls one page, so the first visible line becomes VisibleRows. A click at the thumb's old top,
// now trough above the thumb, scrolls back a page.
TEST_F(MemoScrollBarsTest, APageClickScrollsAPageAndMovesTheThumb)
{
    const TRect bar = Bar();
    const TScreenPixels before;
    const Integer thumbBefore = before.ThumbTop(bar);
    // The thumb lies within two pixels below the up arrow's Size.
    ASSERT_GE(thumbBefore, bar.Top + TWindowScrollBars::Size()) << "a thumb at the top of the trough";
    EXPECT_LE(thumbBefore, bar.Top + TWindowScrollBars::Size() + 2);
    EXPECT_GT(before.Count(Rect(bar.Left, bar.Bottom - TWindowScrollBars::Size(), bar.Right, bar.Bottom), clBtnText), 4)
        << "the down arrow's glyph";

    ClickOnScreen({ CentreOf(bar).X, bar.Bottom - TWindowScrollBars::Size() - 3 });
    EXPECT_EQ(FirstVisible(), VisibleRows());
    const TScreenPixels after;
    EXPECT_GT(after.ThumbTop(bar), thumbBefore) << "the thumb follows the view";
    EXPECT_TRUE(WriteScreenForViewing("memo-scroll-bars.png"));

    ClickOnScreen({ CentreOf(bar).X, thumbBefore + 1 });
    EXPECT_EQ(FirstVisible(), 0) << "a page back";
}

// 41 lines minus VisibleRows gives the last top line: with 5 visible rows, 36. Dragging far below
// the bar clamps there and far above clamps to 0, even with the pointer 40 pixels off to the side.
// Returning to 20 pixels below the grip restores the same middle line.
TEST_F(MemoScrollBarsTest, TheThumbFollowsThePointerWhileDragged)
{
    const TRect bar = Bar();
    const Integer maxTop = 41 - VisibleRows();
    const TPoint grip { CentreOf(bar).X, TScreenPixels().ThumbTop(bar) + 2 };
    PressAt(grip);
    MoveTo({ grip.X, grip.Y + 20 });
    const Integer middle = FirstVisible();
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, maxTop);
    MoveTo({ grip.X + 40, bar.Bottom + 100 });
    EXPECT_EQ(FirstVisible(), maxTop) << "as far as the last page, whatever the pointer's X";
    MoveTo({ grip.X, grip.Y - 50 });
    EXPECT_EQ(FirstVisible(), 0);
    MoveTo({ grip.X, grip.Y + 20 });
    ReleaseAt({ grip.X, grip.Y + 20 });
    EXPECT_EQ(FirstVisible(), middle) << "let go where it was";
    EXPECT_EQ(FMemo->GetCaretPos(), Point(0, 0));
    // After release, a move alone must not scroll.
    MoveTo({ grip.X, bar.Bottom - 30 });
    EXPECT_EQ(FirstVisible(), middle) << "released: moving no longer drags";
}

TEST_F(MemoScrollBarsTest, NothingToScrollGreysTheBar)
{
    // With one short line nothing is hidden, so the bar shows greyed arrows, no thumb, and ignores
    // clicks.
    FMemo->SetText(u"short");
    const TRect bar = Bar();
    const TScreenPixels pixels;
    const TRect downArrow = Rect(bar.Left, bar.Bottom - TWindowScrollBars::Size(), bar.Right, bar.Bottom);
    EXPECT_EQ(pixels.Count(downArrow, clBtnText), 0);
    EXPECT_GT(pixels.Count(downArrow, clBtnShadow), 4) << "a greyed arrow";
    EXPECT_EQ(pixels.ThumbTop(bar), -1) << "no thumb";
    ClickOnScreen(DownArrow());
    EXPECT_EQ(FirstVisible(), 0);
}

// The text of lines longer than the memo stops at the bar: the trough below
// the thumb shows nothing but its own colour.
TEST_F(MemoScrollBarsTest, TextIsNotDrawnUnderTheBar)
{
    // Unwrapped lines wider than the client area run up to the bar's edge. The 20 trough pixels
    // above the down arrow must be entirely clScrollBar, while the client's last 20 pixels of row
    // one hold text colour.
    FMemo->SetWordWrap(false);
    String text;
    for (Integer i = 0; i < 20; ++i) text += u"a line that is much wider than the memo is " + Number(i) + u"\r\n";
    FMemo->SetText(text);
    const TRect bar = Bar();
    const TScreenPixels pixels;
    const Integer troughBottom = bar.Bottom - TWindowScrollBars::Size();
    const Integer thumbTop = pixels.ThumbTop(bar);
    ASSERT_GT(thumbTop, 0);
    const TRect belowThumb = Rect(bar.Left, troughBottom - 20, bar.Right, troughBottom);
    EXPECT_EQ(pixels.Count(belowThumb, clScrollBar), belowThumb.Width() * belowThumb.Height());
    const TPaintedView client(*FMemo);
    EXPECT_GT(client.CountUnlike(Rect(FMemo->ClientWidth() - 20, 1, FMemo->ClientWidth(), 1 + RowHeight()), clWindow), 0)
        << "the text runs up to the bar";
}

TEST_F(MemoScrollBarsTest, KeysKeepTheCaretAboveTheHorizontalBar)
{
    // With both bars the client area is shorter, so VisibleRows shrinks, and each key must scroll
    // enough to keep the caret's line among those rows.
    FMemo->SetScrollBars(ssBoth);
    Application->ProcessMessages();
    const auto expectCaretInView = [this](const char* what) {
        const Integer line = FMemo->GetCaretPos().Y;
        EXPECT_GE(line, FirstVisible()) << what;
        EXPECT_LT(line, FirstVisible() + VisibleRows()) << what;
    };
    PressKey(VK_END, { ssCtrl });
    expectCaretInView("Ctrl+End");
    PressKey(VK_HOME, { ssCtrl });
    EXPECT_EQ(FirstVisible(), 0);
    for (Integer i = 0; i < VisibleRows(); ++i) PressKey(VK_DOWN);
    expectCaretInView("Down past the last row shown");
    PressKey(VK_NEXT);
    expectCaretInView("PageDown");
    InjectChar(u'x');
    Application->ProcessMessages();
    expectCaretInView("typing");

    const TScreenPixels pixels;
    // The square below the vertical bar and beside the horizontal one, Size pixels tall, is filled
    // with clBtnFace.
    const TRect corner = Rect(Bar().Left, Bar().Bottom, Bar().Right, Bar().Bottom + TWindowScrollBars::Size());
    EXPECT_EQ(pixels.Count(corner, clBtnFace), corner.Width() * corner.Height()) << "the corner box";
}

// --- The horizontal bar, without wrapping

TEST_F(MemoScrollBarsTest, TheHorizontalBarScrollsSideways)
{
    FMemo->SetScrollBars(ssHorizontal);
    FMemo->SetWordWrap(false);
    FMemo->SetText(u"a line that is a good deal wider than the memo shows at once, and it goes on");
    Application->ProcessMessages();
    const TRect bar = HorizontalBarOnScreen(*FMemo);
    const auto firstRow = [this] {
        const TPaintedView view(*FMemo);
        std::vector<TColor> row;
        for (Integer x = 0; x < FMemo->ClientWidth(); ++x)
            for (Integer y = 1; y < 1 + RowHeight(); ++y) row.push_back(view.At(x, y));
        return row;
    };
    const std::vector<TColor> before = firstRow();
    const Integer thumbBefore = TScreenPixels().ThumbLeft(bar);
    ASSERT_GT(thumbBefore, 0);

    // A click in the trough just left of the right arrow scrolls sideways, which shifts the first
    // row's pixels and moves the thumb right.
    ClickOnScreen({ bar.Right - TWindowScrollBars::Size() - 3, CentreOf(bar).Y });
    EXPECT_NE(firstRow(), before) << "the text moved";
    EXPECT_GT(TScreenPixels().ThumbLeft(bar), thumbBefore);

    FMemo->SetWordWrap(true);
    Application->ProcessMessages();
    // Turning wrapping on leaves nothing to scroll sideways, so the thumb disappears.
    EXPECT_EQ(TScreenPixels().ThumbLeft(bar), -1) << "wrapped rows never scroll sideways";
}

// --- Typing leaves the frame alone

TEST_F(MemoScrollBarsTest, TypingRepaintsNoFrameWhileTheBarsKeepTheirRange)
{
    Integer frames = 0;
    // The memo's handler is wrapped to count WM_NCPAINT. One more character in 41 lines changes
    // neither bar's range, so no frame paint should occur.
    const TWndMethod memoProc = FMemo->WindowProc;
    FMemo->WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_NCPAINT) ++frames;
        memoProc(m);
    };
    FMemo->Perform(WM_CHAR, u'x');
    Application->ProcessMessages();
    EXPECT_EQ(frames, 0);
    // Restored before frames goes out of scope, because the wrapping lambda holds it by reference.
    FMemo->WindowProc = memoProc;
}

} // namespace
