/*
 * Tests the bound combo and list boxes in two fixtures. QNDBComboBoxTest fills a combo and a list
 * box with three floors in SetUp and checks value modes, out-of-range values, write-back on exit,
 * hints, stored form text and change events. BoundChoiceModesTest builds one control of a kind per
 * case over three colours, binds it, lets the user choose the third entry and checks what the
 * field receives under each value mode and each write-back option.
 */
#include "records/dbcontrols/QNDBComboBox.h"

#include "controls/tabs/Tabs.h"
#include "platform/stdctrls/ComboDropDown.h"
#include "platform/rtl/Utf.h"
#include "tests/platform/classes/ReadResourceText.h"
#include "tests/records/dbcontrols/BoundControlsFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The floors of a building, as the Items of a combo and of a list box.
class QNDBComboBoxTest : public BoundControlsFixture {
protected:
    // The combo gets csDropDownList, which has no edit part, so Down moves its choice.
    void SetUp() override
    {
        BoundControlsFixture::SetUp();
        Combo = Add<TQNDBComboBox>({ 10, 10, 150, 35 });
        Combo->SetStyle(csDropDownList);
        List = Add<TQNDBListBox>({ 160, 10, 290, 100 });
        // Both controls hold the same three entries, so positions mean the same in each.
        for (const char16_t* floor : { u"Parter", u"Piętro", u"Strych" }) {
            Combo->Items().Add(floor);
            List->Items().Add(floor);
        }
    }

    // The combo or the list box, as the case names it.
    TWinControl& Control(bool combo) { return combo ? static_cast<TWinControl&>(*Combo) : *List; }
    Integer ItemIndex(bool combo) const { return combo ? Combo->GetItemIndex() : List->GetItemIndex(); }
    // Unbinding with null between cases returns the control to a state the next case can bind
    // afresh.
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
    // In vmItemId mode a plain list treats the value as a position: u"1" shows entry 1, and Down
    // then writes u"2".
    const TCase cases[] = {
        { "ComboByText", true, vmDefault, u"Piętro", 1, u"Strych" },
        { "ComboByPosition", true, vmItemIndex, u"0", 0, u"1" },
        { "ComboByIdIsAPosition", true, vmItemId, u"1", 1, u"2" },
        { "ListByPosition", false, vmItemIndex, u"1", 1, u"2" },
        { "ListByIdIsAPosition", false, vmItemId, u"0", 0, u"1" },
    };
    // Each case sets mode and value before binding, so the control shows the value from the moment
    // it is bound.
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
        // Past the last entry, negative, and near the Integer minimum; each must show index -1.
        for (const char16_t* value : { u"5", u"-3", u"-2147483647" }) {
            SCOPED_TRACE(StringToUtf8(value));
            City->SetText(value);
            Bind(combo, City);
            EXPECT_EQ(ItemIndex(combo), -1);
            // Zeroed so only changes caused by focusing and leaving are counted.
            Changes[City] = 0;
            ShowAndFocus(Control(combo));
            Leave();
            EXPECT_EQ(City->GetText(), value);
            EXPECT_EQ(Changes[City], 0);
            Bind(combo, nullptr);
        }
    }
}

// Leaving the list box in an index mode chooses the entry its Text names, as the
// combo does; vmDefault and a Text of no entry keep the choice.
TEST_F(QNDBComboBoxTest, LeavingTheListBoxChoosesTheEntryItsTextNames)
{
    struct TCase {
        const char* Name;
        TValueMode Mode;
        bool OnExit;
        const char16_t* Text;
        Integer ChosenAfterExit;
        const char16_t* StoredAfterExit;
    };
    // Without the exit option the text still moves the choice to 2, but the field keeps u"0".
    // Piwnica names no entry, so the choice stays 0. In vmDefault the field keeps u"Parter".
    const TCase cases[] = {
        { "ByPosition", vmItemIndex, true, u"Strych", 2, u"2" },
        { "ByIdIsAPosition", vmItemId, true, u"Strych", 2, u"2" },
        { "WithoutTheExitOption", vmItemIndex, false, u"Strych", 2, u"0" },
        { "TextOfNoEntry", vmItemIndex, true, u"Piwnica", 0, u"0" },
        { "ByText", vmDefault, true, u"Strych", 0, u"Parter" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        City->SetValueMode(c.Mode);
        City->SetText(c.Mode == vmDefault ? u"Parter" : u"0");
        List->SetFieldDataOnExit = c.OnExit;
        List->SetQNField(City);
        // The starting choice is fixed at 0 before the text is set, so ChosenAfterExit shows what
        // leaving did.
        List->SetItemIndex(0);
        List->SetText(c.Text);
        ShowAndFocus(*List);
        Leave();
        EXPECT_EQ(List->GetItemIndex(), c.ChosenAfterExit);
        EXPECT_EQ(City->GetText(), c.StoredAfterExit);
        List->SetQNField(nullptr);
    }
}

TEST_F(QNDBComboBoxTest, LeavingTheComboLeavesTheFieldsOwnHint)
{
    City->SetHint(u"Miasto zamieszkania");
    Combo->SetQNField(City);
    // While bound, the combo's Hint is BoundControlHint(City) rather than the field's text; after
    // leaving, it holds the field's own hint.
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
    // The combo must really have taken the field's look before the stored text is searched,
    // otherwise the absence checks would prove nothing.
    ASSERT_EQ(Combo->GetColor(), clYellow);
    ASSERT_EQ(Combo->GetFont().GetColor(), City->FieldFontColor());
    // None of the field's hint, background colour or font colour may appear in the serialized
    // combo.
    const std::string text = StringToUtf8(WrittenResourceText(*Combo));
    for (const char* taken : { "zamieszkania", "clYellow", "Font.Color" })
        EXPECT_EQ(text.find(taken), std::string::npos) << taken << " in\n" << text;

    // A hint the program sets afterwards is the control's own again.
    Combo->Hint = u"Własna podpowiedź";
    // A hint assigned by the program is written out again.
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
    // A refresh with the value unchanged must not fire OnChange.
    City->RefreshControls(false, false, false);
    EXPECT_EQ(changes, 0);
    // Moving from u"0" to u"2" shifts the shown index from 0 to 2, firing the combo's OnChange
    // once and the field's change once.
    City->SetText(u"2");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Combo->GetItemIndex(), 2);
    EXPECT_EQ(Changes[City], 1);
}

} // namespace

namespace {

// Every bound list-like control over the colours Czerwony (id 12), Zielony (3)
// and Niebieski (7): the plain ones list the captions in their own Items.
class BoundChoiceModesTest : public BoundControlsFixture {
protected:
    // Used by Make, Bind, Shown and ChooseTheThird; each switch casts the control to the class
    // Make created for the kind.
    enum class TKind { Combo, List, LookUpCombo, LookUpList, RadioGroup, TabStrip };

    static const char* KindName(TKind kind)
    {
        switch (kind) {
        case TKind::Combo: return "combo";
        case TKind::List: return "list";
        case TKind::LookUpCombo: return "lookup combo";
        case TKind::LookUpList: return "lookup list";
        case TKind::RadioGroup: return "radio group";
        case TKind::TabStrip: return "tab strip";
        }
        // Reached only by a value outside the enumeration.
        return "";
    }

    // A control of Kind, not yet bound.
    TWinControl* Make(TKind kind)
    {
        const TRect box { 10, 10, 200, 110 };
        switch (kind) {
        case TKind::Combo: {
            auto* combo = Add<TQNDBComboBox>({ 10, 10, 150, 35 });
            combo->SetStyle(csDropDownList);
            AddCaptions(combo->Items());
            return combo;
        }
        case TKind::List: {
            auto* list = Add<TQNDBListBox>(box);
            AddCaptions(list->Items());
            return list;
        }
        case TKind::LookUpCombo: {
            auto* combo = Add<TQNDBLookUpComboBox>({ 10, 10, 150, 35 });
            combo->LookUpDropDown = false;
            return combo;
        }
        case TKind::LookUpList: return Add<TQNDBLookUpListBox>(box);
        case TKind::RadioGroup: {
            auto* group = Add<TQNDBRadioGroup>(box);
            group->SetItemsFormLookUp(true);
            return group;
        }
        case TKind::TabStrip: {
            auto* strip = Add<TQNDBTabSetExt>({ 10, 60, 300, 85 });
            strip->SetTabsFromFieldLookUp(true);
            return strip;
        }
        }
        return nullptr;
    }

    // The same order as the lookup, so positions 0, 1 and 2 are Czerwony, Zielony and Niebieski in
    // every kind.
    static void AddCaptions(TStrings& items)
    {
        for (const char16_t* caption : { u"Czerwony", u"Zielony", u"Niebieski" }) items.Add(caption);
    }

    // The kind must match the control Make produced for it, since the casts are unchecked.
    static void Bind(TKind kind, TWinControl& control, TCustomQNField* field)
    {
        switch (kind) {
        case TKind::Combo: static_cast<TQNDBComboBox&>(control).SetQNField(field); break;
        case TKind::List: static_cast<TQNDBListBox&>(control).SetQNField(field); break;
        case TKind::LookUpCombo: static_cast<TQNDBLookUpComboBox&>(control).SetQNField(field); break;
        case TKind::LookUpList: static_cast<TQNDBLookUpListBox&>(control).SetQNField(field); break;
        case TKind::RadioGroup: static_cast<TQNDBRadioGroup&>(control).SetQNField(field); break;
        case TKind::TabStrip: static_cast<TQNDBTabSetExt&>(control).SetQNField(field); break;
        }
    }

    static Integer Shown(TKind kind, TWinControl& control)
    {
        switch (kind) {
        case TKind::Combo:
        case TKind::LookUpCombo: return static_cast<TCustomComboBox&>(control).GetItemIndex();
        case TKind::List:
        case TKind::LookUpList: return static_cast<TCustomListBox&>(control).GetItemIndex();
        case TKind::RadioGroup: return static_cast<TQNDBRadioGroup&>(control).GetItemIndex();
        case TKind::TabStrip: return static_cast<TQNDBTabSetExt&>(control).GetTabIndex();
        }
        // -2 stands apart from -1, which a control reports when it shows no entry.
        return -2;
    }

    // The user chooses the third entry, Niebieski: a key for the lists, a click
    // for the buttons and tabs; then leaves the control.
    void ChooseTheThird(TKind kind, TWinControl& control)
    {
        switch (kind) {
        case TKind::Combo:
        case TKind::LookUpCombo:
        case TKind::List:
        case TKind::LookUpList:
            ShowAndFocus(control);
            Press(VK_DOWN);
            break;
        case TKind::RadioGroup: {
            ShowAndFocus(control);
            TGroupButton& button = *static_cast<TQNDBRadioGroup&>(control).Button(2);
            ClickAt(button, { 6, button.GetHeight() / 2 });
            break;
        }
        case TKind::TabStrip: {
            ShowAndFocus(*FOther);
            TRect r;
            static_cast<TQNDBTabSetExt&>(control).GetTabRect(2, r);
            ClickAt(control, { (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 });
            break;
        }
        }
        Leave();
    }
};

// Each control × each ValueMode × each field kind it takes: what a value shows
// and what the user's choice writes. The lookup field's vmItemId value is an
// id (Zielony is 3); its position is 1.
TEST_F(BoundChoiceModesTest, EachControlShowsAndWritesByTheFieldsValueMode)
{
    struct TCase {
        TKind Kind;
        bool LookUpField;
        TValueMode Mode;
        const char16_t* Value;  // Zielony's value in this mode
        Integer ShownIndex;
        const char16_t* Written; // Niebieski's
    };
    // Zielony's id is 3 and Niebieski's 7, so vmItemId lookup rows show index 1 for u"3" and write
    // 7. The list in vmDefault shows -1 for u"Zielony", and Down then writes the first entry,
    // Czerwony.
    const TCase cases[] = {
        { TKind::Combo, false, vmDefault, u"Zielony", 1, u"Niebieski" },
        { TKind::Combo, false, vmItemIndex, u"1", 1, u"2" },
        { TKind::Combo, false, vmItemId, u"1", 1, u"2" },
        { TKind::Combo, true, vmItemIndex, u"1", 1, u"2" },
        { TKind::List, false, vmDefault, u"Zielony", -1, u"Czerwony" },
        { TKind::List, false, vmItemIndex, u"1", 1, u"2" },
        { TKind::List, false, vmItemId, u"1", 1, u"2" },
        { TKind::List, true, vmItemIndex, u"1", 1, u"2" },
        { TKind::LookUpCombo, true, vmItemIndex, u"1", 1, u"2" },
        { TKind::LookUpCombo, true, vmItemId, u"3", 1, u"7" },
        { TKind::LookUpList, true, vmItemIndex, u"1", 1, u"2" },
        { TKind::LookUpList, true, vmItemId, u"3", 1, u"7" },
        { TKind::RadioGroup, true, vmItemIndex, u"1", 1, u"2" },
        { TKind::RadioGroup, true, vmItemId, u"3", 1, u"7" },
        { TKind::TabStrip, true, vmItemIndex, u"1", 1, u"2" },
        { TKind::TabStrip, true, vmItemId, u"3", 1, u"7" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.Kind)) + (c.LookUpField ? " on the lookup field, mode " : " on the text field, mode ") +
                     std::to_string(static_cast<int>(c.Mode)));
        TCustomQNField* field = c.LookUpField ? static_cast<TCustomQNField*>(Colour) : City;
        field->SetValueMode(c.Mode);
        // The lookup field takes the case's value as an integer, so u"3" sets 3.
        if (c.LookUpField)
            Colour->SetAsInteger(static_cast<Integer>(std::stoi(StringToUtf8(c.Value))));
        else
            City->SetText(c.Value);
        TWinControl* control = Make(c.Kind);
        Bind(c.Kind, *control, field);
        EXPECT_EQ(Shown(c.Kind, *control), c.ShownIndex);
        ChooseTheThird(c.Kind, *control);
        if (c.LookUpField) {
            // The lookup field must hold both Niebieski's number for the mode and Niebieski's
            // text.
            EXPECT_EQ(Colour->GetAsInteger(), std::stoi(StringToUtf8(c.Written)));
            EXPECT_EQ(Colour->GetText(), u"Niebieski");
        } else {
            EXPECT_EQ(City->GetText(), c.Written);
        }
        // Unbound before the delete, so the field drops the control while the control still
        // exists.
        Bind(c.Kind, *control, nullptr);
        delete control;
    }
}

// A value of no entry: beyond the entries, or an id the lookup does not know.
TEST_F(BoundChoiceModesTest, AValueOfNoEntryShowsNone)
{
    for (const TKind kind : { TKind::LookUpCombo, TKind::LookUpList, TKind::RadioGroup }) {
        for (const TValueMode mode : { vmItemIndex, vmItemId }) {
            SCOPED_TRACE(std::string(KindName(kind)) + " mode " + std::to_string(static_cast<int>(mode)));
            Colour->SetValueMode(mode);
            // The lookup's ids are 12, 3 and 7, so 2 is an unknown id; position 3 lies past the
            // last entry, 2.
            Colour->SetAsInteger(mode == vmItemId ? 2 : 3);
            TWinControl* control = Make(kind);
            Bind(kind, *control, Colour);
            EXPECT_EQ(Shown(kind, *control), -1);
            Bind(kind, *control, nullptr);
            delete control;
        }
    }
}

// The ways a value arrives × the write-back options: whether the field has it
// at once, and whether it has it after the user leaves the control.
TEST_F(BoundChoiceModesTest, TheWriteBackOptionsDecideWhenAChoiceIsWritten)
{
    struct TCase {
        const char* Name;
        TKind Kind;
        bool OnExit;
        bool OnSelChange;
        std::function<void(TWinControl&)> Arrive;
        bool WrittenAtOnce;
        bool WrittenAfterExit;
    };
    const auto keyboard = [this](TWinControl& control) {
        ShowAndFocus(control);
        Press(VK_DOWN);
    };
    const auto mouse = [this](TWinControl& control) {
        ShowAndFocus(control);
        auto& list = static_cast<TCustomListBox&>(control);
        const TRect r = list.ItemRect(2);
        ClickAt(list, { (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 });
    };
    // The OnPullDown handler picks Niebieski through the callback it is given; it is cleared after
    // F4, so later cases run without it.
    const auto pullDownPick = [this](TWinControl& control) {
        auto& combo = static_cast<TQNDBLookUpComboBox&>(control);
        combo.LookUpDropDown = true;
        Colour->OnPullDown = [](TObject*, const TSetTextEvent& pick, const String&, Integer, Integer, Integer, Integer) {
            pick(nullptr, u"Niebieski", u"");
        };
        ShowAndFocus(control);
        Press(VK_F4);
        Colour->OnPullDown = nullptr;
    };
    // The arrow button opens the list, a click takes the third row.
    const auto comboMouse = [this](TWinControl& control) {
        auto& combo = static_cast<TCustomComboBox&>(control);
        ShowAndFocus(control);
        // Five pixels from the right edge of the client area lands on the arrow button, opening
        // the list.
        ClickAt(combo, { combo.ClientWidth() - 5, combo.ClientHeight() / 2 });
        TComboDropDown* list = nullptr;
        for (Integer i = 0; i < combo.ComponentCount() && !list; ++i) list = As<TComboDropDown>(combo.Components(i));
        ASSERT_TRUE(list && list->GetVisible()) << "the list is open";
        // The middle of the third row lies two and a half item heights down: with 16-pixel items
        // that is y 40.
        ClickAt(*list, { 10, combo.GetItemHeight() * 2 + combo.GetItemHeight() / 2 });
        EXPECT_FALSE(list->GetVisible());
    };
    // The edit part takes the third entry's text, key by key.
    const auto typing = [this](TWinControl& control) {
        auto& combo = static_cast<TQNDBComboBox&>(control);
        combo.SetStyle(csDropDown);
        ShowAndFocus(control);
        combo.SetText(u"");
        Type(u"Niebieski");
    };
    std::vector<TCase> cases;
    for (const TKind kind : { TKind::Combo, TKind::List, TKind::LookUpCombo, TKind::LookUpList }) {
        for (const bool onExit : { true, false }) {
            for (const bool onSel : { true, false }) {
                // A selection writes at once only with the selection option on; after leaving, it
                // has been written if either option is on.
                cases.push_back({ "keyboard", kind, onExit, onSel, keyboard, onSel, onSel || onExit });
                if (kind == TKind::List || kind == TKind::LookUpList)
                    cases.push_back({ "mouse", kind, onExit, onSel, mouse, onSel, onSel || onExit });
                if (kind == TKind::Combo || kind == TKind::LookUpCombo)
                    cases.push_back({ "mouse", kind, onExit, onSel, comboMouse, onSel, onSel || onExit });
                // Typing is no selection: only the exit writes it.
                if (kind == TKind::Combo) cases.push_back({ "typing", kind, onExit, onSel, typing, false, onExit });
                if (kind == TKind::LookUpCombo)
                    cases.push_back({ "pull-down pick", kind, onExit, onSel, pullDownPick, onSel, onSel || onExit });
            }
        }
    }
    // Four kinds with ten ways of arrival across them, times two exit settings and two selection
    // settings, give 40 cases.
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.Kind)) + ", " + c.Name + (c.OnExit ? ", on exit" : "") +
                     (c.OnSelChange ? ", on selection change" : ""));
        Colour->SetValueMode(vmItemIndex);
        // Every case starts at position 1, so a value of 2 afterwards means Niebieski was written.
        Colour->SetAsInteger(1);
        TWinControl* control = Make(c.Kind);
        Bind(c.Kind, *control, Colour);
        // The options are set after binding; the default branch covers the kinds this test never
        // builds.
        switch (c.Kind) {
        case TKind::Combo: static_cast<TQNDBComboBox&>(*control).SetFieldDataOnExit = c.OnExit; static_cast<TQNDBComboBox&>(*control).SetFieldDataOnSelChange = c.OnSelChange; break;
        case TKind::List: static_cast<TQNDBListBox&>(*control).SetFieldDataOnExit = c.OnExit; static_cast<TQNDBListBox&>(*control).SetFieldDataOnSelChange = c.OnSelChange; break;
        case TKind::LookUpCombo: static_cast<TQNDBLookUpComboBox&>(*control).SetFieldDataOnExit = c.OnExit; static_cast<TQNDBLookUpComboBox&>(*control).SetFieldDataOnSelChange = c.OnSelChange; break;
        case TKind::LookUpList: static_cast<TQNDBLookUpListBox&>(*control).SetFieldDataOnExit = c.OnExit; static_cast<TQNDBLookUpListBox&>(*control).SetFieldDataOnSelChange = c.OnSelChange; break;
        default: break;
        }
        c.Arrive(*control);
        EXPECT_EQ(Colour->GetAsInteger() == 2, c.WrittenAtOnce) << "at once";
        Leave();
        EXPECT_EQ(Colour->GetAsInteger() == 2, c.WrittenAfterExit) << "after exit";
        Bind(c.Kind, *control, nullptr);
        delete control;
    }
}

// The pull-down contract is a rectangle on the screen.
TEST_F(BoundChoiceModesTest, TheLookUpComboHandsItsPullDownAScreenRectangle)
{
    auto* combo = static_cast<TQNDBLookUpComboBox*>(Make(TKind::LookUpCombo));
    // The combo is moved to 40,30 on the form, so its screen position differs from its Left and
    // Top.
    combo->SetLeft(40);
    combo->SetTop(30);
    combo->LookUpDropDown = true;
    TPoint at { -1, -1 };
    Colour->OnPullDown = [&](TObject*, const TSetTextEvent&, const String&, Integer x, Integer y, Integer, Integer) {
        at = { x, y };
    };
    combo->SetQNField(Colour);
    ShowAndFocus(*combo);
    Press(VK_F4);
    // The handler must receive the screen point of the combo's client origin.
    const TPoint origin = combo->ClientToScreen({ 0, 0 });
    EXPECT_EQ(at.X, origin.X);
    EXPECT_EQ(at.Y, origin.Y);
    // Catches x taken from the combo's own Left, 40, instead of from its position on the screen.
    EXPECT_NE(at.X, combo->GetLeft()) << "the form is not at the screen's corner";
}

} // namespace
