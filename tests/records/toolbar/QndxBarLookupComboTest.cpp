/*
 * Tests TQndxBarLookupCombo on a toolbar. The fixture builds a three-item lookup with 16 × 16
 * colour glyphs and a 150-wide combo over it, plus an edit placed outside the open list to take
 * the focus. The tests cover the entries mirroring the lookup, joining and leaving the lookup's
 * clients, picture width and entry text by display style, and which entries are enabled. They also
 * cover how far the drop-down list grows, committing the edit's text on leaving, greying of
 * disabled entries and owner drawing, and they end by writing a screenshot.
 */
#include "tests/records/toolbar/ToolbarFixture.h"

#include "tests/records/LookUpControlsFixture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/ui/KeyState.h"
#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A bar with a lookup combo over a list of three colours: the first with an
// ampersand in its caption, the second without an id, the third disabled; each
// has a glyph of its colour.
class QndxBarLookupComboTest : public ToolbarFixture {
protected:
    void SetUp() override
    {
        ToolbarFixture::SetUp();
        FLookUp = new TLookUp(FForm);
        auto* images = new TImageList(FForm, 16, 16);
        const TItemRow rows[] = { { u"&Czerwony", u"R", 1 }, { u"Zielony", u"G", NoIntValue },
            { u"Niebieski", u"B", 3 } };
        for (Integer i = 0; i < 3; ++i) {
            TBitmap square(16, 16);
            square.Canvas().Brush().SetColor(kGlyphColors[i]);
            square.Canvas().FillRect({ 0, 0, 16, 16 });
            square.Canvas().SetPixel(0, 15, clWhite);
            images->Add(square);
            const TItemRow& row = rows[i];
            // Image index i ties each lookup item to the glyph filled with its colour.
            FLookUp->AddItem(row.Caption, row.IdStr, row.Id, u"")->SetImageIndex(i);
        }
        // Makes the third item the disabled one; the second already has no id (NoIntValue).
        FLookUp->GetItem(2)->SetEnabled(false);
        FLookUp->SetImages(images);
        FCombo = AddItem<TQndxBarLookupCombo>(u"Kolor");
        FCombo->SetWidth(150);
        FCombo->SetLookUp(FLookUp);
        // Where the open list does not cover it.
        FOther = Add<TEdit>(Rect(250, 60, 340, 81));
        ShowForm();
    }

    // The control that shows the combo on the bar; Box is its window, the one the tests click and
    // focus.
    TQndxBarLookupComboControl* Control() const { return ControlOf<TQndxBarLookupComboControl>(*FCombo); }
    TCustomComboBox& Box() const { return Control()->ComboBox(); }

    std::vector<String> EntryTexts() const
    {
        std::vector<String> texts;
        // Gathered through EntryText, so the texts follow the current display style rather than
        // the raw strings.
        for (Integer i = 0; i < FCombo->Items().Count(); ++i) texts.push_back(FCombo->EntryText(i));
        return texts;
    }

    struct TItemRow {
        String Caption;
        String IdStr;
        Integer Id;
    };

    TLookUp* FLookUp { nullptr };
    TQndxBarLookupCombo* FCombo { nullptr };
    TEdit* FOther { nullptr };
};

TEST_F(QndxBarLookupComboTest, TheEntriesAreTheLookupsCaptionsWithItsItemsAsObjects)
{
    ASSERT_EQ(FCombo->Items().Count(), 3);
    EXPECT_EQ(FCombo->Items().Strings(0), u"&Czerwony");
    for (Integer i = 0; i < 3; ++i) EXPECT_EQ(FCombo->Items().Objects(i), FLookUp->GetItem(i));
    EXPECT_TRUE(FLookUp->HasClient(FCombo));
    EXPECT_EQ(Box().Items().Count(), 3) << "the control's window shows them";
}

TEST_F(QndxBarLookupComboTest, TheEntriesFollowEveryChangeOfTheLookup)
{
    for (const TLookUpChangeCase& c : LookUpChangeCases()) {
        SCOPED_TRACE(c.Name);
        // Rebuilding the whole fixture for each case keeps one change from carrying into the next.
        TearDown();
        SetUp();
        c.Change(*FLookUp);
        EXPECT_EQ(EntryTexts(), c.Captions);
        for (Integer i = 0; i < FCombo->Items().Count(); ++i) EXPECT_EQ(FCombo->Items().Objects(i), FLookUp->GetItem(i));
    }
}

TEST_F(QndxBarLookupComboTest, TheLookupIsJoinedOnceLeftWhenReplacedAndForgottenWhenFreed)
{
    // The added marker survives, leaving 3 + 1 = 4 entries, which proves that setting the same
    // lookup again rebuilds nothing.
    FCombo->Items().Add(u"marker");
    FCombo->SetLookUp(FLookUp);
    EXPECT_EQ(FCombo->Items().Count(), 4) << "the same lookup again rebuilds nothing";
    EXPECT_EQ(FLookUp->ClientCount(), 1);

    auto* other = new TLookUp(FForm);
    other->AddItem(u"Biały", u"W", 9, u"");
    FCombo->SetLookUp(other);
    EXPECT_FALSE(FLookUp->HasClient(FCombo));
    EXPECT_EQ(EntryTexts(), (std::vector<String> { u"Biały" }));

    // Freeing the current lookup clears the combo's lookup and both its entry list and its
    // window's list.
    delete other;
    EXPECT_EQ(FCombo->GetLookUp(), nullptr);
    EXPECT_EQ(FCombo->Items().Count(), 0) << "no entry keeps an item of the freed list";
    EXPECT_EQ(Box().Items().Count(), 0);

    FCombo->SetLookUp(FLookUp);
    delete FCombo;
    EXPECT_EQ(FLookUp->ClientCount(), 0) << "a freed combo leaves the lookup's clients";
}

TEST_F(QndxBarLookupComboTest, PictureWidthIsTheStoredOneOrTheStylesColumn)
{
    struct TCase {
        TDisplayStyle Style;
        Integer Stored;
        bool Designing;
        Integer Width;
    };
    // From the table, glyph styles take the 16-pixel image width when the stored value is 0 or
    // negative (−3 acts like 0), and picture styles take 30. Text-only styles give 0, designing
    // gives 0, and any positive stored value is kept, such as 18 or 1.
    const TCase cases[] = {
        { dsIdGlyph, 0, false, 16 }, { dsCaptionGlyph, -3, false, 16 }, { dsCaptionPicture, 0, false, 30 },
        { dsIdPicture, 0, false, 30 }, { dsIdStr, 0, false, 0 }, { dsCaption, 0, false, 0 },
        { dsIdGlyph, 0, true, 0 }, { dsIdStr, 18, false, 18 }, { dsGlyph, 1, false, 1 },
    };
    for (const TCase& c : cases) {
        FCombo->SetDisplayStyle(c.Style);
        FCombo->SetPictureWidth(c.Stored);
        FCombo->SetDesigning(c.Designing);
        EXPECT_EQ(FCombo->GetPictureWidth(), c.Width)
            << "style " << c.Style << ", stored " << c.Stored << (c.Designing ? ", designing" : "");
    }
}

TEST_F(QndxBarLookupComboTest, AnEntryShowsTheTextOfItsStyle)
{
    struct TCase {
        TDisplayStyle Style;
        Integer Index;
        String Text;
    };
    // Caption styles drop the ampersand, so "&Czerwony" shows as "Czerwony". The id-picture style
    // of the item without an id gives "", as does any index outside 0..2, such as 3 or −1.
    const TCase cases[] = {
        { dsCaption, 0, u"Czerwony" }, { dsGlyph, 0, u"Czerwony" }, { dsCaptionPicture, 1, u"Zielony" },
        { dsIdStr, 2, u"B" }, { dsIdStrGlyph, 0, u"R" }, { dsIdStrPicture, 1, u"G" },
        { dsId, 0, u"1" }, { dsIdGlyph, 2, u"3" }, { dsIdPicture, 1, u"" },
        { dsCaption, 3, u"" }, { dsIdStr, -1, u"" }, { dsId, 3, u"" },
    };
    for (const TCase& c : cases) {
        FCombo->SetDisplayStyle(c.Style);
        EXPECT_EQ(FCombo->EntryText(c.Index), c.Text) << "style " << c.Style << ", entry " << c.Index;
    }
    EXPECT_EQ(FCombo->EntryGlyph(0), FLookUp->GetItem(0)->GetGlyph());
    EXPECT_NE(FCombo->EntryGlyph(0), nullptr);
    // An index past the lookup's count has no glyph.
    EXPECT_EQ(FCombo->EntryGlyph(3), nullptr);

    FCombo->SetLookUp(nullptr);
    EXPECT_EQ(FCombo->EntryText(0), u"");
    EXPECT_TRUE(FCombo->EntryEnabled(0)) << "without a lookup every entry is enabled";
}

TEST_F(QndxBarLookupComboTest, AnEntryIsEnabledWhileTheComboAndItsItemAre)
{
    EXPECT_TRUE(FCombo->EntryEnabled(0));
    EXPECT_FALSE(FCombo->EntryEnabled(2));
    // An index past the count is treated as enabled. Disabling the combo disables even an enabled
    // item's entry.
    EXPECT_TRUE(FCombo->EntryEnabled(3)) << "past the lookup's count";
    FCombo->SetEnabled(false);
    EXPECT_FALSE(FCombo->EntryEnabled(0));
}

TEST_F(QndxBarLookupComboTest, WithAGlyphColumnTheListGrowsToTheWidestEntryAndTheColumn)
{
    struct TCase {
        const char* Name;
        TDisplayStyle Style;
        Integer DropDownWidth;
        bool Grows;
    };
    const TCase cases[] = {
        { "text alone: left to the platform", dsCaption, 0, false },
        { "glyphs: the widest text + 16 + 8", dsCaptionGlyph, 0, true },
        { "glyphs, a list already wider", dsCaptionGlyph, 400, false },
    };
    TCanvas measure;
    measure.Font().Assign(&Box().GetFont());
    // The expected list width is the widest caption, measured in the box's font, plus 16 for the
    // glyph and 8 more.
    Integer widest = 0;
    for (const char16_t* text : { u"Czerwony", u"Zielony", u"Niebieski" })
        widest = std::max(widest, measure.TextWidth(text) + 16 + 8);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FCombo->SetDisplayStyle(c.Style);
        FCombo->DropDownWidth = c.DropDownWidth;
        AdvanceClock(1000);
        // A click 5 pixels in from the right edge opens the list; the ASSERT confirms it opened
        // before the width is checked.
        ClickAt(Box(), { Box().ClientWidth() - 5, 5 });
        ASSERT_TRUE(Box().GetDroppedDown());
        // The width grows only with a glyph column, and only when the stored width is smaller;
        // text alone and an already wider 400 stay as set.
        EXPECT_EQ(FCombo->DropDownWidth, c.Grows ? widest : c.DropDownWidth);
        Box().SetDroppedDown(false);
    }
}

TEST_F(QndxBarLookupComboTest, LeavingTheEditTakesItsTextUnlessEscapeIsHeld)
{
    Box().SetFocus();
    Box().SetText(u"Fioletowy");
    // With Escape held as the focus leaves, the typed text is discarded and the link gets no
    // click; without it, the text is taken and one click is counted.
    SetKeyDown(VK_ESCAPE, true);
    FOther->SetFocus();
    SetKeyDown(VK_ESCAPE, false);
    EXPECT_EQ(FCombo->GetText(), u"");
    EXPECT_EQ(FCombo->Links(0)->ClickCount(), 0);

    Box().SetFocus();
    Box().SetText(u"Fioletowy");
    FOther->SetFocus();
    EXPECT_EQ(FCombo->GetText(), u"Fioletowy");
    EXPECT_EQ(FCombo->Links(0)->ClickCount(), 1);
}

TEST_F(QndxBarLookupComboTest, ADisabledEntryIsGrayedUnlessTheComboIsReadOnly)
{
    // The grey text pixels of the third entry's row in the open list.
    const auto grayInThirdRow = [this] {
        AdvanceClock(1000);
        ClickAt(Box(), { Box().ClientWidth() - 5, 5 });
        EXPECT_TRUE(Box().GetDroppedDown());
        TComboDropDown* list = nullptr;
        // Finds the drop-down list among the box's components; the loop stops at the first one.
        for (Integer i = 0; i < Box().ComponentCount() && !list; ++i) list = As<TComboDropDown>(Box().Components(i));
        const std::unique_ptr<TSurface> screen = ComposeScreen();
        TCanvas canvas(screen.get());
        const TPoint origin = list->ClientToScreen({ 0, 2 * FCombo->GetItemHeight() });
        Integer gray = 0;
        for (Integer y = origin.Y; y < origin.Y + FCombo->GetItemHeight(); ++y)
            for (Integer x = origin.X + 20; x < origin.X + list->ClientWidth(); ++x)
                gray += canvas.GetPixel(x, y) == GetSysColor(COLOR_GRAYTEXT);
        Box().SetDroppedDown(false);
        return gray;
    };
    // The disabled third entry draws grey text normally but none at all once the combo is
    // read-only.
    EXPECT_GT(grayInThirdRow(), 5);
    FCombo->SetReadOnly(true);
    EXPECT_EQ(grayInThirdRow(), 0);
}

TEST_F(QndxBarLookupComboTest, AnOwnDrawHandlerDrawsTheEntriesOnTheFilledRectangle)
{
    std::vector<Integer> drawn;
    // The handler records every index it is asked to draw, and the test requires index 2, the
    // disabled entry, among them.
    FCombo->OnDrawItem = [&](TdxBarCustomCombo* sender, Integer index, TRect, TOwnerDrawState) {
        EXPECT_EQ(sender, FCombo);
        drawn.push_back(index);
    };
    AdvanceClock(1000);
    ClickAt(Box(), { Box().ClientWidth() - 5, 5 });
    ASSERT_TRUE(Box().GetDroppedDown());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), 2), drawn.end());
}

} // namespace

namespace {

TEST_F(QndxBarLookupComboTest, AToolbarWithBothPullDownButtonsAndTheOpenComboLooksRight)
{
    // Builds a toolbar with an enabled and a disabled pull-down button, a second-style button in
    // drop-down style and the open glyph combo, then writes it to a PNG file. Only the file's
    // existence is checked.
    auto* insert = AddItem<TdxPullDownBarButton>(u"Wstaw");
    auto* remove = AddItem<TdxPullDownBarButton>(u"Usuń");
    remove->SetEnabled(false);
    auto* view = AddItem<TdxPullDown2BarButton>(u"Widok");
    view->SetButtonStyle(bsDropDown);
    FCombo->SetDisplayStyle(dsCaptionGlyph);
    FCombo->SetItemIndex(1);
    ASSERT_GT(RectOf(*insert).Width(), 0);
    FForm->Repaint();
    Application->ProcessMessages();
    AdvanceClock(1000);
    ClickAt(Box(), { Box().ClientWidth() - 5, 5 });
    ASSERT_TRUE(Box().GetDroppedDown());
    EXPECT_TRUE(std::filesystem::exists(WriteFormPng("toolbar-pull-down-buttons-lookup-combo.png")));
}

} // namespace
