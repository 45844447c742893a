/*
 * Tests the lookup combo and the lookup list box side by side against the Colour field and its
 * lookup Colours. SetUp adds both controls unbound. The helpers Control, ItemIndex and Bind pick
 * one of the two by a flag, so that each case can run against either. Cases bind a control, check
 * the shown choice, press keys and then read what the field stored.
 */
#include "records/dbcontrols/QNDBLookUpComboBox.h"

#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

namespace {

// The colours Czerwony (id 12), Zielony (3) and Niebieski (7) in a lookup combo
// and a lookup list box.
class QNDBLookUpComboBoxTest : public BoundControlsFixture {
protected:
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        Combo = Add<TQNDBLookUpComboBox>({ 10, 10, 150, 35 });
        // With this off, F4 opens the combo's own list; one test turns it on to get the field's
        // pull-down.
        Combo->LookUpDropDown = false;
        List = Add<TQNDBLookUpListBox>({ 160, 10, 290, 100 });
    }

    TWinControl& Control(bool combo) { return combo ? static_cast<TWinControl&>(*Combo) : *List; }
    Integer ItemIndex(bool combo) const { return combo ? Combo->GetItemIndex() : List->GetItemIndex(); }
    void Bind(bool combo, TCustomQNField* field)
    {
        if (combo)
            Combo->SetQNField(field);
        else
            List->SetQNField(field);
    }

    TQNDBLookUpComboBox* Combo { nullptr };
    TQNDBLookUpListBox* List { nullptr };
};

TEST_F(QNDBLookUpComboBoxTest, ValueModesShowAndStoreTextPositionOrId)
{
    struct TCase {
        const char* Name;
        bool Combo;
        TValueMode Mode;
        Integer Value;
        Integer ShownIndex;
        Integer StoredAfterUp;
    };
    // Up from the shown entry picks the one before it.
    const TCase cases[] = {
        { "ComboById", true, vmItemId, 7, 2, 3 },
        { "ComboByPosition", true, vmItemIndex, 1, 1, 0 },
        { "ListById", false, vmItemId, 3, 1, 12 },
        { "ListByPosition", false, vmItemIndex, 2, 2, 1 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Colour->SetValueMode(c.Mode);
        Colour->SetAsInteger(c.Value);
        Bind(c.Combo, Colour);
        EXPECT_EQ(ItemIndex(c.Combo), c.ShownIndex);
        ShowAndFocus(Control(c.Combo));
        Press(VK_UP);
        EXPECT_EQ(Colour->GetAsInteger(), c.StoredAfterUp);
        // Unbinding resets the control before the next case binds it again.
        Bind(c.Combo, nullptr);
    }
}

TEST_F(QNDBLookUpComboBoxTest, AnIdTheLookUpDoesNotKnowShowsNoChoice)
{
    for (const bool combo : { true, false }) {
        SCOPED_TRACE(combo);
        Colour->SetValueMode(vmItemId);
        Colour->SetAsInteger(99);
        Bind(combo, Colour);
        // Id 99 matches no item, and leaving afterwards writes nothing.
        EXPECT_EQ(ItemIndex(combo), -1);
        Changes[Colour] = 0;
        ShowAndFocus(Control(combo));
        Leave();
        EXPECT_EQ(Changes[Colour], 0);
        Bind(combo, nullptr);
    }
}

TEST_F(QNDBLookUpComboBoxTest, TheEditEntryComesLastAndPickingItWritesNothing)
{
    Colours->SetAddEditItem(true);
    Colour->SetAsInteger(7);
    Combo->SetQNField(Colour);
    // The edit entry comes after the three colours.
    ASSERT_EQ(Combo->Items().Count(), 4);
    EXPECT_EQ(Combo->Items().Strings(3), u"Edytuj");
    Integer edits = 0;
    Colours->OnEditItems = [&](TObject*, const TSetTextEvent&) { ++edits; };
    Changes[Colour] = 0;
    ShowAndFocus(*Combo);
    // Id 7 sits at index 2, so Down lands on the edit entry. This runs OnEditItems once and leaves
    // the field at 7.
    Press(VK_DOWN);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(Changes[Colour], 0);
    EXPECT_EQ(Colour->GetAsInteger(), 7);
}

TEST_F(QNDBLookUpComboBoxTest, TheFieldsPullDownOpensInPlaceOfTheList)
{
    Integer pullDowns = 0;
    Colour->OnPullDown = [&](TObject*, const TSetTextEvent&, const String&, Integer, Integer, Integer, Integer) {
        ++pullDowns;
    };
    Combo->LookUpDropDown = true;
    Combo->SetQNField(Colour);
    ShowAndFocus(*Combo);
    Press(VK_F4);
    EXPECT_EQ(pullDowns, 1);
    // The field's pull-down ran instead of the combo's own list.
    EXPECT_FALSE(Combo->GetDroppedDown());
}

TEST_F(QNDBLookUpComboBoxTest, TheOpenComboShowsTheLookUpsItems)
{
    Colour->SetAsInteger(3);
    Combo->SetQNField(Colour);
    EXPECT_TRUE(Combo->GetVisible());
    EXPECT_EQ(Combo->GetText(), u"Zielony");
    ShowAndFocus(*Combo);
    Press(VK_F4);
    EXPECT_TRUE(Combo->GetDroppedDown());
    EXPECT_TRUE(WriteScreenForViewing("QNDBLookUpComboBox-open.png"));
    // Escape closes the list opened by F4.
    Press(VK_ESCAPE);
}

} // namespace
