/*
 * Tests a list box that shows a lookup's items, using the List, Combo and LookUp the fixture
 * builds with the captions Czerwony, Zielony and Niebieski. The list box is checked for the
 * properties read from a resource, for strings that follow lookup changes while keeping the
 * selection, and for owner drawing, measuring and per-item hints. It is also checked for what
 * remains after either side is deleted. A second, parameterized suite makes two items share a
 * caption and checks that the combo and the list box keep the chosen item itself through each
 * change.
 */
#include "tests/records/LookUpControlsFixture.h"

#include "platform/graphics/CanvasRecorder.h"
#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/Painting.h"
#include "tests/platform/ui/CaseName.h"
#include "tests/platform/ui/TestOutput.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class LookUpListBox : public LookUpControlsFixture {
protected:
    // Sends an owner-draw message that paints item index on a new 180 x 20 bitmap, and returns
    // that bitmap so the caller can count its pixels.
    std::unique_ptr<TBitmap> DrawnItem(Integer index, TOwnerDrawState state = {})
    {
        auto sheet = std::make_unique<TBitmap>(180, 20);
        SendDrawItem(*List, ODT_LISTBOX, sheet->Canvas(), index, { 0, 0, 180, 20 }, state);
        return sheet;
    }

    // MAKELPARAM puts x in the low word and y in the high word, as a real mouse move would.
    void MoveMouseTo(Integer x, Integer y) { List->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
};

TEST_F(LookUpListBox, ReadFromAResourceItShowsTheLookUpsCaptions)
{
    EXPECT_EQ(List->GetStyle(), lbOwnerDrawVariable);
    EXPECT_EQ(List->GetDisplayStyle(), dsIdStrGlyph);
    EXPECT_EQ(List->StoredPictureWidth(), 18);
    EXPECT_EQ(Strings(List->Items()), (std::vector<String> { u"Czerwony", u"Zielony", u"Niebieski" }))
        << "no edit entry in a list box";
    EXPECT_TRUE(List->ItemHints) << "the list has no hint of its own";
    EXPECT_TRUE(LookUp->HasClient(List));
}

TEST_F(LookUpListBox, ItsStringsFollowEachKindOfChangeAndKeepTheSelection)
{
    for (const TLookUpChangeCase& c : LookUpChangeCases()) {
        SCOPED_TRACE(c.Name);
        // Rebuilding the fixture gives every change case the same three items and a new list box,
        // so no case sees what an earlier one did.
        TearDown();
        SetUp();
        List->SetItemIndex(1);
        c.Change(*LookUp);
        EXPECT_EQ(Strings(List->Items()), c.Captions);
        // The selection must follow the string Zielony wherever the change moved it; if the change
        // removed it, IndexOf gives -1 and no selection is expected.
        const Integer kept = List->Items().IndexOf(u"Zielony");
        EXPECT_EQ(List->GetItemIndex(), kept);
    }
}

TEST_F(LookUpListBox, TheSameLookUpAgainDoesNothing)
{
    List->Items().Add(u"obcy");
    // The foreign string survives only if setting the current lookup again rebuilds nothing: 3
    // captions plus obcy make 4.
    List->SetLookUp(LookUp);
    EXPECT_EQ(List->Items().Count(), 4);
}

TEST_F(LookUpListBox, EveryStyleDrawsTheCaptionAndDecidesTheGlyphOnly)
{
    struct TCase {
        TDisplayStyle Style;
        bool Glyph;
    };
    // Every style must draw the caption text; only dsIdStrGlyph must draw the glyph, which is
    // detected by its green pixels.
    const TCase cases[] = { { dsIdStr, false }, { dsId, false }, { dsIdStrGlyph, true }, { dsCaptionPicture, false } };
    for (const TCase& c : cases) {
        List->SetDisplayStyle(c.Style);
        TCanvasRecorder recorder(List->Canvas());
        const auto sheet = DrawnItem(1);
        EXPECT_EQ(recorder.DrawnText(), u"Zielony") << c.Style;
        EXPECT_EQ(PixelsOf(*sheet, clGreen) > 0, c.Glyph) << c.Style;
    }
}

TEST_F(LookUpListBox, ADisabledItemIsGrayOnTheWindowColour)
{
    TCanvasRecorder recorder(List->Canvas());
    const auto sheet = DrawnItem(2, { odSelected });
    const auto texts = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().FontColor, clGrayText);
    EXPECT_EQ(texts.front().BrushColor, clWindow) << "not the selection colour";
    List->SetEnabled(false);
    EXPECT_FALSE(List->IsItemEnabled(0));
}

TEST_F(LookUpListBox, TheHintFollowsTheItemUnderTheMouse)
{
    // The test expects y 5 to fall in the first item and y 25 in the second, each with its own
    // hint.
    MoveMouseTo(20, 25);
    EXPECT_EQ(List->Hint, u"Kolor trawy");
    MoveMouseTo(20, 5);
    EXPECT_EQ(List->Hint, u"Kolor ognia");
    MoveMouseTo(20, 100);
    EXPECT_EQ(List->Hint, u"") << "below the last item there is no item, so no hint";
}

TEST_F(LookUpListBox, AnOwnHintAtTheRebuildKeepsItemHintsOff)
{
    // With a hint set before the rebuild, the list box keeps that hint instead of showing per-item
    // hints.
    List->Hint = u"Kolory";
    List->UpdateItems();
    EXPECT_FALSE(List->ItemHints);
    MoveMouseTo(20, 25);
    EXPECT_EQ(List->Hint, u"Kolory");
}

TEST_F(LookUpListBox, ColumnsMakeTheItemsOneHeight)
{
    List->SetColumns(2);
    List->RecreateWnd();
    List->HandleNeeded();
    EXPECT_EQ(List->GetStyle(), lbOwnerDrawFixed);
}

TEST_F(LookUpListBox, ItemHeightsStayItemHeightThoughTheLookUpMeasuresMore)
{
    Integer measured = 0;
    LookUp->OnMeasureItem = [&](TControl*, TCanvas&, TDisplayStyle style, Integer, Integer&, Integer& itemHeight,
                                Integer& pictureWidth) {
        ++measured;
        EXPECT_EQ(style, dsIdStrGlyph);
        EXPECT_EQ(pictureWidth, 18);
        itemHeight = 50;
    };
    // The handler runs once and asks for 50, yet the answer stays the 20 that was passed in.
    EXPECT_EQ(SendMeasureItem(*List, ODT_LISTBOX, 1, 20), 20);
    EXPECT_EQ(measured, 1);
}

TEST_F(LookUpListBox, ShowsTheGlyphsAndCaptions)
{
    List->SetItemIndex(1);
    UpdateAllWindows();
    EXPECT_TRUE(WriteScreenForViewing("LookUpListBox.png"));
}

TEST_F(LookUpListBox, AFreedLookUpLeavesNoReferenceAndNoStrings)
{
    List->SetItemIndex(1);
    delete LookUp;
    EXPECT_EQ(List->GetLookUp(), nullptr);
    EXPECT_EQ(List->Items().Count(), 0);
    EXPECT_EQ(List->GetItemIndex(), -1);
}

TEST_F(LookUpListBox, AFreedListLeavesTheClients)
{
    // The combo stays the lookup's one client, and after the clear it still holds one string.
    delete List;
    EXPECT_EQ(LookUp->ClientCount(), 1);
    LookUp->ClearItems();
    EXPECT_EQ(Combo->Items().Count(), 1);
}

} // namespace

namespace {

// Two items share a caption and the user chose the second: a change elsewhere in
// the lookup keeps that item chosen in the combo and in the list box.
class LookUpControlsEqualCaptions : public LookUpControlsFixture,
                                    public ::testing::WithParamInterface<TLookUpChangeCase> {};

TEST_P(LookUpControlsEqualCaptions, KeepTheItemChosenNotTheFirstOfItsCaption)
{
    // Items 0 and 1 now share the caption Zielony, so a search by caption would find item 0.
    LookUp->GetItem(0)->SetCaption(u"Zielony");
    Combo->SetItemIndex(1);
    // The notification code goes in the high word of wParam, so the combo handles index 1 as the
    // user's choice.
    Combo->Perform(CN_COMMAND, static_cast<WPARAM>(CBN_SELCHANGE) << 16, 0);
    List->SetItemIndex(1);
    GetParam().Change(*LookUp);
    // The chosen item is found again by its id, 2, wherever the change has moved it.
    const Integer chosen = LookUp->IndexOfId(2);
    ASSERT_GE(chosen, 0);
    EXPECT_EQ(Combo->GetItemIndex(), chosen);
    EXPECT_EQ(Combo->GetText(), u"Zielony");
    EXPECT_EQ(List->GetItemIndex(), chosen);
    ASSERT_EQ(List->Items().Count(), LookUp->GetCount()) << "the strings follow the items";
    for (Integer i = 0; i < LookUp->GetCount(); ++i) EXPECT_EQ(List->Items().Strings(i), LookUp->GetItem(i)->GetCaption());
}

INSTANTIATE_TEST_SUITE_P(Changes, LookUpControlsEqualCaptions,
    ::testing::Values(
        TLookUpChangeCase { "another caption", [](TLookUp& l) { l.GetItem(2)->SetCaption(u"Granatowy"); }, {} },
        TLookUpChangeCase { "an item added", [](TLookUp& l) { l.AddItem(u"Żółty", u"Y", 4, u""); }, {} },
        TLookUpChangeCase { "sorted by caption", [](TLookUp& l) { l.SetRuntimeSortMethod(lsSortByCaption); }, {} },
        TLookUpChangeCase { "sorted by id", [](TLookUp& l) {
            // With id 0, item 2 sorts ahead of the others, so sorting by id moves the chosen item.
            l.GetItem(2)->SetId(0);
            l.SetRuntimeSortMethod(lsSortById);
        }, {} }),
    CaseName());

} // namespace
