/*
 * Checks a lookup combo box and list box built by the fixture from its resource. It tests how the
 * combo's strings follow the lookup, with an edit entry after the items, and how the kept text and
 * item index survive rebuilds, lookup changes and the edit entry's callback. It also tests how
 * items are drawn and measured through the owner-draw messages, and how the controls join and
 * leave the lookup's clients. Each test starts from the fixture's state, where the combo shows
 * Zielony at index 1. Tests that loop over cases call TearDown and SetUp themselves so that each
 * case starts fresh. The last two tests check published properties, by name and by the order the
 * property info lists them in.
 */
#include "tests/records/LookUpControlsFixture.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/rtl/Utf.h"
#include "platform/stdctrls/ListMessages.h"
#include "platform/ui/Painting.h"
#include "records/lookups/LookUpList.h"
#include "tests/platform/ui/TestOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// Caption of the edit entry; the tests expect it after the lookup's items, at an index equal to
// the item count, which is 3 for the three colours.
const String kEdit = u"Edytuj";

// Adds two helpers to the shared fixture: one drives the combo as a user would, and one calls the
// owner-draw paint path directly.
class LookUpComboBox : public LookUpControlsFixture {
protected:
    // The user opens the list and takes item Index, as a click in it does.
    void UserSelects(Integer index)
    {
        // Dropping the list down and closing it again first stores the current text in LastText,
        // so the edit-entry path has a text to restore.
        Combo->SetDroppedDown(true);
        Combo->SetDroppedDown(false);
        Combo->SetItemIndex(index);
        // A WM_COMMAND-style notification carries its code in the high word of WPARAM, hence the
        // shift by 16; this is what makes the combo act on the new index, including calling the
        // lookup's OnEditItems for the edit entry.
        Combo->Perform(CN_COMMAND, static_cast<WPARAM>(CBN_SELCHANGE) << 16, 0);
    }

    // Item Index drawn on a white sheet of one item's size.
    std::unique_ptr<TBitmap> DrawnItem(Integer index, TOwnerDrawState state = {})
    {
        // The white fill gives pixel counts a known background, and the rectangle passed is the
        // whole 180 x 20 sheet, matching the combo's ItemHeight of 20.
        auto sheet = std::make_unique<TBitmap>(180, 20);
        sheet->Canvas().Brush().SetColor(clWhite);
        sheet->Canvas().FillRect({ 0, 0, 180, 20 });
        SendDrawItem(*Combo, ODT_COMBOBOX, sheet->Canvas(), index, { 0, 0, 180, 20 }, state);
        return sheet;
    }
};

TEST_F(LookUpComboBox, ReadFromAResourceItShowsTheLookUpsCaptionsAndTheEditEntry)
{
    // These values are the ones the fixture's resource sets; an owner-draw-variable style sends
    // every item through the draw and measure messages that later tests send.
    EXPECT_EQ(Combo->GetStyle(), csOwnerDrawVariable);
    EXPECT_EQ(Combo->GetDisplayStyle(), dsCaptionGlyph);
    EXPECT_EQ(Combo->GetBorderStyle(), TQNBorderStyle::bsFlat);
    EXPECT_FALSE(Combo->LookUpDropDown);
    EXPECT_EQ(Combo->GetDropDownCount(), 5);
    EXPECT_EQ(Combo->GetItemHeight(), 20);
    EXPECT_EQ(Strings(Combo->Items()), (std::vector<String> { u"Czerwony", u"Zielony", u"Niebieski", kEdit }))
        << "ampersands removed, the edit entry last";
    EXPECT_EQ(Combo->GetText(), u"Zielony");
    EXPECT_EQ(Combo->GetItemIndex(), 1) << "the kept text selects its item";
    // The combo is registered as a client of the lookup, which is how changes to the lookup reach
    // its strings.
    EXPECT_TRUE(LookUp->HasClient(Combo));
}

TEST_F(LookUpComboBox, ItsStringsFollowEachKindOfChangeAndKeepTheText)
{
    // Each case from the fixture changes the lookup in one way and gives the captions expected
    // afterwards.
    for (const TLookUpChangeCase& c : LookUpChangeCases()) {
        SCOPED_TRACE(c.Name);
        // Rebuilding the fixture for each case keeps one case's change from leaking into the next.
        TearDown();
        SetUp();
        c.Change(*LookUp);
        std::vector<String> expected = c.Captions;
        // The edit entry appears only while the lookup's AddEditItem is on, so a case that turns
        // it off expects the captions alone.
        if (LookUp->GetAddEditItem()) expected.push_back(kEdit);
        EXPECT_EQ(Strings(Combo->Items()), expected);
        EXPECT_EQ(Combo->GetText(), u"Zielony") << "the text stays, found among the strings or not";
    }
}

// An item added to the lookup is taken into both controls alone where it comes
// last; whatever was chosen or typed, they then hold what a rebuild makes.
TEST_F(LookUpComboBox, AnAddedItemLeavesBothControlsAsARebuildWould)
{
    struct TCase {
        const char* Name;
        std::function<void()> Prepare;
        String Caption;
    };
    // The cases cover a chosen item, nothing chosen, typed text that differs from the new caption
    // only in case, the edit entry chosen, no edit entry, a sorted lookup where Aqua goes before
    // the others, an empty caption, and a list given a Hint before the add.
    const TCase cases[] = {
        { "ComboChoiceAndListChoice", [this] { List->SetItemIndex(0); }, u"Żółty" },
        { "NothingChosenNothingTyped", [this] { Combo->SetItemIndex(-1); Combo->SetText(u""); }, u"Żółty" },
        { "TypedTextNamesTheNewItem", [this] { Combo->SetItemIndex(-1); Combo->SetText(u"żółty"); }, u"Żółty" },
        { "EditEntryChosen", [this] { Combo->SetItemIndex(3); }, u"Żółty" },
        { "WithoutTheEditEntry", [this] { LookUp->SetAddEditItem(false); }, u"Żółty" },
        { "SortedSoTheItemGoesFirst", [this] { LookUp->SetRuntimeSortMethod(lsSortByCaption); }, u"Aqua" },
        { "EmptyCaption", [this] { Combo->SetItemIndex(-1); Combo->SetText(u""); }, u"" },
        { "ListWithAHintOfItsOwn", [this] { List->Hint = u"lista"; List->UpdateItems(); }, u"Żółty" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        c.Prepare();
        // The new item gets id 4, after the three existing ones.
        LookUp->AddItem(c.Caption, u"Y", 4, u"");
        // Takes a snapshot of both controls' strings, selection and text, plus the list's hints,
        // so that the incremental update and a full rebuild can be compared as one tuple.
        const auto seen = [this] {
            return std::make_tuple(Strings(Combo->Items()), Combo->GetItemIndex(), Combo->GetText(), Strings(List->Items()),
                List->GetItemIndex(), List->ItemHints);
        };
        const auto added = seen();
        // Full rebuilds of both controls; their result must equal the snapshot taken right after
        // the add.
        Combo->UpdateItems();
        List->UpdateItems();
        EXPECT_EQ(added, seen());
    }
}

TEST_F(LookUpComboBox, TheSameLookUpAgainRebuildsTheStrings)
{
    // A string the lookup does not hold; setting the same lookup again must drop it, leaving the
    // three captions plus the edit entry.
    Combo->Items().Add(u"obcy");
    // Setting the lookup the combo already has still rebuilds the strings but does not register
    // the combo a second time; the two clients are the combo and the list.
    Combo->SetLookUp(LookUp);
    EXPECT_EQ(Combo->Items().Count(), 4);
    EXPECT_EQ(LookUp->ClientCount(), 2) << "joined once";
}

TEST_F(LookUpComboBox, ATextAmongNoStringsSelectsNothingAndStays)
{
    Combo->SetText(u"Fioletowy");
    // The rebuild looks the text up among the strings; with no match the index becomes -1, but the
    // text is not cleared.
    Combo->UpdateItems();
    EXPECT_EQ(Combo->GetItemIndex(), -1);
    EXPECT_EQ(Combo->GetText(), u"Fioletowy");
}

TEST_F(LookUpComboBox, TheAccessorsAnswerTheItemsAndTheBaseOutsideThem)
{
    // Counts the lookup's items only, without the edit entry.
    EXPECT_EQ(Combo->GetItemCount(), 3);
    EXPECT_EQ(Combo->GetItemHint(0), u"Kolor ognia");
    EXPECT_EQ(Combo->GetItemIdStr(1), u"G");
    EXPECT_EQ(Combo->GetItemId(2), 3);
    EXPECT_NE(Combo->GetItemGlyph(0), nullptr);
    // The lookup's third item is disabled.
    EXPECT_FALSE(Combo->IsItemEnabled(2));
    // The edit entry's index is the item count.
    EXPECT_EQ(Combo->GetItemCaption(3), kEdit);
    EXPECT_EQ(Combo->GetItemHint(3), u"Dodawanie i usuwanie elementów listy.");
    // Beyond the lookup's items, ids come back as NoIntValue and id strings as empty, both for the
    // edit entry's index and for -1.
    EXPECT_EQ(Combo->GetItemId(3), NoIntValue);
    EXPECT_EQ(Combo->GetItemIdStr(-1), u"");
    EXPECT_EQ(Combo->GetItemGlyph(3), nullptr) << "no shared glyph images here";
    EXPECT_TRUE(Combo->IsItemEnabled(3));
    // Disabling the combo makes even an enabled item report as not enabled.
    Combo->SetEnabled(false);
    EXPECT_FALSE(Combo->IsItemEnabled(0)) << "a disabled combo's items";
}

TEST_F(LookUpComboBox, ThePictureWidthFollowsTheStyleUnlessSetOrDesigned)
{
    struct TCase {
        TDisplayStyle Style;
        Integer Own, LookUps;
        bool Designing;
        Integer Width;
    };
    // With no width of its own and none from the lookup, the width is 16 for the glyph style, 30
    // for the picture style, 0 for caption only and 0 while designing; an own width of 24 wins,
    // and a lookup width of 12 is passed through.
    const TCase cases[] = {
        { dsCaptionGlyph, 0, 0, false, 16 }, { dsCaptionPicture, 0, 0, false, 30 }, { dsCaption, 0, 0, false, 0 },
        { dsCaptionGlyph, 0, 0, true, 0 }, { dsCaptionGlyph, 24, 0, false, 24 }, { dsCaptionGlyph, 0, 12, false, 12 },
    };
    for (const TCase& c : cases) {
        // A combo without a lookup, showing only the width derived from the style.
        TCustomLookUpComboBox base(nullptr);
        base.SetDisplayStyle(c.Style);
        base.SetPictureWidth(c.Own);
        base.SetDesigning(c.Designing);
        // The base combo has no lookup, so it is checked only in the cases where the lookup's
        // width column is 0.
        if (c.LookUps == 0) {
            EXPECT_EQ(base.GetPictureWidth(), c.Width) << c.Style << " " << c.Own << " " << c.Designing;
        }
        LookUp->SetPictureWidth(c.LookUps);
        Combo->SetDisplayStyle(c.Style);
        Combo->SetPictureWidth(c.Own);
        Combo->SetDesigning(c.Designing);
        // Without a width of its own the combo takes the lookup's as stored.
        EXPECT_EQ(Combo->GetPictureWidth(), c.Own >= 1 ? c.Own : c.LookUps) << c.Style;
        // Designing is reset so that the next case starts from a running combo.
        Combo->SetDesigning(false);
    }
}

TEST_F(LookUpComboBox, TheEditEntryBringsBackTheTextAndShowsThePick)
{
    // Counts OnClick calls, which the combo fires once for the selection change the edit makes.
    Integer selChanges = 0;
    String shownDuringPick;
    Combo->OnClick = [&](TObject*) { ++selChanges; };
    // Runs when the edit entry is chosen; onSetText lets the handler hand back a new text and a
    // prefix to show meanwhile.
    LookUp->OnEditItems = [&](TObject* sender, const TSetTextEvent& onSetText) {
        EXPECT_EQ(sender, Combo);
        EXPECT_EQ(Combo->GetText(), u"Zielony") << "the earlier text, while editing";
        const Integer before = selChanges;
        // Trace: the combo shows "Kolor: Niebieski" while the edit is under way; once it ends, the
        // combo drops the prefix, selects index 2 and stores Niebieski as LastText.
        onSetText(sender, u"Niebieski", u"Kolor: ");
        shownDuringPick = Combo->GetText();
        EXPECT_EQ(selChanges, before + 1) << "one selection change";
    };
    // Index 3 is the edit entry, equal to the item count.
    UserSelects(3);
    EXPECT_EQ(shownDuringPick, u"Kolor: Niebieski");
    EXPECT_EQ(Combo->GetText(), u"Niebieski") << "without the prefix once editing ends";
    EXPECT_EQ(Combo->GetItemIndex(), 2);
    EXPECT_EQ(Combo->LastText, u"Niebieski");
}

TEST_F(LookUpComboBox, AnEditThatPicksNothingRestoresTheText)
{
    Integer edits = 0;
    // A handler that never calls onSetText picks nothing.
    LookUp->OnEditItems = [&](TObject*, const TSetTextEvent&) { ++edits; };
    UserSelects(3);
    EXPECT_EQ(edits, 1);
    // The text and index from before the edit come back: Zielony at 1.
    EXPECT_EQ(Combo->GetText(), u"Zielony");
    EXPECT_EQ(Combo->GetItemIndex(), 1);
}

TEST_F(LookUpComboBox, TheEditEntryIsNeverLeftSelected)
{
    // The kept text is the edit entry's own: the string before it stands in.
    Combo->SetText(kEdit);
    // No edit handler is set here; because the kept text matches the edit entry at 3, the combo
    // settles on Niebieski at index 2.
    UserSelects(3);
    EXPECT_EQ(Combo->GetItemIndex(), 2);
    EXPECT_EQ(Combo->GetText(), u"Niebieski");
    EXPECT_EQ(Combo->LastText, u"Niebieski");
}

TEST_F(LookUpComboBox, OpeningTheListKeepsTheTextForTheEditEntry)
{
    Combo->SetItemIndex(0);
    // Dropping the list down stores the current text in LastText, which the edit entry later
    // restores.
    Combo->SetDroppedDown(true);
    EXPECT_EQ(Combo->LastText, u"Czerwony");
    Combo->SetDroppedDown(false);
}

TEST_F(LookUpComboBox, EachStyleDrawsItsGlyphAndText)
{
    struct TCase {
        TDisplayStyle Style;
        bool Glyph;
        const char16_t* Text;
    };
    // Only glyph styles put green on the sheet, and dsGlyph draws no text; the id-string style
    // draws G, dsIdGlyph draws item 1's id, 2, and dsCaptionPicture draws the caption without
    // green pixels.
    const TCase cases[] = {
        { dsCaption, false, u"Zielony" }, { dsCaptionGlyph, true, u"Zielony" }, { dsGlyph, true, u"" },
        { dsIdStr, false, u"G" }, { dsIdGlyph, true, u"2" }, { dsCaptionPicture, false, u"Zielony" },
    };
    for (const TCase& c : cases) {
        Combo->SetDisplayStyle(c.Style);
        TCanvasRecorder recorder(Combo->Canvas());
        const auto sheet = DrawnItem(1);
        // Any green pixel on the sheet counts as a drawn glyph.
        EXPECT_EQ(PixelsOf(*sheet, clGreen) > 0, c.Glyph) << c.Style;
        EXPECT_EQ(recorder.DrawnText(), c.Text) << c.Style;
    }
}

TEST_F(LookUpComboBox, ADisabledItemIsGrayedExceptInTheEditPartAndInAReadOnlyCombo)
{
    struct TCase {
        const char* Name;
        bool ReadOnly;
        TOwnerDrawState State;
        bool Gray;
    };
    // Item 2 is disabled; it is drawn in clGrayText in the list, but not in the edit part even
    // with odDisabled set, and not in a read-only combo.
    const TCase cases[] = {
        { "in the list", false, {}, true },
        { "in the edit part", false, { odComboBoxEdit, odDisabled }, false },
        { "read-only", true, { odDisabled }, false },
    };
    Combo->SetDisplayStyle(dsCaption);
    for (const TCase& c : cases) {
        Combo->SetReadOnly(c.ReadOnly);
        TCanvasRecorder recorder(Combo->Canvas());
        DrawnItem(2, c.State);
        const auto texts = recorder.Of(TCanvasOperation::TextOut);
        // Ends the test before texts.front() would be read from an empty list.
        ASSERT_FALSE(texts.empty()) << c.Name;
        // Only the first text drawn is checked for the gray colour.
        EXPECT_EQ(texts.front().FontColor == clGrayText, c.Gray) << c.Name;
    }
}

TEST_F(LookUpComboBox, ALookUpThatDrawsDrawsTheItemsItself)
{
    Integer drawn = 0;
    // ldsLookUpDraw hands drawing to the lookup, so its OnDrawItem receives the combo, the combo's
    // style and the item.
    LookUp->SetDrawStyle(ldsLookUpDraw);
    LookUp->OnDrawItem = [&](TControl* control, TCanvas&, TDisplayStyle style, Integer index, Integer margin, TRect rect,
                             TAlignment, TOwnerDrawState, Integer) {
        ++drawn;
        EXPECT_EQ(control, Combo);
        EXPECT_EQ(style, dsCaptionGlyph);
        EXPECT_EQ(index, 1);
        // A margin of 2, with the 180 x 20 sheet shrunk by 2 on each side.
        EXPECT_EQ(margin, 2);
        EXPECT_EQ(rect, (TRect { 2, 2, 178, 18 })) << "inflated by -2";
    };
    DrawnItem(1);
    EXPECT_EQ(drawn, 1);
}

TEST_F(LookUpComboBox, ItemHeightsStayItemHeightThoughTheLookUpMeasuresMore)
{
    Integer measured = 0;
    LookUp->OnMeasureItem = [&](TControl*, TCanvas&, TDisplayStyle, Integer index, Integer&, Integer& itemHeight,
                                Integer& pictureWidth) {
        ++measured;
        EXPECT_EQ(index, 0);
        EXPECT_EQ(pictureWidth, 20) << "the lookup's width as stored, 0, gives way to ItemHeight";
        // The handler asks for 50, but the combo still answers 20, its ItemHeight.
        itemHeight = 50;
    };
    EXPECT_EQ(SendMeasureItem(*Combo, ODT_COMBOBOX, 0, 20), 20);
    EXPECT_EQ(measured, 1);
}

TEST_F(LookUpComboBox, OpenItShowsTheGlyphsAndCaptions)
{
    Combo->SetItemIndex(1);
    Combo->SetDroppedDown(true);
    // Repaints every window before the capture so that the open list appears on the screen image.
    UpdateAllWindows();
    // Writes the screen to a file for a person to look at; the test checks only that the write
    // worked.
    EXPECT_TRUE(WriteScreenForViewing("LookUpComboBoxOpen.png"));
    Combo->SetDroppedDown(false);
}

TEST_F(LookUpComboBox, AFreedLookUpLeavesNoReferenceAndNoStrings)
{
    Combo->SetItemIndex(1);
    // Deleting the lookup must clear the combo's reference to it, its strings and its selection.
    delete LookUp;
    EXPECT_EQ(Combo->GetLookUp(), nullptr);
    EXPECT_EQ(Combo->Items().Count(), 0);
    EXPECT_EQ(Combo->GetItemIndex(), -1);
}

TEST_F(LookUpComboBox, AFreedComboLeavesTheClients)
{
    // Deleting the combo removes only the combo from the lookup's clients; the list still takes
    // the new item, going from 3 to 4 strings.
    delete Combo;
    EXPECT_EQ(LookUp->ClientCount(), 1);
    LookUp->AddItem(u"Biały", u"W", 5, u"");
    EXPECT_EQ(List->Items().Count(), 4);
}

TEST_F(LookUpComboBox, AnotherLookUpTakesTheOldOnesPlace)
{
    auto* other = new TLookUp(FForm);
    other->AddItem(u"Jeden", u"1", 1, u"");
    // Switching lookups unregisters the combo from the old one and rebuilds its strings from the
    // new one; only Jeden shows, with no edit entry after it.
    Combo->SetLookUp(other);
    EXPECT_FALSE(LookUp->HasClient(Combo));
    EXPECT_TRUE(other->HasClient(Combo));
    EXPECT_EQ(Strings(Combo->Items()), (std::vector<String> { u"Jeden" }));
    LookUp->AddItem(u"Biały", u"W", 5, u"");
    EXPECT_EQ(Combo->Items().Count(), 1) << "the old lookup no longer tells it";
}

} // namespace

namespace {

TEST(LookUpControlsPublished, TheControlsPublishTheirListsButNotTheLookUp)
{
    struct TCase {
        const TPersistent* Control;
        std::vector<const char16_t*> Published, NotPublished;
    };
    TLookUpComboBox0 combo(nullptr);
    TLookUpListBox0 list(nullptr);
    // The combo publishes AddEditItem but not LookUp, Style or Items; the list publishes neither
    // LookUp nor AddEditItem, and neither control publishes DockSite.
    const TCase cases[] = {
        { &combo,
          { u"AddEditItem", u"DisplayStyle", u"Alignment", u"BorderStyle", u"BevelKind", u"PictureWidth",
            u"LookUpDropDown", u"Anchors", u"BiDiMode", u"Color", u"Constraints", u"Ctl3D", u"DropDownCount",
            u"Enabled", u"Font", u"ItemHeight", u"MaxLength", u"ParentBiDiMode", u"ParentColor", u"ParentFont",
            u"ParentShowHint", u"PopupMenu", u"ShowHint", u"TabOrder", u"TabStop", u"Text", u"Visible", u"OnChange",
            u"OnClick", u"OnDblClick", u"OnDrawItem", u"OnDropDown", u"OnEnter", u"OnExit", u"OnKeyDown",
            u"OnKeyPress", u"OnKeyUp", u"OnMeasureItem", u"ReadOnly", u"DragCursor", u"DragKind", u"DragMode",
            u"ImeMode", u"ImeName", u"ParentCtl3D", u"OnContextPopup", u"OnDragDrop", u"OnDragOver", u"OnEndDock",
            u"OnEndDrag", u"OnStartDock", u"OnStartDrag" },
          { u"LookUp", u"Style", u"Items", u"Align", u"DockSite" } },
        { &list,
          { u"DisplayStyle", u"Alignment", u"PictureWidth", u"Anchors", u"BevelEdges", u"Color", u"Columns",
            u"Constraints", u"Ctl3D", u"Font", u"ItemHeight", u"MultiSelect", u"ParentFont", u"PopupMenu",
            u"ShowHint", u"TabOrder", u"TabStop", u"Visible", u"OnClick", u"OnDblClick", u"OnDrawItem", u"OnEnter",
            u"OnExit", u"OnKeyDown", u"OnKeyPress", u"OnKeyUp", u"OnMeasureItem", u"OnMouseDown", u"OnMouseMove",
            u"OnMouseUp", u"Align", u"BorderStyle", u"DragCursor", u"DragKind", u"DragMode", u"ImeMode", u"ImeName",
            u"IntegralHeight", u"ParentCtl3D", u"TabWidth", u"OnContextPopup", u"OnDragDrop", u"OnDragOver",
            u"OnEndDock", u"OnEndDrag", u"OnStartDock", u"OnStartDrag" },
          { u"LookUp", u"Style", u"Items", u"AddEditItem", u"DockSite" } },
    };
    for (const TCase& c : cases) {
        // Names are converted to UTF-8 only for the failure message.
        for (const char16_t* name : c.Published) EXPECT_TRUE(IsPublishedProp(*c.Control, name)) << StringToUtf8(name);
        for (const char16_t* name : c.NotPublished) EXPECT_FALSE(IsPublishedProp(*c.Control, name)) << StringToUtf8(name);
    }
}

} // namespace

namespace {

TEST(LookUpControlsPublished, TheLookUpListPublishesAlignAfterAlignment)
{
    std::vector<String> names;
    // Collects the published names in the order GetPropertyList returns them.
    for (const TPropertyInfo* info : GetPropertyList(TLookUpList::ClassInfo())) names.push_back(info->Name);
    const auto alignment = std::find(names.begin(), names.end(), u"Alignment");
    ASSERT_NE(alignment, names.end());
    // Checked before the dereference, so an Alignment in last place fails the test instead of
    // reading past the end.
    ASSERT_NE(alignment + 1, names.end());
    EXPECT_EQ(*(alignment + 1), u"Align");
    EXPECT_EQ(std::find(names.begin(), names.end(), u"DragMode"), names.end()) << "the list publishes no drag settings";
}

} // namespace
