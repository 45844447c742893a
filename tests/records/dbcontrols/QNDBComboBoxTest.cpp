#include "records/dbcontrols/QNDBComboBox.h"

#include "platform/rtl/Utf.h"
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The floors of a building, as the Items of a combo and of a list box.
class QNDBComboBoxTest : public BoundControlsFixture {
protected:
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        Combo = Add<TQNDBComboBox>({ 10, 10, 150, 35 });
        Combo->SetStyle(csDropDownList);
        List = Add<TQNDBListBox>({ 160, 10, 290, 100 });
        for (const char16_t* floor : { u"Parter", u"Piętro", u"Strych" }) {
            Combo->Items().Add(floor);
            List->Items().Add(floor);
        }
    }

    // The combo or the list box, as the case names it.
    TWinControl& Control(bool combo) { return combo ? static_cast<TWinControl&>(*Combo) : *List; }
    Integer ItemIndex(bool combo) const { return combo ? Combo->GetItemIndex() : List->GetItemIndex(); }
    void Bind(bool combo, TCustomQNField* field)
    {
        if (combo)
            Combo->SetQNField(field);
        else
            List->SetQNField(field);
    }

    TQNDBComboBox* Combo { nullptr };
    TQNDBListBox* List { nullptr };
};

// The value mode decides what is shown and what the user's choice writes.
TEST_F(QNDBComboBoxTest, ValueModesShowAndStoreTextOrPosition)
{
    struct TCase {
        const char* Name;
        bool Combo;
        TValueMode Mode;
        const char16_t* Value;
        Integer ShownIndex;
        const char16_t* StoredAfterDown;
    };
    const TCase cases[] = {
        { "ComboByText", true, vmDefault, u"Piętro", 1, u"Strych" },
        { "ComboByPosition", true, vmItemIndex, u"0", 0, u"1" },
        { "ComboByIdIsAPosition", true, vmItemId, u"1", 1, u"2" },
        { "ListByPosition", false, vmItemIndex, u"1", 1, u"2" },
        { "ListByIdIsAPosition", false, vmItemId, u"0", 0, u"1" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        City->SetValueMode(c.Mode);
        City->SetText(c.Value);
        Bind(c.Combo, City);
        EXPECT_EQ(ItemIndex(c.Combo), c.ShownIndex);
        ShowAndFocus(Control(c.Combo));
        Press(VK_DOWN);
        EXPECT_EQ(City->GetText(), c.StoredAfterDown);
        Bind(c.Combo, nullptr);
    }
}

// A value that names no entry shows none, and tabbing through writes nothing.
TEST_F(QNDBComboBoxTest, AnOutOfRangeValueShowsNoChoiceAndTabbingKeepsIt)
{
    City->SetValueMode(vmItemIndex);
    for (const bool combo : { true, false }) {
        for (const char16_t* value : { u"5", u"-3", u"-2147483647" }) {
            SCOPED_TRACE(StringToUtf8(value));
            City->SetText(value);
            Bind(combo, City);
            EXPECT_EQ(ItemIndex(combo), -1);
            Changes[City] = 0;
            ShowAndFocus(Control(combo));
            Leave();
            EXPECT_EQ(City->GetText(), value);
            EXPECT_EQ(Changes[City], 0);
            Bind(combo, nullptr);
        }
    }
}

TEST_F(QNDBComboBoxTest, LeavingTheComboLeavesTheFieldsOwnHint)
{
    City->SetHint(u"Miasto zamieszkania");
    Combo->SetQNField(City);
    EXPECT_EQ(Combo->Hint, BoundControlHint(City));
    ShowAndFocus(*Combo);
    Leave();
    EXPECT_EQ(Combo->Hint, u"Miasto zamieszkania");
}

// What the combo shows of its field is not its own: a stored form leaves it out.
TEST_F(QNDBComboBoxTest, AStoredFormAfterLeavingKeepsNoneOfTheFieldsLook)
{
    City->SetHint(u"Miasto zamieszkania");
    City->SetBackGroundColor(clYellow);
    City->SetFontColor(clRed);
    Combo->SetQNField(City);
    ShowAndFocus(*Combo);
    Leave();
    ASSERT_EQ(Combo->GetColor(), clYellow);
    ASSERT_EQ(Combo->GetFont().GetColor(), City->FieldFontColor());
    const std::string text = StringToUtf8(WrittenResourceText(*Combo));
    for (const char* taken : { "zamieszkania", "clYellow", "Font.Color" })
        EXPECT_EQ(text.find(taken), std::string::npos) << taken << " in\n" << text;

    // A hint the program sets afterwards is the control's own again.
    Combo->Hint = u"Własna podpowiedź";
    EXPECT_NE(StringToUtf8(WrittenResourceText(*Combo)).find("Hint"), std::string::npos);
}

TEST_F(QNDBComboBoxTest, ARefreshFiresTheCombosChangeOnlyWhenTheShownValueMoves)
{
    City->SetValueMode(vmItemIndex);
    City->SetText(u"0");
    Combo->SetQNField(City);
    Integer changes = 0;
    Combo->OnChange = [&](TObject*) { ++changes; };
    Changes[City] = 0;
    City->RefreshControls(false, false, false);
    EXPECT_EQ(changes, 0);
    City->SetText(u"2");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Combo->GetItemIndex(), 2);
    EXPECT_EQ(Changes[City], 1);
}

} // namespace
