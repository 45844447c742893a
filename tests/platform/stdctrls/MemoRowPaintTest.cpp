// A memo paints only the rows an edit changes; what it shows must be what a
// full repaint of the same state shows.
#include "platform/stdctrls/CustomMemo.h"

#include "tests/platform/ui/CaseName.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"
#include "tests/platform/ui/WindowTestSupport.h"

#include "platform/graphics/Surface.h"
#include "platform/graphics/TextRenderer.h"
#include "platform/stdctrls/Clipboard.h"
#include "platform/ui/Painting.h"
#include "platform/ui/ScreenImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Seven lines; "Pierwsza linia\r\n" takes code units 0 to 15, so the second line starts at 16 and,
// being 53 units long, ends at 69. The cases below place their caret from these numbers.
const String kRowPaintText = u"Pierwsza linia\r\nDruga linia tekstu, dość długa, by się zawinąć w polu\r\n"
                             u"trzecia\r\nczwarta\r\npiąta\r\nszósta\r\nsiódma";

using TMemoStep = std::function<void(TMemo&)>;

// Each character goes in as injected keyboard input, then ProcessMessages lets the memo handle it
// and paint before the step's pixels are read.
TMemoStep Typed(const String& text)
{
    return [text](TMemo&) {
        for (const char16_t c : text) InjectChar(c);
        Application->ProcessMessages();
    };
}

TMemoStep Key(Word key, TShiftState shift = {})
{
    // Unlike Typed, no ProcessMessages here; Shown() flushes the queue before it reads the screen.
    return [key, shift](TMemo&) { PressKey(key, shift); };
}

// Puts the text on the clipboard and calls PasteFromClipboard directly, so no key combination is
// involved.
TMemoStep Pasted(const String& text)
{
    return [text](TMemo& memo) {
        Clipboard().SetAsText(text);
        memo.PasteFromClipboard();
    };
}

// One parameterized case: the memo's style, a starting selection, and the steps whose partial
// repaints are each compared with a full one.
struct TRowPaintCase {
    std::string Name;
    TScrollStyle ScrollBars { ssNone };
    bool WordWrap { true };
    TAlignment Alignment { taLeftJustify };
    // Where the caret starts, and how much it selects from there.
    Integer SelStart { 0 };
    // Characters selected forward from SelStart; ASelectionReplaced selects 30 units from 3,
    // across the first line break.
    Integer SelLength { 0 };
    // Run in order; after each one the screen is captured twice.
    std::vector<TMemoStep> Steps;
};

// Worked positions: 8 is just after "Pierwsza", so EnterSplitsALine breaks the first line. 14 is
// just before its CR LF, so Delete joins lines one and two, and 16 (start of "Druga") does the
// same with Backspace. 69 is the end of the long second line, and TheWidestRowGrowsAndGoes types
// at its start, then selects to its end and deletes. A SelStart of -1 means the end of the text.
const TRowPaintCase kRowPaintCases[] = {
    { "TypeIntoALine", ssNone, true, taLeftJustify, 5, 0, { Typed(u"abc"), Typed(u"ąę") } },
    { "WrapPushesWordsToTheNextRow", ssNone, true, taLeftJustify, 20, 0, { Typed(u"wstawka "), Typed(u"ijkl mnop ") } },
    { "EnterSplitsALine", ssNone, true, taLeftJustify, 8, 0, { Key(VK_RETURN), Key(VK_RETURN) } },
    { "BackspaceJoinsTwoLines", ssNone, true, taLeftJustify, 16, 0, { Key(VK_BACK), Key(VK_BACK) } },
    { "DeleteJoinsTwoLines", ssNone, true, taLeftJustify, 14, 0, { Key(VK_DELETE) } },
    { "ASelectionReplaced", ssNone, true, taLeftJustify, 3, 30, { Typed(u"Z") } },
    { "ASelectionCutAndPastedBack", ssNone, true, taLeftJustify, 9, 12, { [](TMemo& m) { m.CutToClipboard(); }, [](TMemo& m) { m.PasteFromClipboard(); } } },
    { "PasteLines", ssNone, true, taLeftJustify, 10, 0, { Pasted(u"raz\r\ndwa\r\ntrzy") } },
    { "TheViewScrollsToFollowTheCaret", ssNone, true, taLeftJustify, -1, 0, { Key(VK_RETURN), Typed(u"dalej"), Key(VK_UP), Key(VK_UP) } },
    { "TheSelectionGrowsByRows", ssNone, true, taLeftJustify, 2, 0, { Key(VK_DOWN, { ssShift }), Key(VK_DOWN, { ssShift }), Key(VK_LEFT) } },
    { "UndoPutsTheTextBack", ssNone, true, taLeftJustify, 8, 0, { Typed(u"xyz"), Key(VK_RETURN), Key('Z', { ssCtrl }) } },
    { "RightAlignedRowsMove", ssNone, true, taRightJustify, 5, 0, { Typed(u"abc"), Key(VK_BACK) } },
    { "CenteredRowsMove", ssNone, true, taCenter, 20, 0, { Typed(u"abc"), Key(VK_RETURN) } },
    { "UnwrappedTextScrollsSideways", ssBoth, false, taLeftJustify, 69, 0, { Typed(u" i jeszcze dłuższa"), Key(VK_HOME), Key(VK_DOWN) } },
    { "TheWidestRowGrowsAndGoes", ssHorizontal, false, taLeftJustify, 16, 0, { Typed(u"xxxx"), Key(VK_END, { ssShift }), Key(VK_DELETE) } },
};

class MemoRowPaintTest : public ShownFormFixture, public ::testing::WithParamInterface<TRowPaintCase> {
protected:
    // The style settings come before SetText, and the form is shown and its messages processed
    // before the caret is placed. The first step therefore starts from a fully painted memo.
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        const TRowPaintCase& c = GetParam();
        FMemo = Add<TMemo>({ 10, 10, 210, 110 });
        FMemo->SetScrollBars(c.ScrollBars);
        FMemo->SetWordWrap(c.WordWrap);
        FMemo->SetAlignment(c.Alignment);
        FMemo->SetText(kRowPaintText);
        FForm->Show();
        Application->ProcessMessages();
        FMemo->SetFocus();
        // A negative SelStart puts the caret after the last code unit.
        FMemo->SetSelStart(c.SelStart < 0 ? static_cast<Integer>(kRowPaintText.size()) : c.SelStart);
        FMemo->SetSelLength(c.SelLength);
        Application->ProcessMessages();
    }

    // The memo's window on the screen, frame and bars included.
    std::vector<TColor> Shown()
    {
        Application->ProcessMessages();
        // The screen is composed whole, so the frame and bars are compared along with the client
        // area.
        const std::unique_ptr<TSurface> screen = ComposeScreen();
        TRect window;
        // GetWindowRect gives screen coordinates; subtracting the surface's Origin below turns
        // them into surface pixel positions.
        EXPECT_TRUE(GetWindowRect(FMemo->GetHandle(), window));
        std::vector<TColor> pixels;
        for (Integer y = window.Top; y < window.Bottom; ++y)
            for (Integer x = window.Left; x < window.Right; ++x) pixels.push_back(screen->Pixel(x - screen->Origin().X, y - screen->Origin().Y));
        return pixels;
    }

    TMemo* FMemo { nullptr };
};

// After a step, what the memo painted on its own is captured. Then the client area and frame are
// invalidated, and a second capture is taken after the full repaint. Any pixel that differs means
// the partial paint missed or spoiled something.
TEST_P(MemoRowPaintTest, EachStepShowsWhatAFullRepaintShows)
{
    const TRowPaintCase& c = GetParam();
    for (std::size_t step = 0; step < c.Steps.size(); ++step) {
        c.Steps[step](*FMemo);
        const std::vector<TColor> painted = Shown();
        FMemo->Invalidate();
        // RDW_FRAME adds the non-client part, so the scroll bars are redrawn too.
        RedrawWindow(FMemo->GetHandle(), nullptr, RDW_INVALIDATE | RDW_FRAME);
        const std::vector<TColor> repainted = Shown();
        std::size_t differing = 0;
        // Both captures cover the same window rect, so the vectors are compared index by index.
        for (std::size_t i = 0; i < painted.size(); ++i) differing += painted[i] != repainted[i] ? 1 : 0;
        EXPECT_EQ(differing, 0u) << "step " << step;
    }
    // The final state is saved as an image named after the case, for inspection.
    EXPECT_TRUE(WriteScreenForViewing(("MemoRowPaint_" + c.Name + ".png").c_str()));
}

INSTANTIATE_TEST_SUITE_P(Edits, MemoRowPaintTest, ::testing::ValuesIn(kRowPaintCases), CaseName());

// --- What an edit marks for painting

// Short lines, a row each, more than the memo shows.
const String kRowMarkText = u"Pierwsza linia\r\nDruga\r\ntrzecia\r\nczwarta\r\npiąta\r\nszósta\r\nsiódma\r\nósma";

struct TRowMarkCase {
    std::string Name;
    // Negative means the end of the text, which lies below the memo's last shown row.
    Integer Caret;
    // The characters typed, straight to the window.
    String Typed;
    // The rows marked, from the first shown; All: the whole client area.
    Integer FirstRow;
    // The marked area must reach the client bottom, since later rows shift.
    bool DownToTheBottom;
    // Only this case expects the whole client rectangle marked.
    bool All;
};

// Row numbers follow from the text. 2 lies in row 0. 25 is two units into "trzecia" (16 + 7 = 23
// is its start), so row 2. 18 is in "Druga", row 1. 16 is the start of "Druga", so Backspace joins
// it onto row 0.
const TRowMarkCase kRowMarkCases[] = {
    { "AKeyMarksItsRow", 2, u"x", 0, false, false },
    { "AKeyOnALowerRow", 25, u"x", 2, false, false },
    { "EnterMarksFromItsRowDown", 18, u"\r", 1, true, false },
    { "BackspaceAtALineStartMarksFromThePreviousRowDown", 16, u"\b", 0, true, false },
    { "TheViewScrollingMarksEverything", -1, u"\r", 0, false, true },
};

class MemoRowMarkTest : public ShownFormFixture, public ::testing::WithParamInterface<TRowMarkCase> {};

// WM_CHAR is sent with Perform and no messages are processed afterwards. GetUpdateRect therefore
// reports exactly what the edit invalidated, before any painting clears it.
TEST_P(MemoRowMarkTest, MarksOnlyTheRowsThatChange)
{
    const TRowMarkCase& c = GetParam();
    auto* memo = Add<TMemo>({ 10, 10, 210, 110 });
    memo->SetText(kRowMarkText);
    FForm->Show();
    memo->SetFocus();
    memo->SetSelStart(c.Caret < 0 ? static_cast<Integer>(kRowMarkText.size()) : c.Caret);
    Application->ProcessMessages();
    // Everything is painted first, so the update region is empty before the edit.
    UpdateAllWindows();
    const LRESULT top = memo->Perform(EM_GETFIRSTVISIBLELINE, 0, 0);
    if (c.Caret < 0) ASSERT_GT(top, 0) << "the text reaches below the memo";
    else ASSERT_EQ(top, 0);
    for (const char16_t ch : c.Typed) memo->Perform(WM_CHAR, ch, 0);
    TRect marked;
    ASSERT_TRUE(GetUpdateRect(memo->GetHandle(), marked));
    const TRect client = memo->GetClientRect();
    if (c.All) {
        EXPECT_EQ(marked, client);
        return;
    }
    const Integer height = TextRenderer::Metrics(memo->GetFont()).Height();
    // Rows start below EditTextMargin; for FirstRow 2 the expected top is EditTextMargin + 2 ×
    // height.
    const Integer rowTop = EditTextMargin + c.FirstRow * height;
    EXPECT_LE(marked.Top, rowTop);
    // Within half a row above the edited row, so no row above was marked.
    EXPECT_GT(marked.Top, rowTop - height / 2) << "the rows above stay";
    if (c.DownToTheBottom) {
        EXPECT_GE(marked.Bottom, client.Bottom);
    } else {
        EXPECT_GE(marked.Bottom, rowTop + height);
        // The bottom stops within half a row below the edited row.
        EXPECT_LT(marked.Bottom, rowTop + height + height / 2) << "the rows below stay";
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, MemoRowMarkTest, ::testing::ValuesIn(kRowMarkCases), CaseName());

} // namespace
