/*
 * Checks how a field's visibility and column visibility follow from its option bits, the two
 * forced flags and its record. One parameterised table sets these on the fixture's attached Name
 * field or its unattached Loose field, then reads both results. Further tests cover the option
 * bits of a fresh field, the single property refresh when the forced state changes, project parts
 * falling back to the record, and the base field's defaults.
 */
#include "tests/records/RecordFixture.h"

namespace {

enum class TForce { None, HiddenTrue, HiddenFalse, VisibleTrue, VisibleFalse };

// One row: the visible and column bits, which forced setter runs and with what argument, whether
// the field belongs to the record, and the record's visibility, followed by the expected
// GetVisible and GetColumnVisible.
struct TVisibilityCase {
    const char* Name;
    bool VisibleBit;
    bool ColumnBit;
    TForce Force;
    bool Attached;
    bool RecordVisible;
    bool Visible;
    bool ColumnVisible;
};

// The rows show four rules. Column visibility needs the field visible and its column bit set.
// Forcing visible overrides a clear visible bit and a hidden record, but not a clear column bit.
// SetForcedHidden(false) acts as forced visible and SetForcedVisible(false) as forced hidden. A
// field with no record ignores the record's flag.
const TVisibilityCase kVisibilityCases[] = {
    { "plain", true, true, TForce::None, true, true, true, true },
    { "record hidden", true, true, TForce::None, true, false, false, false },
    { "no record", true, true, TForce::None, false, false, true, true },
    { "bit 0 clear", false, true, TForce::None, false, true, false, false },
    { "bit 10 clear", true, false, TForce::None, true, true, true, false },
    { "forced hidden", true, true, TForce::HiddenTrue, true, true, false, false },
    { "unhidden is forced visible", false, true, TForce::HiddenFalse, true, false, true, true },
    { "forced visible", false, true, TForce::VisibleTrue, true, false, true, true },
    { "forced visible, bit 10 clear", true, false, TForce::VisibleTrue, true, true, true, false },
    { "not visible is forced hidden", true, true, TForce::VisibleFalse, false, true, false, false },
};

class FieldVisibility : public RecordFixture, public ::testing::WithParamInterface<TVisibilityCase> {};

TEST_P(FieldVisibility, FollowsBitsForcedFlagsAndRecord)
{
    const TVisibilityCase& c = GetParam();
    TTestField* field = c.Attached ? Name : Loose;
    field->SetVisible(c.VisibleBit);
    field->SetColumnVisible(c.ColumnBit);
    Rec->SetVisible(c.RecordVisible);
    switch (c.Force) {
    case TForce::None: break;
    case TForce::HiddenTrue: field->SetForcedHidden(true); break;
    case TForce::HiddenFalse: field->SetForcedHidden(false); break;
    case TForce::VisibleTrue: field->SetForcedVisible(true); break;
    case TForce::VisibleFalse: field->SetForcedVisible(false); break;
    }
    EXPECT_EQ(field->GetVisible(), c.Visible);
    EXPECT_EQ(field->GetColumnVisible(), c.ColumnVisible);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldVisibility, ::testing::ValuesIn(kVisibilityCases), CaseName());

TEST_F(RecordFixture, ANewFieldHasBitsZeroTwoFourSevenNineAndTenSet)
{
    TTestField field(nullptr);
    // Bits 0, 2, 4, 7, 9 and 10 are set, and neither forced flag is on.
    EXPECT_EQ(field.Options(), 0b110'1001'0101u);
    EXPECT_FALSE(field.IsForcedHidden());
    EXPECT_FALSE(field.IsForcedVisible());
}

TEST_F(RecordFixture, ChangingTheForcedStateRefreshesThePropertiesOnce)
{
    TFakeBoundControl control;
    control.SetQNField(Name);
    // The first call already makes the field forced visible, so the repeat and
    // SetForcedVisible(true) change nothing and add no refresh.
    Name->SetForcedHidden(false);
    Name->SetForcedHidden(false);
    Name->SetForcedVisible(true);
    EXPECT_EQ(control.Props, 1);
    Name->SetForcedHidden(true);
    EXPECT_EQ(control.Props, 2);
    EXPECT_EQ(control.Values, 0);
}

TEST_F(RecordFixture, ProjectPartsFallBackToTheRecordsMask)
{
    // A field with no mask of its own reports its record's mask; its own mask then wins, and a
    // field without a record reports zero.
    Rec->SetProjectParts(WordToProjectParts(0x0005));
    EXPECT_EQ(ProjectPartsToWord(Name->GetProjectParts()), 0x0005);
    Name->SetProjectParts(WordToProjectParts(0x0002));
    EXPECT_EQ(ProjectPartsToWord(Name->GetProjectParts()), 0x0002);
    EXPECT_EQ(ProjectPartsToWord(Loose->GetProjectParts()), 0);
}

TEST_F(RecordFixture, TheBaseFieldAnswersTheBaseDefaults)
{
    TQNField0 base(nullptr);
    // GetField on a bare base field throws, while a derived field returns itself.
    EXPECT_THROW(base.GetField(), EInvalidCast);
    EXPECT_EQ(Name->GetField(), Name);
    EXPECT_EQ(base.GetCaption(), u"");
    EXPECT_FALSE(base.IsCaptionStored());
    EXPECT_EQ(base.GetLinkedObject(), nullptr);
    TObject linked;
    // A field reports its record's linked object.
    Rec->SetLinkedObjectSilent(&linked);
    EXPECT_EQ(Name->GetLinkedObject(), &linked);
}

} // namespace
