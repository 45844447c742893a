/*
 * Tests a radio group bound to the lookup field Colour, whose buttons are made from the field's
 * lookup items written as caption|hint. A parameterised subclass runs the value tests in both
 * value modes. In item-index mode the field stores the button's position, and in item-id mode it
 * stores the colour's id. ValueOf and ValueOfNone turn positions into values for the current mode.
 * Tests cover writing on click or on exit, values that name no button, enter and exit events,
 * binding rules, the field's look, and click handlers that remove buttons.
 */
#include "records/dbcontrols/QNDBRadioGroup.h"

#include "tests/records/dbcontrols/BoundControlsFixture.h"
#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A radio group on the colour field, with its buttons made from the field's
// three colours (ids 12, 3, 7); the field keeps its own value mode.
class QNDBRadioGroupTest : public BoundControlsFixture {
protected:
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        // Only the parameterised subclass has this base, so plain TEST_F tests keep the field's
        // own mode.
        if (const auto* modes = dynamic_cast<const ::testing::WithParamInterface<TValueMode>*>(this))
            Colour->SetValueMode(modes->GetParam());
        // Needed for the values below that name no item, such as 99, which the field must keep.
        Colour->AcceptNotLookUpValues = true;
        Group = Bound<TQNDBRadioGroup>(Colour, { 10, 10, 200, 120 });
        // Makes the group's buttons from the field's lookup items.
        Group->SetItemsFormLookUp(true);
        Group->OnClick = [this](TObject*) { ++Clicks; };
        FForm->Show();
        Application->ProcessMessages();
        // Cleared after showing, so the setup's writes are not counted.
        Changes.clear();
    }

    void ClickItem(Integer index)
    {
        TGroupButton& button = *Group->Button(index);
        // Clicks 6 pixels in from the button's left edge, halfway down.
        ClickAt(button, { 6, button.GetHeight() / 2 });
    }

    // The field's value for the button at Position.
    Integer ValueOf(Integer position) const
    {
        static constexpr Integer ids[] = { 12, 3, 7 };
        // For example, position 1 gives 1 in item-index mode and id 3 in item-id mode.
        return Colour->GetValueMode() == vmItemIndex ? position : ids[position];
    }
    // A value that names no button: beyond the buttons, or no colour's id.
    Integer ValueOfNone() const { return Colour->GetValueMode() == vmItemIndex ? 3 : 2; }

    TQNDBRadioGroup* Group { nullptr };
    Integer Clicks { 0 };
};

// Every value mode a lookup field takes.
class QNDBRadioGroupModesTest : public QNDBRadioGroupTest, public ::testing::WithParamInterface<TValueMode> {};

// Names the two instances ItemIndex and ItemId instead of by their numbers.
INSTANTIATE_TEST_SUITE_P(Modes, QNDBRadioGroupModesTest, ::testing::Values(vmItemIndex, vmItemId),
    [](const ::testing::TestParamInfo<TValueMode>& info) {
        return std::string(info.param == vmItemIndex ? "ItemIndex" : "ItemId");
    });

TEST_P(QNDBRadioGroupModesTest, TheLookUpItemsBecomeButtonsAndAClickWritesItsValue)
{
    ASSERT_EQ(Group->ItemCount(), 3);
    // Item 2's text splits at the bar into the button's caption and its hint.
    EXPECT_EQ(Group->GetItems()->Strings(2), u"Niebieski|morski");
    EXPECT_EQ(Group->Button(2)->GetCaption(), u"Niebieski");
    EXPECT_EQ(Group->Button(2)->Hint, u"morski");
    // The group's caption is the field's caption.
    EXPECT_EQ(Group->GetCaption(), u"Kolor");
    ClickItem(2);
    EXPECT_EQ(Colour->GetAsInteger(), ValueOf(2));
    EXPECT_EQ(Changes[Colour], 1);
    EXPECT_EQ(Clicks, 1);
    // Switching it off leaves the three buttons in place.
    Group->SetItemsFormLookUp(false);
    EXPECT_EQ(Group->ItemCount(), 3);
}

// A value that names no button checks none, as in the list controls; tabbing
// through used to write a changed value back.
TEST_P(QNDBRadioGroupModesTest, AValueWithoutAButtonChecksNoneAndTabbingThroughKeepsIt)
{
    // Positions 0 and 2 check their buttons. The values -1, ValueOfNone (3 in index mode, 2 in id
    // mode), 99 and NoIntValue check none.
    const struct {
        Integer value;
        Integer itemIndex;
    } cases[] = { { ValueOf(0), 0 }, { ValueOf(2), 2 }, { -1, -1 }, { ValueOfNone(), -1 }, { 99, -1 },
        { NoIntValue, -1 } };
    for (const auto& c : cases) {
        Colour->SetAsInteger(c.value);
        EXPECT_EQ(Group->GetItemIndex(), c.itemIndex) << c.value;
        // The count is taken before focusing, so tabbing in and out must add nothing.
        const Integer changes = Changes[Colour];
        Group->SetFocus();
        Application->ProcessMessages();
        Leave();
        EXPECT_EQ(Colour->GetAsInteger(), c.value);
        EXPECT_EQ(Changes[Colour], changes) << c.value;
    }
    // Setting values in code never fires the group's click.
    EXPECT_EQ(Clicks, 0);
}

TEST_P(QNDBRadioGroupModesTest, WithoutWriteOnClickTheChoiceIsWrittenOnExit)
{
    // The click only checks the button. The chosen value is written once, on Leave.
    Group->SetFieldDataOnClick = false;
    ClickItem(1);
    EXPECT_EQ(Changes[Colour], 0);
    Leave();
    EXPECT_EQ(Colour->GetAsInteger(), ValueOf(1));
    EXPECT_EQ(Changes[Colour], 1);
}

TEST_F(QNDBRadioGroupTest, EnteringAndLeavingFireTheFieldsControlEvents)
{
    Integer enters = 0;
    Integer exits = 0;
    Colour->OnControlEnter = [&](TQNField0*, TControl* control) { enters += control == Group; };
    Colour->OnControlExit = [&](TQNField0*, TControl* control) { exits += control == Group; };
    // Clicking focuses the group, which gives the single enter.
    ClickItem(0);
    Leave();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(QNDBRadioGroupTest, OnlyALookUpFieldBinds)
{
    Group->SetQNField(Flag);
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    // The rejected field shows one box, and the binding stays on Colour.
    EXPECT_EQ(Boxes.Boxes[0].Text, u"Not TCustomLookUpField or TQNFieldContainer field type");
    EXPECT_EQ(Group->GetQNField(), Colour);
    Group->SetQNField(nullptr);
    EXPECT_TRUE(Group->Hint.empty());
    // Unbinding clears the hint and shows no second box.
    EXPECT_EQ(Boxes.Boxes.size(), 1u);
}

TEST_F(QNDBRadioGroupTest, TheFieldsLookIsTheGroups)
{
    Colour->SetEnabled(false);
    EXPECT_FALSE(Group->GetEnabled());
    Colour->SetVisible(false);
    EXPECT_FALSE(Group->GetVisible());
}

} // namespace

namespace {

// A handler of the click takes buttons away, the clicked one among them: the
// group drops them at once and frees the clicked one once its click is done.
TEST_F(QNDBRadioGroupTest, AClickHandlerThatTakesItsButtonAwayLeavesTheGroupSound)
{
    // Each case takes buttons away from the field's OnChange or from the group's OnClick, removing
    // either all items or only item 2, the one clicked.
    struct TCase {
        const char* Name;
        bool FromTheField;
        bool All;
        Integer Left;
    };
    const TCase cases[] = {
        { "FieldClearsAll", true, true, 0 },
        { "FieldDeletesTheClicked", true, false, 2 },
        { "GroupClearsAll", false, true, 0 },
        { "GroupDeletesTheClicked", false, false, 2 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rebuilds the three buttons, because the previous case removed some.
        Group->SetItemsFormLookUp(false);
        Group->SetItemsFormLookUp(true);
        ASSERT_EQ(Group->ItemCount(), 3);
        // Starting at position 0 makes the click on 2 a change, so the field's OnChange fires.
        Colour->SetAsInteger(ValueOf(0));
        const auto takeAway = [this, &c] {
            if (c.All)
                Group->GetItems()->Clear();
            else
                Group->GetItems()->Delete(2);
        };
        Colour->OnChange = [&](TCustomQNField*) {
            if (c.FromTheField) takeAway();
        };
        Group->OnClick = [&](TObject*) {
            if (!c.FromTheField) takeAway();
        };
        ClickItem(2);
        // ItemCount drops during the click. ControlCount catches up only after the messages are
        // processed.
        EXPECT_EQ(Group->ItemCount(), c.Left);
        Application->ProcessMessages();
        EXPECT_EQ(Group->ControlCount(), c.Left) << "the clicked button is freed after its click";
        // Cleared so the next round's rebuild and setting of the value run no removal.
        Colour->OnChange = nullptr;
        Group->OnClick = nullptr;
    }
}

} // namespace
