/*
 * Tests the value side of a field: typed access on the base value field, SetValue, Clear, change
 * events and their suppression, the default-value bit, and the value mode of lookup types. Typed
 * access on the fixture's Name field is checked through recorded message boxes and the installed
 * string table, so the exact error text can be compared. Fields from NewField are
 * TDefaultingField, which counts reads and sets fsValueIsDefault when an empty value yields a
 * default text. A counting field class is registered only while a form resource is read, to show
 * that streamed values fire no change event.
 */
#include "tests/records/fields/FieldValueFixture.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Utf.h"
#include "records/fields/ValidatingData.h"

#include <cmath>

namespace {

struct TTypedAccessCase {
    const char* Operation;
    const char16_t* TypeWord;
    std::function<void(TCustomQNField&)> Call;
};

// Each getter answers the value shown when the base holds nothing, such as 128 for GetAsBooleanExt
// and -2147483647 for GetAsInteger. The type word is the one the box names: SetAsFloat says Float
// while GetAsDouble says Double, and SetValue of a number says Variant.
const TTypedAccessCase kTypedAccessCases[] = {
    { "GetAsBoolean", u"Boolean", [](TCustomQNField& f) { EXPECT_FALSE(f.GetAsBoolean()); } },
    { "GetAsBooleanExt", u"BooleanExt", [](TCustomQNField& f) { EXPECT_EQ(f.GetAsBooleanExt(), 128); } },
    { "GetAsDouble", u"Double", [](TCustomQNField& f) { EXPECT_EQ(f.GetAsDouble(), -1E17); } },
    { "GetAsInteger", u"Integer", [](TCustomQNField& f) { EXPECT_EQ(f.GetAsInteger(), -2147483647); } },
    { "GetAsWord", u"Word", [](TCustomQNField& f) { EXPECT_EQ(f.GetAsWord(), 0xFFFF); } },
    { "GetAsByte", u"Byte", [](TCustomQNField& f) { EXPECT_EQ(f.GetAsByte(), 0xFF); } },
    { "GetAsString", u"String", [](TCustomQNField& f) { EXPECT_EQ(f.GetAsString(), u""); } },
    { "GetAsVariant", u"Variant", [](TCustomQNField& f) { EXPECT_TRUE(VarIsEmpty(f.GetAsVariant())); } },
    { "GetValueAsInteger", u"Integer", [](TCustomQNField& f) { EXPECT_EQ(f.GetValueAsInteger(), -2147483647); } },
    { "GetValueAsBooleanExt", u"BooleanExt", [](TCustomQNField& f) { EXPECT_EQ(f.GetValueAsBooleanExt(), 128); } },
    { "GetValueAsVariant", u"Variant", [](TCustomQNField& f) { EXPECT_TRUE(VarIsEmpty(f.GetValueAsVariant())); } },
    { "SetAsBoolean", u"Boolean", [](TCustomQNField& f) { f.SetAsBoolean(true); } },
    { "SetAsBooleanExt", u"BooleanExt", [](TCustomQNField& f) { f.SetAsBooleanExt(2); } },
    { "SetAsFloat", u"Float", [](TCustomQNField& f) { f.SetAsFloat(1.5); } },
    { "SetAsInteger", u"Integer", [](TCustomQNField& f) { f.SetAsInteger(7); } },
    { "SetAsWord", u"Word", [](TCustomQNField& f) { f.SetAsWord(7); } },
    { "SetAsByte", u"Byte", [](TCustomQNField& f) { f.SetAsByte(7); } },
    { "SetAsString", u"String", [](TCustomQNField& f) { f.SetAsString(u"x"); } },
    { "SetAsVariant", u"Variant", [](TCustomQNField& f) { f.SetAsVariant(Variant(3)); } },
    { "SetValue of a number", u"Variant", [](TCustomQNField& f) { f.SetValue(Variant(3)); } },
};

// The base holds no value: each typed access names the field and the type in an
// error box, and a getter answers its type's no-value.
TEST_F(FieldValueFixture, TypedAccessOfTheBaseReportsMessage1944)
{
    for (const TTypedAccessCase& c : kTypedAccessCases) {
        SCOPED_TRACE(c.Operation);
        Boxes.Boxes.clear();
        // Each call must raise exactly one box, whose text names the field and the type and whose
        // icon bits equal MB_ICONERROR.
        c.Call(*Name);
        ASSERT_EQ(Boxes.Boxes.size(), 1u);
        EXPECT_EQ(Boxes.Boxes[0].Text, u"Pole Osoby.FieldName nie zawiera wartości typu " + String(c.TypeWord) + u".")
            << StringToUtf8(Boxes.Boxes[0].Text);
        EXPECT_EQ(Boxes.Boxes[0].Flags & 0xF0u, MB_ICONERROR);
    }
}

TEST_F(FieldValueFixture, SetValueClearsOnNullAndUnassignedElseSetsTheVariant)
{
    // Null and Unassigned clear the value, and any other variant is stored as text, so 42 becomes
    // "42". On the fixture's Name field, clearing through SetValue raises no box, unlike the typed
    // setters and SetValue of a number.
    TTestValueField field(Form.get());
    field.Value = u"abc";
    field.SetValue(Null());
    EXPECT_EQ(field.Value, u"");
    field.Value = u"abc";
    field.SetValue(Unassigned());
    EXPECT_EQ(field.Value, u"");
    field.SetValue(Variant(42));
    EXPECT_EQ(field.Value, u"42");
    // Clearing keeps to Clear's rules.
    field.SetReadOnly(true);
    field.SetValue(Null());
    EXPECT_EQ(field.Value, u"42");
    Name->SetValue(Null());
    EXPECT_TRUE(Boxes.Boxes.empty());
}

struct TClearCase {
    const char* Name;
    String Value;
    bool ReadOnly;
    String After;
    Integer Refreshes;   // the change's own refresh and Clear's
    Integer Changes;
};

// Clear refreshes the bound control once even when nothing changes. Only a real change adds its
// own refresh and one change event, so a read-only or empty field gives 1 refresh and 0 events.
const TClearCase kClearCases[] = {
    { "holding a value", u"abc", false, u"", 2, 1 },
    { "read-only", u"abc", true, u"abc", 1, 0 },
    { "already empty", u"", false, u"", 1, 0 },
};

TEST_F(FieldValueFixture, ClearEmptiesUnlessReadOnlyAndAlwaysRefreshes)
{
    for (const TClearCase& c : kClearCases) {
        SCOPED_TRACE(c.Name);
        TTestValueField field(Form.get());
        TFakeBoundControl control;
        control.SetQNField(&field);
        field.Value = c.Value;
        field.SetReadOnly(c.ReadOnly);
        Integer changes = 0;
        field.OnChange = [&](TCustomQNField*) { ++changes; };
        field.Clear();
        EXPECT_EQ(field.Value, c.After);
        EXPECT_EQ(control.Values, c.Refreshes);
        EXPECT_EQ(changes, c.Changes);
        control.SetQNField(nullptr);
    }
}

TEST_F(FieldValueFixture, SetValueAndNotifyStoresFiresAndRefreshes)
{
    TTestValueField field(Form.get());
    TFakeBoundControl control;
    control.SetQNField(&field);
    Integer changes = 0;
    field.OnChange = [&](TCustomQNField* sender) {
        EXPECT_EQ(sender, &field);
        ++changes;
    };
    // One call gives one change event, with the field as sender, and one control refresh.
    EXPECT_TRUE(field.SetValueAndNotify(Variant(1)));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(control.Values, 1);
    control.SetQNField(nullptr);
}

TEST_F(FieldValueFixture, NoChangeEventWhileStreamValuesLoad)
{
    TDefaultingField* field = NewField(u"Loading", false);
    Integer changes = 0;
    field->OnChange = [&](TCustomQNField*) { ++changes; };
    // While fsNoChangeEvents is set, neither a setter nor an explicit Change fires OnChange; once
    // it is cleared, the next setter fires once.
    field->SetStateBit(fsNoChangeEvents, true);
    field->SetAsString(u"a");
    field->Change();
    EXPECT_EQ(changes, 0);
    field->SetStateBit(fsNoChangeEvents, false);
    field->SetAsString(u"b");
    EXPECT_EQ(changes, 1);
}

// A field whose published Value counts the change events it fires.
class TCountingField : public TTestValueField {
    KELVO_CLASS(TCountingField, TTestValueField)
    explicit TCountingField(TComponent* owner) : TTestValueField(owner)
    {
        // The handler is set in the constructor, so any change that the form stream causes is
        // counted.
        OnChange = [this](TCustomQNField*) { ++Changes; };
    }
    Integer Changes { 0 };
};

const TPublishedProperties& CountingFieldProperties()
{
    // Publishes only Value, read and written through GetAsString and SetAsString, so the stream's
    // Value line goes through the setter. The list is built once, on the first call.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        all.Properties.push_back(Property(u"Value", &TCustomQNField::GetAsString, &TCustomQNField::SetAsString));
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCountingField, TTestValueField, CountingFieldProperties)

namespace {

TEST_F(FieldValueFixture, NoChangeEventWhileTheFieldIsReadFromItsForm)
{
    // The class is registered only while the resource is read, so the stream can create it. The
    // streamed Value must arrive without a change event, while a later SetAsString fires one.
    RegisterClass(TCountingField::ClassInfo());
    TTestRecordForm form(nullptr);
    ReadResourceText(form, R"(object Ankieta: TTestRecordForm
  object Wiek: TCountingField
    Value = '42'
  end
end
)");
    UnRegisterClass(TCountingField::ClassInfo());
    auto* field = static_cast<TCountingField*>(form.FindComponent(u"Wiek"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Value, u"42");
    EXPECT_EQ(field->Changes, 0);
    field->SetAsString(u"43");
    EXPECT_EQ(field->Changes, 1);
}

TEST_F(FieldValueFixture, IsDefaultValueAnswersTheDefaultBitOfTheRead)
{
    // Each IsDefaultValue call reads the value once, three reads in all. fsValueIsDefault follows
    // the last answer: true for the default text, false for a real value and for an empty default.
    TDefaultingField* field = NewField(u"Miasto", false);
    field->DefaultText = u"Kraków";
    EXPECT_TRUE(field->IsDefaultValue());
    EXPECT_TRUE(field->State() & fsValueIsDefault);
    field->Value = u"Gdańsk";
    EXPECT_FALSE(field->IsDefaultValue());
    EXPECT_FALSE(field->State() & fsValueIsDefault);
    field->Value.clear();
    field->DefaultText.clear();
    EXPECT_FALSE(field->IsDefaultValue());
    EXPECT_EQ(field->Reads, 3);
}

// A default-value handler that asks IsDefaultValue itself gets an answer without
// the default text being built once more.
TEST_F(FieldValueFixture, IsDefaultValueInsideTheDefaultHandlerKeepsTheGuard)
{
    TDefaultingField* field = NewField(u"Kod", false);
    Integer handlerCalls = 0;
    // Asked from inside the handler, the guard bit is set, so the nested read builds no default
    // text and answers false. The handler stops asking after four calls, so a missing guard shows
    // as a count mismatch rather than endless recursion.
    field->OnDefault = [&]() -> String {
        if (++handlerCalls < 5) {
            EXPECT_FALSE(field->IsDefaultValue());
        }
        return u"00-000";
    };
    EXPECT_TRUE(field->IsDefaultValue());
    EXPECT_EQ(handlerCalls, 1);
}

TEST_F(FieldValueFixture, AValidationRunAsksTheValueOnceAndKeepsTheAnswer)
{
    TDefaultingField* field = NewField(u"Ulica", false);
    field->DefaultText = u"Długa";
    TValidatingData run;
    // With run data, the first answer is read once and kept in DefaultKnown and DefaultValue. So
    // the later change of value leaves the answer true and Reads at 1. Data that already knows the
    // answer is used without a read, here false. Without data the field reads again, making 2.
    field->SetValidatingData(&run);
    EXPECT_TRUE(field->IsDefaultValue());
    field->Value = u"Krótka";
    EXPECT_TRUE(field->IsDefaultValue());
    EXPECT_EQ(field->Reads, 1);
    EXPECT_TRUE(run.DefaultKnown);
    EXPECT_TRUE(run.DefaultValue);
    // What the run already knew stands without a read.
    TValidatingData known;
    known.DefaultKnown = true;
    field->SetValidatingData(&known);
    EXPECT_FALSE(field->IsDefaultValue());
    field->SetValidatingData(nullptr);
    EXPECT_FALSE(field->IsDefaultValue());
    EXPECT_EQ(field->Reads, 2);
}

struct TValueModeCase {
    Byte DataType;
    TValueMode Set;
    TValueMode Expected;
};

// Each row starts from vmItemIndex. Type 11 ignores vmDefault and keeps its mode but takes
// vmItemId, while types 1 and 3 take vmDefault.
const TValueModeCase kValueModeCases[] = {
    { 11, vmItemIndex, vmItemIndex },
    { 11, vmDefault, vmItemIndex },
    { 11, vmItemId, vmItemId },
    { 1, vmDefault, vmDefault },
    { 3, vmDefault, vmDefault },
};

// Each case starts from vmItemIndex.
TEST_F(FieldValueFixture, ALookUpFieldKeepsItsValueModeAgainstVmDefault)
{
    for (const TValueModeCase& c : kValueModeCases) {
        SCOPED_TRACE(static_cast<int>(c.DataType));
        SCOPED_TRACE(static_cast<int>(c.Set));
        TTestValueField field(nullptr);
        field.SetValueMode(vmItemIndex);
        field.DataType = c.DataType;
        field.SetValueMode(c.Set);
        EXPECT_EQ(field.GetValueMode(), c.Expected);
    }
}

} // namespace
