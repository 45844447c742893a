/*
 * Tests the toolbar's own hint window. The fixture installs a hint text hook that maps the
 * reference "@$7" to marked-up text, so a bar item's hint runs through the same resolution step.
 * The tests check that the shown caption keeps bold codes but replaces a link by its text, and
 * that the window is sized by markup measurement, wrapping at half the width it is offered. They
 * also check that plain hints are measured and drawn as the platform's window does, and that
 * painting rewrites the caption without its links. SetUp installs the hook and TearDown restores
 * the saved one, so the hook is active only while each test runs.
 */
#include "tests/records/toolbar/ToolbarFixture.h"

#include "controls/base/QNHint.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Input.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/text/TextHook.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Lets a test paint the window onto its canvas without a paint cycle.
class TPaintableBarHintWindow : public TQNdxBarHintWindow {
public:
    // Exposes the protected Paint so a test can record one paint onto the window's canvas
    // directly.
    explicit TPaintableBarHintWindow(TComponent* owner) : TQNdxBarHintWindow(owner) {}
    void PaintNow() { Paint(); }
};

// A text hook that resolves the reference "@$7" as the record model's would.
class QNdxBarHintWindowTest : public ToolbarFixture {
protected:
    void SetUp() override
    {
        ToolbarFixture::SetUp();
        // Saved before replacing, so TearDown can put back whatever hook was installed before this
        // test.
        FSavedHook = HintTextHook;
        HintTextHook = [](const String& text, String& result) {
            // Any text other than the reference passes through unchanged, which keeps plain hints
            // unaffected by the hook.
            result = text == u"@$7" ? String(u"!BŚrednica!b przewodu w milimetrach !Lpomoc¤czytaj!l") : text;
        };
    }
    void TearDown() override
    {
        // Restored before the fixture tears down, in the reverse order of SetUp.
        HintTextHook = FSavedHook;
        ToolbarFixture::TearDown();
    }

    TRect Unwrapped(TCanvas& canvas, const String& text)
    {
        TRect rect;
        // The largest Integer as the width limit keeps the text on one line, giving the unwrapped
        // extent that the wrapping checks compare against.
        CalcMarkupTextRect(canvas, text, false, rect, std::numeric_limits<Integer>::max());
        return rect;
    }

    THintTextHookProc FSavedHook;
};

TEST_F(QNdxBarHintWindowTest, ABarHintIsResolvedByTheHookShownWithoutLinksAndSizedForItsMarkup)
{
    auto* button = AddItem<TdxBarButton>(u"Średnica");
    button->Hint = u"@$7";
    ShowForm();
    // Moving the mouse over the button's centre and then letting the clock run is what makes the
    // manager show its hint window.
    InjectMouseMove(FBar->ClientToScreen(Centre(RectOf(*button))));
    Application->ProcessMessages();
    AdvanceClock(500);
    auto* window = As<TQNdxBarHintWindow>(FManager->GetHintWindow());
    ASSERT_NE(window, nullptr) << "the unit made it every bar manager's hint window";
    // The link "!Lpomoc¤czytaj!l" is shown as the part after the ¤, "czytaj", while the bold codes
    // stay in the caption.
    const String shown = u"!BŚrednica!b przewodu w milimetrach czytaj";
    EXPECT_EQ(window->GetCaption(), shown);
    // The window's width matches a measurement of the unresolved reference, so CalcHintRect runs
    // the hook itself before measuring.
    EXPECT_EQ(window->GetBoundsRect().Width(), window->CalcHintRect(TdxBarHintWindow::MaxHintWidth, u"@$7", nullptr).Width());

    // Wider than half of 300: wrapped at 150.
    const TRect line = Unwrapped(window->Canvas(), shown);
    ASSERT_GT(line.Width(), 150);
    const TRect wrapped = window->CalcHintRect(300, u"@$7", nullptr);
    // The margins are 6 wide and 2 high, as the last check shows: offered 2 × the line width,
    // nothing wraps and the rect is (0, 0, width + 6, height + 2); offered 300, the text wraps at
    // 150, so the width is at most 156 and the height exceeds one line.
    EXPECT_LE(wrapped.Width(), 150 + 6);
    EXPECT_GT(wrapped.Height(), line.Height() + 2);
    EXPECT_EQ(window->CalcHintRect(2 * line.Width(), u"@$7", nullptr), Rect(0, 0, line.Width() + 6, line.Height() + 2));
}

TEST_F(QNdxBarHintWindowTest, APlainHintIsMeasuredByThePlatformAndAnEmptyOneStillAnswersShown)
{
    TQNdxBarHintWindow window(nullptr);
    TdxBarHintWindow plain(nullptr);
    const String hint = u"Wstawia nowy element do projektu";
    // For plain text both windows must agree at a roomy width (1000) and at one narrow enough to
    // wrap (60).
    for (Integer maxWidth : { 1000, 60 })
        EXPECT_EQ(window.CalcHintRect(maxWidth, hint, nullptr), plain.CalcHintRect(maxWidth, hint, nullptr));
    // An empty hint still reports that it was shown, yet leaves the window hidden.
    EXPECT_TRUE(window.ShowText(u"", { 0, 0 }));
    EXPECT_FALSE(window.GetVisible());
}

TEST_F(QNdxBarHintWindowTest, PaintingDropsTheCaptionsLinks)
{
    TPaintableBarHintWindow window(nullptr);
    window.SetBounds(0, 0, 300, 20);
    // Painting rewrites the caption itself: the link code becomes its text after the ¤, "tutaj",
    // and only that text is drawn.
    window.SetCaption(u"Zobacz !Lstrona¤tutaj!l");
    TCanvasRecorder recorder(window.Canvas());
    window.PaintNow();
    EXPECT_EQ(window.GetCaption(), u"Zobacz tutaj");
    EXPECT_EQ(recorder.DrawnText(), u"Zobacz tutaj");
}

TEST_F(QNdxBarHintWindowTest, AMarkedUpHintIsDrawnWithItsCodesAndAPlainOneAsBefore)
{
    TPaintableBarHintWindow window(nullptr);
    window.SetBounds(0, 0, 300, 20);
    // Sets the caption, records a single paint and returns only its TextOut records.
    const auto textOuts = [&](const String& caption) {
        window.SetCaption(caption);
        TCanvasRecorder recorder(window.Canvas());
        window.PaintNow();
        return recorder.Of(TCanvasOperation::TextOut);
    };
    const std::vector<TCanvasRecord> marked = textOuts(u"!Bgruby!b zwykły");
    // "!Bgruby!b zwykły" is drawn as two runs: the bold word, then the rest in the normal style.
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0].Text, u"gruby");
    EXPECT_TRUE(marked[0].FontStyle.Contains(fsBold));
    EXPECT_FALSE(marked[1].FontStyle.Contains(fsBold)) << StringToUtf8(marked[1].Text);

    const std::vector<TCanvasRecord> plain = textOuts(u"zwykły tekst");
    TdxBarHintWindow platform(nullptr);
    // The expected drawing is the platform window's own: DrawTextW into a rect inset 2 at the left
    // and top, with word breaking and no prefix handling. The TextOut count and the first run's
    // point must match it.
    TRect rect = Rect(2, 2, 300, 20);
    TCanvasRecorder expected(platform.Canvas());
    DrawTextW(platform.Canvas(), u"zwykły tekst", -1, rect, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    ASSERT_EQ(plain.size(), expected.Of(TCanvasOperation::TextOut).size());
    EXPECT_EQ(plain[0].Text, u"zwykły tekst");
    EXPECT_EQ(plain[0].Point, expected.Of(TCanvasOperation::TextOut)[0].Point);
    EXPECT_FALSE(plain[0].FontStyle.Contains(fsBold));
}

} // namespace
