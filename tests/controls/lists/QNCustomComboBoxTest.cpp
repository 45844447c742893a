/*
 * Tests the owner-drawn combo box in several areas: its drop-down count after loading, and how
 * ReadOnly and BorderStyle remake its window. It also covers how items with markup codes are drawn
 * with and without an OnDrawItem handler, and that the reading order follows BiDiMode, the combo's
 * own or its parent's. A subclass exposes Loaded. The fixture adds a combo with two items, the
 * first carrying bold codes. The last test leaves a screenshot for a person and checks pixels of
 * the dropped-down list.
 */
#include "controls/lists/QNCustomComboBox.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/stdctrls/ItemPainting.h"
#include "platform/stdctrls/Panels.h"
#include "tests/controls/ShownPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include <gtest/gtest.h>

namespace {

// Makes the protected Loaded callable, so a test can run the after-streaming step directly.
class TComboUnderTest : public TQNCustomComboBox {
public:
    explicit TComboUnderTest(TComponent* owner) : TQNCustomComboBox(owner) {}
    using TQNCustomComboBox::Loaded;
};

class QNCustomComboBoxTest : public ShownFormFixture {
protected:
    // Owner-drawn fixed style makes the combo's own item painting run; the first item's !B and !b
    // codes are later expected to draw its text bold, without the codes.
    TComboUnderTest* AddCombo()
    {
        auto* combo = Add<TComboUnderTest>(Rect(10, 10, 160, 32));
        combo->SetStyle(csOwnerDrawFixed);
        combo->Items().Add(u"!BKocioł!b gazowy");
        combo->Items().Add(u"Pompa ciepła");
        return combo;
    }
};

TEST_F(QNCustomComboBoxTest, ALoadedComboWithoutADropDownCountShowsEightItems)
{
    struct TCase {
        const char* Name;
        Integer Loaded, Shown;
    };
    // A count of zero or below reads back as eight after Loaded; a positive count is kept as set,
    // so three stays three and one stays one.
    const TCase cases[] = { { "none", 0, 8 }, { "a negative one", -2, 8 }, { "three", 3, 3 }, { "one", 1, 1 } };
    for (const TCase& c : cases) {
        // A fresh unparented combo per case keeps each Loaded call independent of the previous
        // case.
        TComboUnderTest combo(nullptr);
        combo.SetDropDownCount(c.Loaded);
        combo.Loaded();
        EXPECT_EQ(combo.GetDropDownCount(), c.Shown) << c.Name;
    }
}

TEST_F(QNCustomComboBoxTest, ReadOnlyDisablesTheComboAndSwitchedOffLeavesItDisabled)
{
    TComboUnderTest* combo = AddCombo();
    FForm->Show();
    // Handles are compared because changing ReadOnly is expected to remake the window, which gives
    // it a new HWND.
    const HWND first = combo->GetHandle();
    combo->SetReadOnly(true);
    EXPECT_FALSE(combo->GetEnabled());
    const HWND second = combo->GetHandle();
    EXPECT_NE(second, first) << "the window is made anew";

    combo->SetReadOnly(true);
    EXPECT_EQ(combo->GetHandle(), second) << "the same value changes nothing";

    // Switching ReadOnly off remakes the window again but does not restore Enabled; only
    // SetEnabled(true) does that.
    combo->SetReadOnly(false);
    EXPECT_NE(combo->GetHandle(), second);
    EXPECT_FALSE(combo->GetEnabled()) << "it stays disabled until Enabled is set";
    combo->SetEnabled(true);
    EXPECT_TRUE(combo->GetEnabled());
}

TEST_F(QNCustomComboBoxTest, EachBorderStyleMakesTheWindowAnewWithItsOwnEdge)
{
    struct TCase {
        const char* Name;
        TQNBorderStyle Style;
        bool ClientEdge, Border;
    };
    // Flat maps to WS_BORDER without the client edge, none to neither, and single to
    // WS_EX_CLIENTEDGE alone.
    const TCase cases[] = {
        { "flat: a one-pixel line", TQNBorderStyle::bsFlat, false, true },
        { "none", TQNBorderStyle::bsNone, false, false },
        { "single: the sunken edge", TQNBorderStyle::bsSingle, true, false },
    };
    TComboUnderTest* combo = AddCombo();
    FForm->Show();
    // bsSingle is the default and the loop ends on it, so setting bsSingle once more afterwards
    // must keep the handle.
    EXPECT_EQ(combo->GetBorderStyle(), TQNBorderStyle::bsSingle);
    for (const TCase& c : cases) {
        const HWND before = combo->GetHandle();
        combo->SetBorderStyle(c.Style);
        EXPECT_NE(combo->GetHandle(), before) << c.Name;
        EXPECT_EQ((combo->WindowParams().ExStyle & WS_EX_CLIENTEDGE) != 0, c.ClientEdge) << c.Name;
        EXPECT_EQ((combo->WindowParams().Style & WS_BORDER) != 0, c.Border) << c.Name;
    }
    const HWND last = combo->GetHandle();
    combo->SetBorderStyle(TQNBorderStyle::bsSingle);
    EXPECT_EQ(combo->GetHandle(), last) << "the same value changes nothing";
}

TEST_F(QNCustomComboBoxTest, WithoutAHandlerTheItemIsWrittenWithItsCodesApplied)
{
    TComboUnderTest* combo = AddCombo();
    TBitmap bitmap(160, 20);
    TCanvasRecorder recorder(combo->Canvas());
    // Without a handler the combo paints item 0 itself. The codes are stripped from the drawn text
    // and the first run is bold, placed at the rectangle's top and two pixels in: (3,1) gives
    // (5,1).
    SendDrawItem(*combo, ODT_COMBOBOX, bitmap.Canvas(), 0, Rect(3, 1, 150, 17), {});
    EXPECT_EQ(recorder.DrawnText(), u"Kocioł gazowy");
    const std::vector<TCanvasRecord> runs = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_FALSE(runs.empty());
    EXPECT_TRUE(runs[0].FontStyle.Contains(fsBold));
    EXPECT_EQ(runs[0].Point, Point(5, 1)) << "at the item's top, two pixels in";

    bool handled = false;
    // Once OnDrawItem is set, drawing goes to it; the handler records whether it was called for
    // index 1.
    combo->OnDrawItem = [&](TWinControl*, Integer index, TRect, TOwnerDrawState) { handled = index == 1; };
    SendDrawItem(*combo, ODT_COMBOBOX, bitmap.Canvas(), 1, Rect(3, 1, 150, 17), {});
    EXPECT_TRUE(handled);
}

// Items are drawn with the reading order of the combo's BiDiMode, also by a handler.
TEST_F(QNCustomComboBoxTest, ItemsReadInTheCombosDirection)
{
    TComboUnderTest* combo = AddCombo();
    TBitmap bitmap(160, 20);
    Cardinal flags = 0;
    // The handler reads TextFlags while it runs, so the check sees the flags the combo prepared
    // before calling it.
    combo->OnDrawItem = [&](TWinControl*, Integer, TRect, TOwnerDrawState) { flags = combo->Canvas().TextFlags; };
    for (const TBiDiMode mode : { bdRightToLeft, bdLeftToRight, bdRightToLeftReadingOnly }) {
        combo->SetBiDiMode(mode);
        SendDrawItem(*combo, ODT_COMBOBOX, bitmap.Canvas(), 0, Rect(3, 1, 150, 17), {});
        // ETO_RTLREADING is expected for both right-to-left modes, reading-only included, and is
        // absent only for bdLeftToRight.
        EXPECT_EQ((flags & ETO_RTLREADING) != 0, mode != bdLeftToRight) << static_cast<int>(mode);
    }
}

// A shown combo that follows its parent's mode draws anew, in the new reading
// order, when the parent's mode changes.
TEST_F(QNCustomComboBoxTest, AParentsNewModeRedrawsTheItemsInIt)
{
    auto* panel = Add<TPanel>(Rect(10, 40, 200, 100));
    TComboUnderTest* combo = AddCombo();
    // Inside the panel the combo follows the panel's BiDiMode; SetItemIndex(0) gives it an item to
    // paint in its edit area.
    combo->SetParent(panel);
    combo->SetItemIndex(0);
    std::vector<bool> drawn;
    combo->OnDrawItem = [&](TWinControl*, Integer, TRect, TOwnerDrawState) {
        drawn.push_back((combo->Canvas().TextFlags & ETO_RTLREADING) != 0);
    };
    FForm->Show();
    // ProcessMessages lets the pending paint messages run, so the handler records at least one
    // draw.
    Application->ProcessMessages();
    ASSERT_FALSE(drawn.empty());
    EXPECT_FALSE(drawn.back());
    for (const TBiDiMode mode : { bdRightToLeftReadingOnly, bdLeftToRight, bdRightToLeft }) {
        drawn.clear();
        panel->SetBiDiMode(mode);
        Application->ProcessMessages();
        ASSERT_FALSE(drawn.empty()) << static_cast<int>(mode);
        EXPECT_EQ(drawn.back(), mode != bdLeftToRight) << static_cast<int>(mode);
    }
    drawn.clear();
    // After the loop the panel, and so the combo, is already bdRightToLeft; setting that same mode
    // on the combo must cause no redraw.
    combo->SetBiDiMode(bdRightToLeft);
    Application->ProcessMessages();
    EXPECT_TRUE(drawn.empty()) << "its own mode is the one it had";
}

// An owner-drawn combo with a marked-up item, open, for a person to look at.
TEST_F(QNCustomComboBoxTest, AnOwnerDrawnComboShowsOnTheScreen)
{
    TComboUnderTest* combo = AddCombo();
    // The third item carries a colour code; the pixel checks below expect red only within its row.
    combo->Items().Add(u"Kocioł !C255¤olejowy!c");
    combo->SetItemIndex(0);
    FForm->SetCaption(u"Lista rozwijana");
    FForm->Show();
    combo->SetFocus();
    combo->SetDroppedDown(true);
    Application->ProcessMessages();
    // The screenshot is written for viewing; the assertions that follow read the composed screen
    // instead.
    EXPECT_TRUE(WriteScreenForViewing("qn-combo-box.png"));

    // The list hangs under the combo's window, inside a one-pixel border.
    TRect window;
    ASSERT_TRUE(GetWindowRect(combo->GetHandle(), window));
    // The list's origin is one pixel right of the combo's left edge and one pixel below its
    // bottom, past the list's border, so list coordinates start at the first item's top-left.
    const TShownPixels list { ComposeScreen(), { window.Left + 1, window.Top + window.Height() + 1 } };
    const Integer h = combo->GetItemHeight();
    // Subtracting two removes the border's left and right pixels, leaving the item width.
    const Integer w = window.Width() - 2;
    const TRect first = Rect(0, 0, w, h);
    const TRect third = Rect(0, 2 * h, w, 3 * h);
    // Sampling three pixels from the right edge keeps clear of text: the selected first row shows
    // the highlight and the second row the window colour.
    EXPECT_EQ(list.At(w - 3, h / 2), ColorToRGB(clHighlight)) << "the selected item";
    EXPECT_EQ(list.At(w - 3, h + h / 2), ColorToRGB(clWindow)) << "the next";
    EXPECT_GT(list.Count(first, clHighlightText), 0) << "the selected item's text";
    // ExtentOnTop finds what covers the window background in the third row, which is its text; its
    // left edge is expected two to four pixels in.
    const TRect text = list.ExtentOnTop(third, { clWindow });
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_GE(text.Left, 2) << "two pixels in";
    EXPECT_LE(text.Left, 4);
    EXPECT_GT(list.Count(third, clRed), 0) << "the colour code of the last item";
    // Rows one and two hold no colour code, so no red may appear above the third row.
    EXPECT_EQ(list.Count(Rect(0, 0, w, 2 * h), clRed), 0);
    combo->SetDroppedDown(false);
}

} // namespace
