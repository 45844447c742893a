/*
 * Tests the check-box and radio item groups on a shown form. Items are made from the Items lines,
 * placed in columns as GroupItemRects computes, and mirrored when right to left. A line starting
 * "%-" gives a disabled item, and a '|' splits the caption from the hint. SetCheckedMask,
 * SetItemIndex and clicks change only enabled items, clicks and keys act only when CanModify
 * allows it, and OnClick fires once for each real change, even when that handler rewrites Items.
 * Streaming and a text form resource show that lines, columns and the index persist while the
 * buttons are built anew.
 */
#include "controls/checks/GroupBtn.h"

#include "tests/controls/checks/CheckBoxFixture.h"
#include "tests/platform/ui/PaintedPixels.h"

#include "controls/checks/GroupItems.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/Themes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Groups whose items may not change, as a bound group over a read-only field.
class TLockedCheckBoxGroup : public TCustomQNCheckBoxGroup {
public:
    explicit TLockedCheckBoxGroup(TComponent* owner) : TCustomQNCheckBoxGroup(owner) {}
    // Starts false, so a locked group refuses changes until a test sets this flag.
    bool Modifiable { false };
    bool CanModify() override { return Modifiable; }
};

class TLockedRadioGroup : public TCustomQNRadioGroup {
public:
    explicit TLockedRadioGroup(TComponent* owner) : TCustomQNRadioGroup(owner) {}
    bool Modifiable { false };
    bool CanModify() override { return Modifiable; }
};

class GroupBtnTest : public CheckBoxFixture {
protected:
    // Adds a group with a caption and one item for each line, the items being built as each line
    // is added.
    template <typename T>
    T* NewGroup(std::initializer_list<const char16_t*> lines, TRect bounds = Rect(10, 10, 220, 130))
    {
        auto* group = Add<T>(bounds);
        group->SetCaption(u"Opcje");
        for (const char16_t* line : lines) group->GetItems()->Add(line);
        return group;
    }
};

TEST_F(GroupBtnTest, ItemsFollowTheLinesInColumns)
{
    auto* group = NewGroup<TCustomQNCheckBoxGroup>({ u"Jeden", u"Dwa", u"Trzy", u"Cztery", u"Pięć" });
    // Columns are set after the items exist, so the layout is worked out again.
    group->SetColumns(2);
    ASSERT_EQ(group->ItemCount(), 5);
    TCanvas measure;
    measure.Font().Assign(&group->GetFont());
    // The expected places come from the same layout helper, fed the group's size and the line
    // height of its font.
    const auto places = GroupItemRects(5, 2, group->GetWidth(), group->GetHeight(), measure.TextHeight(u"0"));
    for (Integer i = 0; i < 5; ++i) {
        EXPECT_EQ(group->Item(i)->GetBoundsRect(), places[static_cast<std::size_t>(i)]) << i;
        EXPECT_TRUE(group->Item(i)->GetVisible());
    }
    EXPECT_EQ(group->Item(2)->GetLeft(), group->Item(0)->GetLeft()) << "items 0 to 2 fill the first column";
    EXPECT_GT(group->Item(3)->GetLeft(), group->Item(2)->GetLeft());

    // Deleting from the end drops the last item controls, so "Trzy" keeps index 2.
    group->GetItems()->Delete(4);
    group->GetItems()->Delete(3);
    EXPECT_EQ(group->ItemCount(), 3) << "surplus items go from the end";
    EXPECT_EQ(group->Item(2)->GetCaption(), u"Trzy");

    // Columns are held to the range 1 to 16: 0 gives 1, 40 gives 16, and 3 stays 3.
    for (const auto& [value, expected] : { std::pair { 0, 1 }, std::pair { 40, 16 }, std::pair { 3, 3 } }) {
        group->SetColumns(value);
        EXPECT_EQ(group->GetColumns(), expected) << value;
    }
}

// Right to left, each item takes the group's mode and stands at the mirror
// place of its column; both groups alike.
TEST_F(GroupBtnTest, RightToLeftItemsStandAtTheMirrorPlaceOfTheirColumn)
{
    const auto check = [](TCustomQNItemGroup& group) {
        group.SetColumns(2);
        TCanvas measure;
        measure.Font().Assign(&group.GetFont());
        const auto places = GroupItemRects(3, 2, group.GetWidth(), group.GetHeight(), measure.TextHeight(u"0"));
        for (Integer i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const TRect& place = places[static_cast<std::size_t>(i)];
            const TControl& item = *group.ItemControl(i);
            EXPECT_EQ(item.GetBiDiMode(), bdRightToLeft);
            // The mirrored left is ClientWidth - place.Left - place.Width. For example, with a
            // client width of 200 and a place at left 10 with width 90, the item stands at 100.
            EXPECT_EQ(item.GetLeft(), group.ClientWidth() - place.Left - place.Width());
            EXPECT_EQ(item.GetTop(), place.Top);
            EXPECT_EQ(item.GetWidth(), place.Width());
        }
        EXPECT_GT(group.ItemControl(0)->GetLeft(), group.ItemControl(2)->GetLeft()) << "the first column on the right";
    };
    auto* boxes = Add<TCustomQNCheckBoxGroup>(Rect(10, 10, 220, 130));
    boxes->SetBiDiMode(bdRightToLeft);
    for (const char16_t* line : { u"Jeden", u"Dwa", u"Trzy" }) boxes->GetItems()->Add(line);
    check(*boxes);
    auto* radios = Add<TCustomQNRadioGroup>(Rect(10, 140, 220, 260));
    radios->SetBiDiMode(bdRightToLeft);
    for (const char16_t* line : { u"Jeden", u"Dwa", u"Trzy" }) radios->GetItems()->Add(line);
    // The radio group is checked only after showing, so its buttons have windows and still take
    // the mode.
    FForm->Show();
    Application->ProcessMessages();
    check(*radios);
}

// Each mode on a shown radio group: only right-to-left alignment puts the circle
// at the right of its button with the caption before it, right-aligned. The
// group hands its mode to buttons whose windows exist already at the next
// layout (here a resize).
struct TBiDiCase {
    TBiDiMode Mode;
    const char* Name;
    bool Mirrored;
};

// Only bdRightToLeft is expected mirrored; the other two right-to-left modes keep the
// left-to-right look.
const TBiDiCase kBiDiCases[] = {
    { bdLeftToRight, "left to right", false },
    { bdRightToLeft, "right to left", true },
    { bdRightToLeftNoAlign, "right to left, no align", false },
    { bdRightToLeftReadingOnly, "right to left, reading only", false },
};

TEST_F(GroupBtnTest, RightToLeftRadioButtonsMirrorTheirCircleAndCaption)
{
    FForm->SetBounds(0, 0, 470, 330);
    auto* radios = NewGroup<TCustomQNRadioGroup>({ u"Mały", u"Średni" }, Rect(8, 8, 228, 128));
    radios->SetItemIndex(0);
    FForm->Show();
    Application->ProcessMessages();
    Integer width = radios->GetWidth();
    for (const TBiDiCase& c : kBiDiCases) {
        SCOPED_TRACE(c.Name);
        radios->SetBiDiMode(c.Mode);
        // The width grows by one in each case to force the relayout that hands the new mode to
        // buttons that already exist.
        radios->SetWidth(++width);
        Application->ProcessMessages();
        auto* button = radios->ItemControl(0);
        const TPaintedView view(*button);
        const Integer width = button->ClientWidth();
        // Strips 14 pixels wide at each end of the button, where the circle may be drawn.
        const TRect leftEnd = Rect(0, 0, 14, button->ClientHeight());
        const TRect rightEnd = Rect(width - 14, 0, width, button->ClientHeight());
        // The circle: its white inside and the checked dot.
        const TRect& circle = c.Mirrored ? rightEnd : leftEnd;
        const TRect& other = c.Mirrored ? leftEnd : rightEnd;
        EXPECT_GT(view.Count(circle, clWindow), 10);
        EXPECT_GT(view.Count(circle, clWindowText), 4) << "the dot of the checked button";
        // There are no window-colour pixels at the opposite end, so no second circle is drawn
        // there.
        EXPECT_EQ(view.Count(other, clWindow), 0);
        // The caption beside the circle: just left of it when mirrored, right of it else.
        const TRect nextToCircle = c.Mirrored ? Rect(width - 60, 0, width - 16, button->ClientHeight())
                                              : Rect(16, 0, 60, button->ClientHeight());
        const TRect farSide = c.Mirrored ? Rect(16, 0, 60, button->ClientHeight())
                                         : Rect(width - 60, 0, width - 16, button->ClientHeight());
        EXPECT_GT(view.CountUnlike(nextToCircle, clBtnFace), 10) << "the caption";
        EXPECT_EQ(view.CountUnlike(farSide, clBtnFace), 0);
        if (c.Mirrored) WriteScreen("radio-group-right-to-left.png");
    }
}

TEST_F(GroupBtnTest, TheMaskIsPushedToEnabledItemsOnly)
{
    // "%-" marks the third line as disabled, and '|' splits its caption from its hint.
    auto* group = NewGroup<TCustomQNCheckBoxGroup>({ u"A", u"B", u"%-Zero|explanation" });
    Integer clicks = 0;
    group->OnClick = [&clicks](TObject*) { ++clicks; };
    EXPECT_FALSE(group->Item(2)->GetEnabled());
    EXPECT_EQ(group->Item(2)->GetCaption(), u"Zero");
    EXPECT_EQ(group->Item(2)->Hint, u"explanation");

    // Bit 2 asks the disabled item to be checked; nothing changes, so no click fires.
    group->SetCheckedMask(0b100);
    EXPECT_FALSE(group->Item(2)->GetChecked()) << "a disabled item is never shown checked";
    EXPECT_EQ(clicks, 0);

    // With 0b110, item 2 is still ignored and item 1 becomes checked. One click fires, and
    // ItemIndex follows the item that changed.
    group->SetCheckedMask(0b110);
    EXPECT_TRUE(group->Item(1)->GetChecked());
    EXPECT_EQ(clicks, 1) << "item 1 changed, once";
    EXPECT_EQ(group->ItemIndex, 1);
}

// The click an item's new state fires may change the lines: the group then
// stands as the handler left it, with no error and no item of a line gone.
struct TItemsChangingClick {
    const char* Name;
    void (*Change)(TStrings& items);
    std::vector<String> Captions;
};

class GroupBtnItemsChangedByClickTest : public GroupBtnTest, public ::testing::WithParamInterface<TItemsChangingClick> {};

TEST_P(GroupBtnItemsChangedByClickTest, SetCheckedMaskEndsWithTheHandlersItems)
{
    auto* group = NewGroup<TCustomQNCheckBoxGroup>({ u"A", u"B", u"C" });
    bool changed = false;
    group->OnClick = [&](TObject*) {
        // std::exchange returns the old flag, so only the first click rewrites the lines and any
        // later click returns at once.
        if (std::exchange(changed, true)) return;
        GetParam().Change(*group->GetItems());
    };

    // Mask 0b011 changes two items, so the handler runs while the update is still in progress.
    EXPECT_NO_THROW(group->SetCheckedMask(0b011));

    EXPECT_TRUE(changed);
    ASSERT_EQ(group->ItemCount(), static_cast<Integer>(GetParam().Captions.size()));
    for (Integer i = 0; i < group->ItemCount(); ++i)
        EXPECT_EQ(group->Item(i)->GetCaption(), GetParam().Captions[static_cast<std::size_t>(i)]) << i;
    // Each variant expects 0b011 back, the emptied one included.
    EXPECT_EQ(group->GetCheckedMask(), 0b011);
}

INSTANTIATE_TEST_SUITE_P(Changes, GroupBtnItemsChangedByClickTest,
    ::testing::Values(TItemsChangingClick { "Emptied", [](TStrings& items) { items.Clear(); }, {} },
        TItemsChangingClick { "OneLineLess", [](TStrings& items) { items.Delete(2); }, { u"A", u"B" } },
        TItemsChangingClick { "OneLineMore", [](TStrings& items) { items.Add(u"D"); }, { u"A", u"B", u"C", u"D" } }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GroupBtnTest, AClickedItemSetsItsBitAndTheGroupClicks)
{
    auto* group = NewGroup<TCustomQNCheckBoxGroup>({ u"A", u"B", u"C" });
    Integer clicks = 0;
    group->OnClick = [&clicks](TObject*) { ++clicks; };
    FForm->Show();

    // Item 2 stands for bit 2, so its click gives 0b100.
    ClickAt(*group->Item(2), { 5, 5 });
    EXPECT_EQ(group->GetCheckedMask(), 0b100);
    EXPECT_EQ(group->ItemIndex, 2);
    EXPECT_EQ(clicks, 1);
    // These two further clicks turn item 2 off and then on again.
    ClickAt(*group->Item(2), { 5, 5 });
    ClickAt(*group->Item(2), { 5, 5 });
    EXPECT_EQ(group->GetCheckedMask(), 0b100) << "a double click toggles twice";
}

// CanModify False keeps every item as it is: a click, a double click and the
// space key's release change nothing.
TEST_F(GroupBtnTest, ItemsAskCanModifyBeforeTheyChange)
{
    auto* group = NewGroup<TLockedCheckBoxGroup>({ u"A", u"B" });
    // Setting the mask from code is not held back by CanModify, so item 1 starts checked.
    group->SetCheckedMask(0b10);
    Integer clicks = 0;
    group->OnClick = [&clicks](TObject*) { ++clicks; };
    FForm->Show();

    ClickAt(*group->Item(0), { 5, 5 });
    ClickAt(*group->Item(1), { 5, 5 });
    ClickAt(*group->Item(1), { 5, 5 });
    group->Item(0)->SetFocus();
    // The space key is pressed on the focused item, which is the third way of toggling it after a
    // click and a double click.
    InjectKeyDown(VK_SPACE);
    InjectKeyUp(VK_SPACE);
    Application->ProcessMessages();

    EXPECT_FALSE(group->Item(0)->GetChecked());
    EXPECT_TRUE(group->Item(1)->GetChecked());
    EXPECT_EQ(group->GetCheckedMask(), 0b10);
    EXPECT_EQ(clicks, 0);

    group->Modifiable = true;
    // Once changes are allowed, the same click sets item 0's bit.
    ClickAt(*group->Item(0), { 5, 5 });
    EXPECT_EQ(group->GetCheckedMask(), 0b11);
}

TEST_F(GroupBtnTest, EnablingTheGroupSetsEveryItemAlike)
{
    auto* group = NewGroup<TCustomQNCheckBoxGroup>({ u"A", u"%-B" });
    group->SetEnabled(false);
    EXPECT_FALSE(group->Item(0)->GetEnabled());
    // Adding a line rebuilds the items.
    group->GetItems()->Add(u"C");
    EXPECT_TRUE(group->Item(0)->GetEnabled()) << "a rebuild enables unmarked items, also in a disabled group";
    EXPECT_FALSE(group->Item(1)->GetEnabled());
    group->SetEnabled(true);
    for (Integer i = 0; i < 3; ++i) EXPECT_TRUE(group->Item(i)->GetEnabled()) << i;
}

TEST_F(GroupBtnTest, RadioItemIndexChecksOneButtonAndStaysInRange)
{
    auto* group = NewGroup<TCustomQNRadioGroup>({ u"A", u"B", u"C", u"%-D" });
    group->SetItemIndex(1);
    EXPECT_TRUE(group->Button(1)->GetChecked());
    // 9 is clamped to the last index, 3, even though that line is disabled, and button 1 loses its
    // check.
    group->SetItemIndex(9);
    EXPECT_EQ(group->GetItemIndex(), 3);
    EXPECT_FALSE(group->Button(1)->GetChecked());
    group->GetItems()->Add(u"E");
    EXPECT_FALSE(group->Button(3)->GetChecked()) << "a disabled button is unchecked by the rebuild";
    // Any negative value is clamped to -1, meaning none is chosen.
    group->SetItemIndex(-7);
    EXPECT_EQ(group->GetItemIndex(), -1);
    group->SetItemIndex(4);
    // Deleting the chosen line and the line before it moves the index to the last remaining line
    // and checks that line.
    group->GetItems()->Delete(4);
    group->GetItems()->Delete(3);
    EXPECT_EQ(group->GetItemIndex(), 2) << "moved to the last line";
    EXPECT_TRUE(group->Button(2)->GetChecked());
}

TEST_F(GroupBtnTest, ClickingARadioButtonChoosesItUnlessTheGroupForbids)
{
    auto* group = NewGroup<TLockedRadioGroup>({ u"A", u"B", u"C" });
    group->Modifiable = true;
    Integer clicks = 0;
    group->OnClick = [&clicks](TObject*) { ++clicks; };
    FForm->Show();

    ClickAt(*group->Button(2), { 5, 5 });
    EXPECT_EQ(group->GetItemIndex(), 2);
    EXPECT_TRUE(group->Button(2)->GetChecked());
    EXPECT_EQ(clicks, 1);

    group->Modifiable = false;
    // A forbidden click leaves the index, the check and the click count as they were.
    ClickAt(*group->Button(0), { 5, 5 });
    EXPECT_EQ(group->GetItemIndex(), 2);
    EXPECT_FALSE(group->Button(0)->GetChecked());
    EXPECT_EQ(clicks, 1);
}

TEST_F(GroupBtnTest, GroupsStreamTheirLinesAndColumnsButNotTheirButtons)
{
    // Started before streaming and finalised at the end, since the reader creates the group by its
    // class.
    InitializeGroupBtnUnit();
    auto* group = NewGroup<TCustomQNRadioGroup>({ u"Jeden|pierwszy", u"Dwa" });
    group->SetName(u"Choice");
    group->SetColumns(2);
    group->SetItemIndex(1);

    TForm* copy = StreamedCopyOfForm();

    auto* read = As<TCustomQNRadioGroup>(copy->FindComponent(u"Choice"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetColumns(), 2);
    ASSERT_EQ(read->ItemCount(), 2);
    EXPECT_EQ(read->Button(0)->Hint, u"pierwszy");
    EXPECT_EQ(read->GetItemIndex(), 1);
    EXPECT_TRUE(read->Button(1)->GetChecked());
    // Two controls for two lines: the buttons were not read back as children but built again.
    EXPECT_EQ(read->ControlCount(), 2) << "the buttons were made anew, not read";
    delete copy;
    FinalizeGroupBtnUnit();
}

// A check-box group and a radio group, plain and themed, for a person to look at.
TEST_F(GroupBtnTest, PngOfTheGroups)
{
    FForm->SetBounds(0, 0, 470, 330);
    auto* checks = NewGroup<TCustomQNCheckBoxGroup>(
        { u"Jeden", u"Dwa|drugi", u"%-Nieczynny", u"Cztery", u"Pięć" }, Rect(8, 8, 228, 128));
    checks->SetColumns(2);
    checks->SetCheckedMask(0b10011);
    auto* radios = NewGroup<TCustomQNRadioGroup>({ u"Mały", u"Średni", u"Duży", u"%-Olbrzymi" }, Rect(236, 8, 456, 128));
    radios->SetItemIndex(1);
    FForm->Show();
    Application->ProcessMessages();
    {
        // Groups made inside this scope are themed, while the groups made above are not.
        TThemedScope themed;
        auto* themedChecks = NewGroup<TCustomQNCheckBoxGroup>({ u"Jeden", u"Dwa", u"Trzy" }, Rect(8, 140, 228, 300));
        themedChecks->SetCheckedMask(0b101);
        auto* themedRadios = NewGroup<TCustomQNRadioGroup>({ u"Tak", u"Nie" }, Rect(236, 140, 456, 300));
        themedRadios->SetItemIndex(0);
        Application->ProcessMessages();
        EXPECT_EQ(checks->Item(0)->GetChecked(), true);
        WriteScreen("checkbox-groups.png");
    }
}

} // namespace

namespace {

TEST_F(GroupBtnTest, AnExceptionDuringAButtonsClickGoesToTheApplication)
{
    auto* group = NewGroup<TCustomQNRadioGroup>({ u"A", u"B" });
    // The click handler throws, to see where the exception goes.
    group->OnClick = [](TObject*) { throw Exception(u"Nie można"); };
    std::vector<String> errors;
    // Collects the message of each exception the application receives.
    Application->OnException = [&errors](TObject*, const Exception& error) { errors.push_back(error.Message()); };
    FForm->Show();

    ClickAt(*group->Button(1), { 5, 5 });
    EXPECT_EQ(errors, std::vector<String> { u"Nie można" });
    // The index changed before the handler threw, and the change is kept.
    EXPECT_EQ(group->GetItemIndex(), 1);
    // The handler is global and is cleared so that later tests are unaffected.
    Application->OnException = nullptr;
}

} // namespace

namespace {

// A form resource in the text form, as the designer stores one.
constexpr std::string_view kGroupsForm = R"(object Form: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  object Zgoda: TQNExtCheckBox
    Left = 8
    Top = 150
    Width = 120
    Height = 18
    Caption = 'Zgoda'
    Checked = True
    Style = 7
    GroupIndex = 1
  end
  object Rozmiar: TCustomQNRadioGroup
    Left = 8
    Top = 8
    Width = 200
    Height = 120
    Caption = 'Rozmiar'
    Columns = 2
    ItemIndex = 2
    Items.Strings = (
      'Ma'#322'y|najmniejszy'
      #346'redni'
      '%-Du'#380'y')
  end
end
)";

TEST_F(GroupBtnTest, ControlsLoadFromATextFormResource)
{
    // Both units are started before reading and finalised after, since the resource names classes
    // from each.
    InitializeQNCheckBoxUnit();
    InitializeGroupBtnUnit();
    auto* form = new TForm(Application);
    ReadFormText(*form, kGroupsForm);

    auto* box = As<TQNExtCheckBox>(form->FindComponent(u"Zgoda"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->GetChecked());
    EXPECT_EQ(box->GetStyle(), 7);
    EXPECT_EQ(box->GetGroupIndex(), 1);
    auto* group = As<TCustomQNRadioGroup>(form->FindComponent(u"Rozmiar"));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->ItemCount(), 3);
    EXPECT_EQ(group->Button(0)->GetCaption(), u"Mały");
    EXPECT_EQ(group->Button(0)->Hint, u"najmniejszy");
    EXPECT_FALSE(group->Button(2)->GetEnabled());
    EXPECT_EQ(group->GetItemIndex(), 2) << "stored while reading";
    EXPECT_FALSE(group->Button(2)->GetChecked()) << "a disabled button is not checked";
    // Columns = 2 from the resource is applied once loading ends, so the third button stands to
    // the right of the first.
    EXPECT_GT(group->Button(2)->GetLeft(), group->Button(0)->GetLeft()) << "two columns after loading";
    delete form;
    FinalizeGroupBtnUnit();
    FinalizeQNCheckBoxUnit();
}

} // namespace
