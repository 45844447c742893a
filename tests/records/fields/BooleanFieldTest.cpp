/*
 * Tests a boolean field's typed getters and setters, and its group rule: setting a field true
 * clears any other true field of the record with the same nonzero GroupIndex. It also tests
 * registration by the record units. Table-driven tests give start values and a call, then compare
 * the fixture's OnChange counts and bound-control refreshes with whether each value really
 * changed. Boxes records the message box shown when a text is rejected.
 */
#include "tests/records/fields/BooleanFieldFixture.h"

#include "platform/rtl/Utf.h"
#include "records/RecordUnits.h"
#include "tools/pick/PickEvents.h"

#include <string>

namespace {

using BooleanFieldTest = BooleanFieldFixture;

// False counts as no value; True shows the true text.
TEST_F(BooleanFieldTest, FalseIsNoValueAndTrueIsTheTrueText)
{
    TDataBooleanField& field = Heating();
    // The display values make "Włączone" the true text. While the value is false the string
    // getters give "" rather than the false text.
    field.SetDisplayValues(u"Włączone;Wyłączone");
    EXPECT_TRUE(field.IsNull());
    EXPECT_EQ(field.GetAsString(), u"");
    EXPECT_EQ(field.GetValueAsString(), u"");
    // Even as null, the numeric and variant getters still give 0 and false.
    EXPECT_EQ(field.GetAsInteger(), 0);
    EXPECT_EQ(field.GetAsVariant(), Variant(false));
    field.SetAsBoolean(true);
    EXPECT_FALSE(field.IsNull());
    EXPECT_EQ(field.GetAsString(), u"Włączone");
    EXPECT_EQ(field.GetValueAsString(), u"Włączone");
    EXPECT_EQ(field.GetAsInteger(), 1);
    EXPECT_EQ(field.GetValueAsInteger(), 1);
    EXPECT_EQ(field.GetValueAsVariant(), Variant(true));
    // Data type 6 is the same number the field writes as its type byte in streams.
    EXPECT_EQ(field.GetDataType(), 6);
}

// Each setter from a known start: the value it leaves, and whether it was a change.
struct TSetterRow {
    const char* Name;
    // Start is put in with StoreWithoutGroup, which fires no change and refreshes nothing, so the
    // counts begin at zero.
    bool Start;
    void (*Set)(TDataBooleanField&);
    bool Expected;
};

// With no display values the texts are the defaults "Prawda" and "Fałsz". So "p" matches the start
// of the true text whatever its case, and "Fał" matches the false text. A number reads true unless
// it is zero, so "-1" is true. Blank and empty text read false. KeepValueText leaves true as it
// is. The Ext setter takes 1 and 0, and NoBooleanExtValue gives false.
const TSetterRow kSetterRows[] = {
    { "IntegerFiveIsTrue", false, [](TDataBooleanField& f) { f.SetAsInteger(5); }, true },
    { "IntegerZeroIsFalse", true, [](TDataBooleanField& f) { f.SetAsInteger(0); }, false },
    { "VariantTrue", false, [](TDataBooleanField& f) { f.SetAsVariant(Variant(true)); }, true },
    { "VariantTextFalse", true, [](TDataBooleanField& f) { f.SetAsVariant(Variant(String(u"False"))); }, false },
    { "FirstLetterOfTheTrueText", false, [](TDataBooleanField& f) { f.SetAsString(u"p"); }, true },
    { "PrefixOfTheFalseText", true, [](TDataBooleanField& f) { f.SetAsString(u"Fał"); }, false },
    { "NumberOne", false, [](TDataBooleanField& f) { f.SetAsString(u"1"); }, true },
    { "MinusOne", false, [](TDataBooleanField& f) { f.SetAsString(u"-1"); }, true },
    { "WordTrue", false, [](TDataBooleanField& f) { f.SetAsString(u"TRUE"); }, true },
    { "BlankTextIsFalse", true, [](TDataBooleanField& f) { f.SetAsString(u"  "); }, false },
    { "EmptyTextIsFalse", true, [](TDataBooleanField& f) { f.SetAsString(u""); }, false },
    { "KeepValueTextKeepsTrue", true, [](TDataBooleanField& f) { f.SetAsString(String(KeepValueText)); }, true },
    { "ExtOneIsTrue", false, [](TDataBooleanField& f) { f.SetAsBooleanExt(1); }, true },
    { "ExtZeroIsFalse", true, [](TDataBooleanField& f) { f.SetAsBooleanExt(0); }, false },
    { "ExtNoValueIsFalse", true, [](TDataBooleanField& f) { f.SetAsBooleanExt(NoBooleanExtValue); }, false },
};

// Every row works on Ventilation, which is in no group, so no group step can move another field's
// count.
class BooleanFieldSetters : public BooleanFieldFixture, public ::testing::WithParamInterface<TSetterRow> {};

// A change fires OnChange once and refreshes the bound control once; no change does neither.
TEST_P(BooleanFieldSetters, LeaveTheValueAndReportARealChange)
{
    const TSetterRow& row = GetParam();
    Ventilation().StoreWithoutGroup(row.Start);
    row.Set(Ventilation());
    EXPECT_EQ(Ventilation().GetAsBoolean(), row.Expected);
    // A change is expected only when the start and the result differ. From false, SetAsInteger(5)
    // gives true and one change. From true, KeepValueText leaves true and gives none.
    const Integer changes = row.Start != row.Expected ? 1 : 0;
    EXPECT_EQ(Changes[2], changes);
    EXPECT_EQ(Controls[2].Values, changes);
    // No row shows a box; an accepted text is taken silently.
    EXPECT_TRUE(Boxes.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, BooleanFieldSetters, ::testing::ValuesIn(kSetterRows), CaseName());

TEST_F(BooleanFieldTest, ATextThatIsNoBooleanChangesNothingAndSaysSo)
{
    Heating().SetAsBoolean(true);
    // Clears the change left by the SetAsBoolean above, so only the text's effect is counted.
    Changes[0] = 0;
    // "może" matches neither text and is no number. The value stays true and one box names the
    // rejected text.
    Heating().SetAsString(u"może");
    EXPECT_TRUE(Heating().GetAsBoolean());
    EXPECT_EQ(Changes[0], 0);
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_NE(Boxes.Boxes[0].Text.find(u"może"), String::npos) << StringToUtf8(Boxes.Boxes[0].Text);
}

// Which field is set to what from which values: the values all four are left
// with, and which of them fired OnChange.
struct TGroupRow {
    const char* Name;
    // These start values are put in with StoreWithoutGroup, so they may break the group rule, as a
    // true Heating beside a true Cooling does.
    bool Start[4];
    // An index into Fields: 0 Heating, 1 Cooling, 2 Ventilation, 3 the lighting field in group 2.
    Integer Set;
    bool Value;
    bool After[4];
    bool Fired[4];
};

// In the first row Heating goes from false to true, so Cooling, also in group 1, drops to false.
// Only Heating fires OnChange, yet Cooling's control is refreshed as well. Setting false, or
// setting a field that is already true, clears nobody. Ventilation (group 0) and the lighting
// field (alone in group 2) have no partner to clear.
const TGroupRow kGroupRows[] = {
    { "TrueClearsTheOtherOfItsGroup", { false, true, true, true }, 0, true, { true, false, true, true },
        { true, false, false, false } },
    { "TrueFromTheOtherSide", { true, false, true, true }, 1, true, { false, true, true, true },
        { false, true, false, false } },
    { "FalseLeavesTheGroupAlone", { true, true, true, true }, 0, false, { false, true, true, true },
        { true, false, false, false } },
    { "AnUnchangedTrueRunsNoGroupStep", { true, true, true, true }, 0, true, { true, true, true, true },
        { false, false, false, false } },
    { "GroupZeroIsNoGroup", { true, true, false, true }, 2, true, { true, true, true, true },
        { false, false, true, false } },
    { "AGroupOfOneHasNoOther", { true, true, true, false }, 3, true, { true, true, true, true },
        { false, false, false, true } },
};

class BooleanFieldGroups : public BooleanFieldFixture, public ::testing::WithParamInterface<TGroupRow> {};

TEST_P(BooleanFieldGroups, ActLikeRadioButtonsWithinTheRecord)
{
    const TGroupRow& row = GetParam();
    // StoreWithoutGroup lets each row start from any mix, without one start value clearing
    // another.
    for (Integer i = 0; i < 4; ++i) Fields[i]->StoreWithoutGroup(row.Start[i]);
    Fields[row.Set]->SetAsBoolean(row.Value);
    for (Integer i = 0; i < 4; ++i) {
        EXPECT_EQ(Fields[i]->GetAsBoolean(), row.After[i]) << i;
        EXPECT_EQ(Changes[i] == 1, row.Fired[i]) << i;
        // A field the group step cleared has its controls refreshed, without OnChange.
        const bool cleared = row.Start[i] && !row.After[i] && i != row.Set;
        EXPECT_EQ(Controls[i].Values, row.Fired[i] || cleared ? 1 : 0) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BooleanFieldGroups, ::testing::ValuesIn(kGroupRows), CaseName());

// Clear refreshes once more of its own.
TEST_F(BooleanFieldTest, ANegativeIntegerClears)
{
    Heating().SetAsBoolean(true);
    Changes[0] = 0;
    Controls[0].Values = 0;
    // The integer -1 clears the field, unlike the text "-1", which the setter table reads as true.
    // One OnChange fires, but the control is refreshed twice.
    Heating().SetAsInteger(-1);
    EXPECT_FALSE(Heating().GetAsBoolean());
    EXPECT_EQ(Changes[0], 1);
    EXPECT_EQ(Controls[0].Values, 2);
}

TEST_F(BooleanFieldTest, TheGroupStepNeedsARecord)
{
    Cooling().SetAsBoolean(true);
    // With no record the field cannot reach its group partners, so both fields end up true.
    Heating().SetRecord(nullptr);
    Heating().SetAsBoolean(true);
    EXPECT_TRUE(Cooling().GetAsBoolean());
    EXPECT_TRUE(Heating().GetAsBoolean());
}

// The field a bound control empties with a blank text tells the control, so it
// does not keep showing True.
TEST_F(BooleanFieldTest, ABlankTextIsAChangeToFalse)
{
    Heating().SetAsBoolean(true);
    Changes[0] = 0;
    Controls[0].Values = 0;
    // The change to false counts once and refreshes the bound control once, like any other change.
    Heating().SetAsString(u"");
    EXPECT_FALSE(Heating().GetAsBoolean());
    EXPECT_EQ(Changes[0], 1);
    EXPECT_EQ(Controls[0].Values, 1);
}

TEST(BooleanFieldUnit, TheRecordUnitsRegisterTheField)
{
    InitializeRecordUnits();
    // The record units register the class under its name, and finalizing removes it, so the lookup
    // afterwards gives null.
    EXPECT_EQ(GetClass(u"TDataBooleanField"), &TDataBooleanField::ClassInfo());
    FinalizeRecordUnits();
    EXPECT_EQ(GetClass(u"TDataBooleanField"), nullptr);
}

} // namespace
