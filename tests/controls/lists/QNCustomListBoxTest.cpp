/*
 * Tests the owner-drawn list box's item painting. It covers which colours the canvas gets before
 * OnDrawItem runs, how an item's markup is drawn without a handler, right-to-left placement, an
 * exception thrown by the handler, and the fill for no item. The fixture builds a fixed
 * owner-drawn list with its own background, font colour and three items. DrawOne sends one draw
 * request that paints onto the shared bitmap. ListWindowColors is a global that some tests change,
 * and TearDown sets it back to true so later tests do not inherit a changed value.
 */
#include "controls/lists/QNCustomListBox.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/stdctrls/ItemPainting.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"
#include "tools/startup/ToolsUnit.h"

#include "tests/controls/ShownPixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// These colours differ from the selection colours, so a test can tell whether the list's own
// colours or the highlight were applied.
constexpr TColor kListColor = clInfoBk;
constexpr TColor kTextColor = clNavy;

class QNCustomListBoxTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FList = Add<TQNCustomListBox>(Rect(10, 10, 160, 110));
        FList->SetStyle(lbOwnerDrawFixed);
        FList->SetColor(kListColor);
        FList->GetFont().SetColor(kTextColor);
        FList->Items().Add(u"!BPierwszy!b element");
        FList->Items().Add(u"Drugi");
        FList->Items().Add(u"Trzeci");
    }

    void TearDown() override
    {
        // Restores the global before the base TearDown, since the colour-table test and the screen
        // test set it to false.
        ListWindowColors = true;
        ShownFormFixture::TearDown();
    }

    // Windows asks the list to draw one item on the bitmap.
    void DrawOne(Integer index, TOwnerDrawState state, TRect rect = Rect(0, 0, 150, 16))
    {
        SendDrawItem(*FList, ODT_LISTBOX, FBitmap.Canvas(), index, rect, state);
    }

    TQNCustomListBox* FList { nullptr };
    TBitmap FBitmap { 160, 20 };
};

TEST_F(QNCustomListBoxTest, TheCanvasTakesTheSelectionColoursOnlyForASelectedItemThatIsEnabled)
{
    struct TCase {
        const char* Name;
        TOwnerDrawState State;
        bool WindowColors;
        TColor Brush, Font;
    };
    // Highlight colours apply only when odSelected is set without odDisabled; with window colours
    // the text becomes the window text while the brush stays the highlight.
    const TCase cases[] = {
        { "not selected: the list's own colours", {}, false, kListColor, kTextColor },
        { "selected: the highlight", { odSelected }, false, clHighlight, clHighlightText },
        { "selected in window colours: the window text", { odSelected }, true, clHighlight, clWindowText },
        { "selected but disabled: the list's own colours", { odSelected, odDisabled }, false, kListColor, kTextColor },
    };
    for (const TCase& c : cases) {
        ListWindowColors = c.WindowColors;
        TColor brush = clNone, font = clNone;
        // The handler captures the brush and font colours the list put on the canvas before
        // handing the drawing over.
        FList->OnDrawItem = [&](TWinControl*, Integer, TRect, TOwnerDrawState) {
            brush = FList->Canvas().Brush().GetColor();
            font = FList->Canvas().Font().GetColor();
        };
        DrawOne(0, c.State);
        EXPECT_EQ(brush, c.Brush) << c.Name;
        EXPECT_EQ(font, c.Font) << c.Name;
    }
}

TEST_F(QNCustomListBoxTest, WithoutAHandlerTheItemsTextIsDrawnWithItsCodesApplied)
{
    TCanvasRecorder recorder(FList->Canvas());
    // The text starts two pixels in from the item's left, 4 + 2 = 6, and the first fill covers
    // exactly the given rectangle.
    DrawOne(0, {}, Rect(4, 2, 150, 18));
    EXPECT_EQ(recorder.DrawnText(), u"Pierwszy element");
    const std::vector<TCanvasRecord> runs = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_FALSE(runs.empty());
    EXPECT_TRUE(runs[0].FontStyle.Contains(fsBold));
    EXPECT_EQ(runs[0].Point.X, 6) << "two pixels in from the item's left";
    const std::vector<TCanvasRecord> fills = recorder.Of(TCanvasOperation::FillRect);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].Rect, Rect(4, 2, 150, 18));

    recorder.Clear();
    // Index 7 is past the three items, so the rectangle is filled once and no text is drawn.
    DrawOne(7, {});
    EXPECT_EQ(recorder.DrawnText(), u"") << "an index past the items only fills";
    EXPECT_EQ(recorder.Of(TCanvasOperation::FillRect).size(), 1u);
}

TEST_F(QNCustomListBoxTest, RightToLeftTheTextEndsTwoPixelsInFromTheRight)
{
    FList->SetBiDiMode(bdRightToLeft);
    TCanvasRecorder recorder(FList->Canvas());
    DrawOne(1, {}, Rect(0, 0, 150, 16));
    const std::vector<TCanvasRecord> runs = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(runs.size(), 1u);
    // Right to left, the text's right edge lands two pixels inside the rectangle's right: 150 - 2
    // = 148.
    EXPECT_EQ(runs[0].Point.X + TextSize(FList->GetFont(), u"Drugi").cx, 148);
}

TEST_F(QNCustomListBoxTest, AHandlerThatRaisesLetsTheOtherItemsAndTheFocusRectanglePaint)
{
    std::vector<Integer> drawn;
    // The handler throws for item 1; the draw request must not let the exception escape, and items
    // 0 and 2 are still drawn.
    FList->OnDrawItem = [&](TWinControl*, Integer index, TRect, TOwnerDrawState) {
        if (index == 1) throw Exception(u"Brak danych");
        drawn.push_back(index);
    };
    // The bitmap is filled white first, so the focus rectangle of the focused item shows as a
    // change at the corner pixel.
    FBitmap.Canvas().Brush().SetColor(clWhite);
    FBitmap.Canvas().FillRect(Rect(0, 0, 160, 20));
    DrawOne(0, {});
    EXPECT_NO_THROW(DrawOne(1, { odFocused }));
    DrawOne(2, {});
    EXPECT_EQ(drawn, (std::vector<Integer> { 0, 2 }));
    EXPECT_NE(FBitmap.Surface().Pixel(0, 0), ColorToRGB(clWhite)) << "the focus rectangle is there";
}

TEST_F(QNCustomListBoxTest, NoItemFillsItsRectangle)
{
    bool handled = false;
    FList->OnDrawItem = [&](TWinControl*, Integer, TRect, TOwnerDrawState) { handled = true; };
    TCanvasRecorder recorder(FList->Canvas());
    // Index -1 means no item: the handler is not called, and the rectangle is filled once in the
    // list's colour.
    DrawOne(-1, {});
    EXPECT_FALSE(handled);
    ASSERT_EQ(recorder.Of(TCanvasOperation::FillRect).size(), 1u);
    EXPECT_EQ(recorder.Of(TCanvasOperation::FillRect)[0].BrushColor, kListColor);
}

// An owner-drawn list with marked-up items and a selection, for a person to look at.
TEST_F(QNCustomListBoxTest, AnOwnerDrawnListShowsOnTheScreen)
{
    FList->SetColor(clWindow);
    FList->GetFont().SetColor(clWindowText);
    // Two more items make five; the fifth carries a colour code, so red is expected only in its
    // row.
    FList->Items().Add(u"Rura !Iczarna!i DN 25");
    FList->Items().Add(u"Zawór !C255¤kulowy!c");
    FList->SetItemIndex(1);
    // With ListWindowColors off, the selected item gets the highlight text, which the last check
    // looks for in the second row.
    ListWindowColors = false;
    FForm->SetCaption(u"Lista");
    FForm->Show();
    FList->SetFocus();
    EXPECT_TRUE(WriteScreenForViewing("qn-list-box.png"));

    const TShownPixels shown = ShownPixelsOf(*FList);
    const Integer h = FList->GetItemHeight();
    const Integer w = FList->ClientWidth();
    const TRect first = Rect(0, 0, w, h);
    const TRect second = Rect(0, h, w, 2 * h);
    // Samples three pixels from the right, away from the text: row one keeps the list's colour and
    // row two, the selected one, shows the highlight.
    EXPECT_EQ(shown.At(w - 3, h / 2), ColorToRGB(clWindow)) << "an item in the list's colour";
    EXPECT_EQ(shown.At(w - 3, h + h / 2), ColorToRGB(clHighlight)) << "the selected item";
    const TRect text = shown.ExtentOnTop(first, { clWindow });
    ASSERT_FALSE(text.IsEmpty());
    EXPECT_GE(text.Left, 2) << "two pixels in";
    EXPECT_LE(text.Left, 4);
    EXPECT_GT(shown.Count(Rect(0, 4 * h, w, 5 * h), clRed), 0) << "the colour code of the last item";
    EXPECT_EQ(shown.Count(Rect(0, 0, w, 4 * h), clRed), 0);
    EXPECT_GT(shown.Count(second, clHighlightText), 0) << "the selected item's text";
}

} // namespace
