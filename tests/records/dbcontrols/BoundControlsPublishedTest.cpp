/*
 * Checks what the bound controls publish, by property info and through a stored form. A table of
 * cases lists names each class must publish and names it must not. A second test checks that the
 * choice controls keep their class names and parents and can be created from class info.
 * TBoundEventsForm publishes handler methods so that a stored form's event names resolve to them
 * and log each call. The fixture reads kPublishedForm into such a form. Its tests check the read
 * values, a write-and-read round trip, the written hints, and that the stored events run the
 * form's methods.
 */
#include "records/QNDBControls.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/ActnList.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/TestOutput.h"
#include "tests/records/dbcontrols/BoundFormFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

// A form whose published methods the stored events are bound to; each call is logged.
class TBoundEventsForm : public TForm {
    // The reader binds stored events by name to the methods this form publishes, and each handler
    // records its call for the tests to compare.
    KELVO_CLASS(TBoundEventsForm, TForm)
    explicit TBoundEventsForm(TComponent* owner) : TForm(owner) {}

    void CityChange(TObject*) { Log.push_back("city change"); }
    void CityDropDown(TObject*) { Log.push_back("city drop-down"); }
    // Fills the item's rectangle and writes the item's text with a 2-pixel margin, recording which
    // index was drawn.
    void CityDrawItem(TWinControl* control, Integer index, TRect rect, TOwnerDrawState)
    {
        Drawn.push_back(index);
        auto& combo = *As<TCustomComboBox>(control);
        combo.Canvas().FillRect(rect);
        combo.Canvas().TextOut(rect.Left + 2, rect.Top + 2, combo.Items().Strings(index));
    }
    // Gives item i a height of 20 + i, so items 0, 1 and 2 are 20, 21 and 22 pixels high, which a
    // csOwnerDrawVariable combo allows.
    void CityMeasureItem(TWinControl*, Integer index, Integer& height)
    {
        Measured.push_back(index);
        height = 20 + index;
    }
    void NotesChange(TObject*) { Log.push_back("notes change"); }
    // Logs which way the box turned, so a test can tell on from off.
    void FlagChange(TObject*, bool checked) { Log.push_back(checked ? "flag change on" : "flag change off"); }
    void HeatingClick(TObject*) { Log.push_back("heating click"); }
    void HeatingExecute(TObject*) { Log.push_back("heating execute"); }

    std::vector<std::string> Log;
    std::vector<Integer> Drawn;
    std::vector<Integer> Measured;
};

// The published part of the form's class info, built once. Only the method group is filled: each
// entry maps a name a stored form uses for an event to a member function. The Typed entries are
// for handlers whose parameters go beyond a single TObject*.
const TPublishedProperties& BoundEventsFormProperties()
{
    using F = TBoundEventsForm;
    static const TPublishedProperties properties { {}, {
        PublishedMethod(u"CityChange", &F::CityChange),
        PublishedMethod(u"CityDropDown", &F::CityDropDown),
        TypedPublishedMethod(u"CityDrawItem", &F::CityDrawItem),
        TypedPublishedMethod(u"CityMeasureItem", &F::CityMeasureItem),
        PublishedMethod(u"NotesChange", &F::NotesChange),
        TypedPublishedMethod(u"FlagChange", &F::FlagChange),
        PublishedMethod(u"HeatingClick", &F::HeatingClick),
        PublishedMethod(u"HeatingExecute", &F::HeatingExecute),
    }, {} };
    return properties;
}

} // namespace

// Gives TBoundEventsForm class info carrying these methods, so name lookup on an instance can find
// them.
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TBoundEventsForm, TForm, BoundEventsFormProperties)

namespace {

// What a bound class must publish, and what it must not although an ancestor does.
struct PublishedCase {
    const char* Name;
    const TClassInfo& Info;
    std::initializer_list<const char16_t*> Published;
    std::initializer_list<const char16_t*> NotPublished;
};

// Each case pairs a label for messages with the class info checked. The second list names
// properties the class must not publish, such as an ext check box's Caption and Text or a track
// bar's Min and Max.
const PublishedCase kPublishedCases[] = {
    { "edit", TQNDBEdit::ClassInfo(),
        { u"QNField", u"SetFieldDataOnExit", u"SetFieldDataOnChange", u"FieldAlignment", u"FieldDisplayStyle", u"Text",
            u"Font", u"Color", u"BorderStyle", u"AutoSize", u"PasswordChar", u"TabOrder", u"TabStop", u"ShowHint",
            u"PopupMenu", u"Alignment", u"DisplayStyle", u"OnChange", u"OnClick", u"OnEnter", u"OnExit", u"OnAfterExit",
            u"OnUpClick", u"OnDownClick", u"OnAfterUpDownClick", u"OnGetGlyph" },
        { u"Visible", u"Enabled", u"Hint", u"HelpContext", u"ReadOnly", u"MaxLength", u"CharCase" } },
    { "memo", TQNDBMemo::ClassInfo(),
        { u"QNField", u"SetFieldDataOnExit", u"SetFieldDataOnChange", u"FieldAlignment", u"FieldDisplayStyle", u"Align",
            u"Alignment", u"BorderStyle", u"HideSelection", u"OEMConvert", u"ScrollBars", u"WantReturns", u"WantTabs",
            u"WordWrap", u"OnChange", u"Font", u"TabOrder", u"OnEnter", u"OnExit", u"OnKeyDown" },
        {} },
    { "combo box", TQNDBComboBox::ClassInfo(),
        { u"QNField", u"SetFieldDataOnExit", u"SetFieldDataOnSelChange", u"Items", u"Style", u"Sorted",
            u"DropDownCount", u"ItemHeight", u"Text", u"OnChange", u"OnDropDown", u"OnDrawItem", u"OnMeasureItem",
            u"Font", u"TabOrder", u"OnClick", u"OnEnter", u"OnExit" },
        {} },
    { "list box", TQNDBListBox::ClassInfo(),
        { u"QNField", u"SetFieldDataOnExit", u"SetFieldDataOnSelChange", u"Items", u"Sorted", u"Style", u"ItemHeight",
            u"Font", u"TabOrder", u"OnClick", u"OnDrawItem", u"OnMeasureItem", u"OnEnter", u"OnExit" },
        {} },
    { "lookup combo box", TQNDBLookUpComboBox::ClassInfo(),
        { u"QNField", u"SetFieldDataOnExit", u"SetFieldDataOnSelChange", u"FieldAlignment", u"FieldDisplayStyle",
            u"LookUpDropDown", u"AddEditItem", u"DisplayStyle", u"PictureWidth", u"Alignment", u"BorderStyle" },
        {} },
    { "lookup list box", TQNDBLookUpListBox::ClassInfo(),
        { u"QNField", u"SetFieldDataOnExit", u"SetFieldDataOnSelChange", u"FieldAlignment", u"FieldDisplayStyle",
            u"DisplayStyle", u"PictureWidth", u"Alignment" },
        {} },
    { "check box", TQNDBCheckBox::ClassInfo(),
        { u"QNField", u"FieldCaption", u"SetFieldDataAfterClick", u"Action", u"Alignment", u"Caption", u"Checked",
            u"OnChange", u"OnClick" },
        {} },
    { "ext check box", TQNDBExtCheckBox::ClassInfo(),
        { u"QNField", u"SetFieldDataAfterClick", u"Action", u"Alignment", u"AllowAllUp", u"Checked", u"OnChange",
            u"OnClick" },
        { u"Caption", u"Text" } },
    { "radio button", TQNDBRadioButton::ClassInfo(),
        { u"QNField", u"SetFieldDataAfterClick", u"Action", u"Alignment", u"Checked", u"OnClick" }, {} },
    { "check-box group", TQNDBCheckBoxGroup::ClassInfo(),
        { u"QNField", u"SetFieldDataOnExit", u"SetFieldDataOnClick", u"ItemsFormLookUp", u"Columns", u"Items",
            u"ItemIndex", u"OnClick" },
        {} },
    { "radio group", TQNDBRadioGroup::ClassInfo(),
        { u"QNField", u"SetFieldDataOnExit", u"SetFieldDataOnClick", u"ItemsFormLookUp", u"Columns", u"Items",
            u"ItemIndex", u"OnClick" },
        {} },
    { "track bar", TQNDBTrackBar::ClassInfo(),
        { u"QNField", u"SetFieldDataOnExit", u"SetFieldDataOnChange", u"Orientation", u"TickMarks", u"TickStyle",
            u"LineSize", u"PageSize", u"ThumbLength", u"SliderVisible", u"Frequency", u"Position", u"SelStart",
            u"SelEnd", u"ShowSelRange", u"OnChange", u"ParentCtl3D" },
        { u"Min", u"Max" } },
    { "bevel", TQNDBBevel::ClassInfo(),
        { u"QNField", u"Align", u"Anchors", u"Constraints", u"ParentShowHint", u"ShowHint", u"Shape", u"Style" }, {} },
    { "speed button", TQNDBSpeedButton::ClassInfo(), { u"QNField", u"FieldCaption", u"VisibleAsField" }, {} },
    { "bit button", TQNDBBitBtn::ClassInfo(), { u"QNField", u"FieldCaption", u"VisibleAsField" }, {} },
    { "tab strip", TQNDBTabSetExt::ClassInfo(), { u"QNField", u"TabsFromFieldLookUp" }, {} },
    { "label", TQNDBLabel::ClassInfo(),
        { u"QNField", u"Caption", u"AddDotsStyle", u"Alignment", u"AutoSize", u"FocusControl", u"Layout",
            u"LineSpaceing", u"ShowAccelChar", u"Transparent", u"WordWrap", u"OnClick" },
        {} },
    { "caption label", TQNDBCaptionLabel::ClassInfo(),
        { u"QNField", u"AddDotsStyle", u"Alignment", u"AutoSize", u"FocusControl", u"Layout", u"LineSpaceing",
            u"ShowAccelChar", u"Transparent", u"WordWrap", u"OnClick" },
        { u"Caption", u"Text" } },
    { "shape", TQNDBShape::ClassInfo(), { u"QNField" }, {} },
    { "notebook", TQNDBNotebook::ClassInfo(), { u"QNField" }, {} },
    { "image", TQNDBImage::ClassInfo(), { u"QNField" }, {} },
};

TEST(BoundControlsPublished, EachClassPublishesItsNamesAndNotTheWithdrawnOnes)
{
    // EXPECT keeps going after a failure, so every missing or extra name of every case is
    // reported.
    for (const PublishedCase& c : kPublishedCases) {
        for (const char16_t* name : c.Published)
            EXPECT_NE(FindPropInfo(c.Info, name), nullptr) << c.Name << " publishes " << StringToUtf8(name);
        for (const char16_t* name : c.NotPublished)
            EXPECT_EQ(FindPropInfo(c.Info, name), nullptr) << c.Name << " does not publish " << StringToUtf8(name);
    }
}

// The choice controls share their code through template steps; through class
// info each still has its own name and the parent it always had.
TEST(BoundControlsPublished, ChoiceControlsKeepTheirNamesAndParents)
{
    // Each case gives a class info, the name it must report, and the parent class info it must
    // point to.
    struct ChainCase {
        const TClassInfo& Info;
        const char16_t* Name;
        const TClassInfo& Parent;
    };
    const ChainCase cases[] = {
        { TLookUpComboBox0::ClassInfo(), u"TLookUpComboBox0", TCustomLookUpComboBox::ClassInfo() },
        { TLookUpListBox0::ClassInfo(), u"TLookUpListBox0", TCustomLookUpListBox::ClassInfo() },
        { TQNDBComboBox::ClassInfo(), u"TQNDBComboBox", TQNCustomComboBox::ClassInfo() },
        { TQNDBListBox::ClassInfo(), u"TQNDBListBox", TQNCustomListBox::ClassInfo() },
        { TQNDBLookUpComboBox::ClassInfo(), u"TQNDBLookUpComboBox", TLookUpComboBox0::ClassInfo() },
        { TQNDBLookUpListBox::ClassInfo(), u"TQNDBLookUpListBox", TLookUpListBox0::ClassInfo() },
    };
    for (const ChainCase& c : cases) {
        EXPECT_EQ(c.Info.ClassName(), c.Name);
        EXPECT_EQ(c.Info.Parent, &c.Parent) << StringToUtf8(c.Name);
        // ASSERT stops here, since calling a null factory below would crash.
        ASSERT_NE(c.Info.CreateComponent, nullptr);
        // Created without an owner, so the test deletes it. Its ClassType must be this very class
        // info, not a parent's.
        TComponent* made = c.Info.CreateComponent(nullptr);
        EXPECT_EQ(&made->ClassType(), &c.Info);
        delete made;
    }
}

// The newly published properties of a combo box, a memo, a check box and a
// radio button, events and an action among them.
constexpr const char* kPublishedForm = R"(object Form: TBoundEventsForm
  Left = 100
  Top = 100
  Width = 420
  Height = 260
  object Akcje: TActionList
    object ActHeating: TAction
      Caption = 'Grzanie'
      Checked = True
      OnExecute = HeatingExecute
    end
  end
  object Rec: TQNDBRecord
    object Miasto: TDataStringField
      Caption = 'Miasto'
    end
    object Flaga: TDataBooleanField
      Caption = 'Ogrzewanie'
    end
  end
  object CbCity: TQNDBComboBox
    Left = 8
    Top = 8
    Width = 150
    QNField = Miasto
    Items.Strings = (
      'Radom'
      'Opole'
      'Kalisz')
    Style = csOwnerDrawVariable
    Sorted = True
    DropDownCount = 5
    ItemHeight = 18
    OnChange = CityChange
    OnDropDown = CityDropDown
    OnDrawItem = CityDrawItem
    OnMeasureItem = CityMeasureItem
  end
  object MmNotes: TQNDBMemo
    Left = 8
    Top = 40
    Width = 150
    Height = 60
    QNField = Miasto
    OEMConvert = True
    ScrollBars = ssVertical
    WantTabs = True
    WordWrap = False
    OnChange = NotesChange
  end
  object XcFlag: TQNDBExtCheckBox
    Left = 200
    Top = 8
    QNField = Flaga
    SetFieldDataAfterClick = True
    Action = ActHeating
    AllowAllUp = False
    OnChange = FlagChange
  end
  object RbHeating: TQNDBRadioButton
    Left = 200
    Top = 40
    QNField = Flaga
    SetFieldDataAfterClick = False
    Action = ActHeating
    OnClick = HeatingClick
  end
end
)";

class BoundControlsPublishedTest : public BoundFormFixture {
protected:
    const char* FormText() const override { return kPublishedForm; }
    // The base reads the form text into this instance, so event names in the text resolve to
    // TBoundEventsForm's methods.
    TForm* NewForm() const override { return new TBoundEventsForm(Application); }

    void SetUp() override
    {
        // The class is registered before the base SetUp reads the text, which names
        // TBoundEventsForm, and unregistered only after the base TearDown has freed the form.
        RegisterClass(TBoundEventsForm::ClassInfo());
        BoundFormFixture::SetUp();
    }
    void TearDown() override
    {
        BoundFormFixture::TearDown();
        UnRegisterClass(TBoundEventsForm::ClassInfo());
    }

    // Valid only because NewForm always makes a TBoundEventsForm.
    TBoundEventsForm& Form() const { return *static_cast<TBoundEventsForm*>(FForm); }
};

// What the form holds, read from the resource or from what it wrote of itself.
void ExpectPublishedValues(const TBoundEventsForm& form)
{
    auto* combo = As<TQNDBComboBox>(form.FindComponent(u"CbCity"));
    auto* memo = As<TQNDBMemo>(form.FindComponent(u"MmNotes"));
    auto* box = As<TQNDBExtCheckBox>(form.FindComponent(u"XcFlag"));
    auto* button = As<TQNDBRadioButton>(form.FindComponent(u"RbHeating"));
    auto* action = As<TCustomAction>(form.FindComponent(u"ActHeating"));
    // ASSERT returns from this helper, so the lines below never dereference a missing component.
    ASSERT_TRUE(combo && memo && box && button && action);
    EXPECT_EQ(combo->Items().Count(), 3);
    // Sorted puts the stored Radom, Opole and Kalisz in order, so Kalisz comes first.
    EXPECT_EQ(combo->Items().Strings(0), u"Kalisz");
    EXPECT_EQ(combo->GetStyle(), csOwnerDrawVariable);
    EXPECT_TRUE(combo->GetSorted());
    EXPECT_EQ(combo->GetDropDownCount(), 5);
    EXPECT_EQ(combo->GetItemHeight(), 18);
    // The combo's events are read back through property info, and each must name a method.
    for (const char16_t* event : { u"OnChange", u"OnDropDown", u"OnDrawItem", u"OnMeasureItem" })
        EXPECT_FALSE(FindPropInfo(combo->ClassType(), event)->GetMethodName(*combo).empty()) << StringToUtf8(event);
    EXPECT_TRUE(memo->OEMConvert);
    EXPECT_EQ(memo->GetScrollBars(), ssVertical);
    EXPECT_TRUE(memo->WantTabs);
    EXPECT_FALSE(memo->GetWordWrap());
    // The memo, box and button expose the stored method names directly, and these must match the
    // text.
    EXPECT_EQ(memo->OnChangeMethod, u"NotesChange");
    EXPECT_EQ(box->GetAction(), action);
    EXPECT_FALSE(box->GetAllowAllUp());
    EXPECT_EQ(box->OnChangeMethod, u"FlagChange");
    EXPECT_EQ(button->GetAction(), action);
    EXPECT_EQ(button->OnClickMethod, u"HeatingClick");
}

TEST_F(BoundControlsPublishedTest, NewlyPublishedPropertiesSurviveTheTextForm)
{
    ExpectPublishedValues(Form());
    const String written = WrittenResourceText(*FForm);
    // Each value that differs from the default must appear in the written text as a four-space
    // indented property line of its component.
    for (const char16_t* line : { u"    Style = csOwnerDrawVariable\n", u"    OnDrawItem = CityDrawItem\n",
             u"    OnMeasureItem = CityMeasureItem\n", u"    OEMConvert = True\n", u"    Action = ActHeating\n",
             u"    AllowAllUp = False\n", u"    OnChange = FlagChange\n", u"    OnClick = HeatingClick\n" })
        EXPECT_NE(written.find(line), String::npos) << StringToUtf8(line) << StringToUtf8(written);
    // No component writes a Min line.
    EXPECT_EQ(written.find(u"Min = "), String::npos);

    // Reading the written text into a fresh form must give the same values as reading the original
    // resource.
    TBoundEventsForm copy(Application);
    ReadResourceText(copy, StringToUtf8(written));
    ExpectPublishedValues(copy);
}

// "@$" names a live field: it means nothing in a stored form, a hint of one's own does.
TEST_F(BoundControlsPublishedTest, AFieldsReferenceHintIsLeftOutOfTheStoredForm)
{
    const String written = WrittenResourceText(*FForm);
    // The stored form was read with bound fields and no hints, and nothing written carries the
    // "@$" marker.
    EXPECT_EQ(written.find(u"@$"), String::npos) << StringToUtf8(written);

    // A hint set on the control itself is written like any other property.
    Find<TQNDBComboBox>(u"CbCity")->Hint = u"Miasto dostawy";
    EXPECT_NE(WrittenResourceText(*FForm).find(u"    Hint = 'Miasto dostawy'\n"), String::npos);
}

TEST_F(BoundControlsPublishedTest, StoredEventsReachTheFormsMethods)
{
    auto* combo = Find<TQNDBComboBox>(u"CbCity");
    auto* button = Find<TQNDBRadioButton>(u"RbHeating");
    ASSERT_TRUE(combo && button);
    FForm->Show();
    Application->ProcessMessages();
    // Dropping the list down makes the combo measure and draw its owner-drawn items, through the
    // handlers the stored form named.
    combo->SetDroppedDown(true);
    Application->ProcessMessages();
    EXPECT_FALSE(Form().Measured.empty()) << "the owner-drawn items are measured by the form";
    EXPECT_FALSE(Form().Drawn.empty()) << "and drawn by it";
    EXPECT_TRUE(WriteScreenForViewing("BoundControlsPublished-dropped.png"));
    // The list is closed again and messages are processed before the keyboard part of the test.
    combo->SetDroppedDown(false);
    Application->ProcessMessages();

    Form().Log.clear();
    // The action checked it; a click checks only an unchecked one.
    button->SetChecked(false);
    button->SetFocus();
    // Space on the focused, unchecked button clicks it, which runs the stored OnClick and logs
    // "heating click".
    Press(VK_SPACE);
    // The first press checked the button, so it is unchecked again for the second click to count.
    button->SetChecked(false);
    // With the button's own OnClick gone, the second press runs the action's OnExecute, which logs
    // "heating execute".
    button->OnClick = nullptr;
    Press(VK_SPACE);
    EXPECT_EQ(Form().Log, (std::vector<std::string> { "heating click", "heating execute" }))
        << "the stored OnClick, and without one the action";
}

} // namespace
