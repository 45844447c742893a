/*
 * Tests the property setters of a text field. Each setter is expected to refresh the bound
 * controls exactly once, through either a property refresh or a value refresh, and not at all for
 * an unchanged value; the hide options skip the refresh while designing or loading. Further tests
 * check how the option setters combine in Options, how MaxLength is clamped per data type, and how
 * the tab, tree and column widths fall back on one another or on an inherited source field.
 */
#include "tests/records/fields/FieldTextFixture.h"

#include <functional>

namespace {

// Names which of the bound control's two counters a setter is expected to raise.
enum class TRefresh { Props, Values };

struct TSetterCase {
    const char* Name;
    std::function<void(TCustomQNField&)> Set;
    TRefresh Refresh;
};

// The first group should raise the property counter and the rest the value counter; each value
// must differ from what the field starts with, or the first call would not refresh.
const TSetterCase kSetterCases[] = {
    { "Caption", [](TCustomQNField& f) { f.SetCaption(u"Długość"); }, TRefresh::Props },
    { "TabCaption", [](TCustomQNField& f) { f.SetTabCaption(u"Dł."); }, TRefresh::Props },
    { "Units in brackets", [](TCustomQNField& f) { f.SetUnits(u"[m]"); }, TRefresh::Props },
    { "ErrorMsg", [](TCustomQNField& f) { f.SetErrorMsg(u"Źle"); }, TRefresh::Props },
    { "ErrorColor", [](TCustomQNField& f) { f.SetErrorColor(clBlue); }, TRefresh::Props },
    { "BtnStyle", [](TCustomQNField& f) { f.SetBtnStyle(btnsDots); }, TRefresh::Props },
    { "Enabled", [](TCustomQNField& f) { f.SetEnabled(false); }, TRefresh::Props },
    { "ReadOnly", [](TCustomQNField& f) { f.SetReadOnly(true); }, TRefresh::Props },
    { "Required", [](TCustomQNField& f) { f.SetRequired(false); }, TRefresh::Props },
    { "Calculated", [](TCustomQNField& f) { f.SetCalculated(true); }, TRefresh::Props },
    { "Visible", [](TCustomQNField& f) { f.SetVisible(false); }, TRefresh::Props },
    { "ColumnVisible", [](TCustomQNField& f) { f.SetColumnVisible(false); }, TRefresh::Props },
    { "HideContrtolsIfEmpty", [](TCustomQNField& f) { f.SetHideContrtolsIfEmpty(true); }, TRefresh::Props },
    { "HideContrtolsIfDefaultValue", [](TCustomQNField& f) { f.SetHideContrtolsIfDefaultValue(true); },
        TRefresh::Props },
    { "Alignment", [](TCustomQNField& f) { f.SetAlignment(TAlignmentEx::taCenter); }, TRefresh::Values },
    { "MaxLength", [](TCustomQNField& f) { f.SetMaxLength(12); }, TRefresh::Values },
    { "DisplayLength", [](TCustomQNField& f) { f.SetDisplayLength(8); }, TRefresh::Values },
    { "TabDisplayLength", [](TCustomQNField& f) { f.SetTabDisplayLength(10); }, TRefresh::Values },
    { "TabTextDisplayStyle", [](TCustomQNField& f) { f.SetTabTextDisplayStyle(texds_Caption_Text); },
        TRefresh::Values },
    { "TabPictureWidth", [](TCustomQNField& f) { f.SetTabPictureWidth(16); }, TRefresh::Values },
    { "DisplayStyle", [](TCustomQNField& f) { f.SetDisplayStyle(dsIdStr); }, TRefresh::Values },
};

class FieldSetter : public FieldTextFixture, public ::testing::WithParamInterface<TSetterCase> {};

TEST_P(FieldSetter, RefreshesTheBoundControlsOnceAndNotForTheSameValue)
{
    const TSetterCase& c = GetParam();
    Control.SetQNField(&Field);
    // The second call with the same value must not refresh again, so each counter ends at exactly
    // 0 or 1.
    c.Set(Field);
    c.Set(Field);
    const bool props = c.Refresh == TRefresh::Props;
    // Caption, for example, gives Props 1 and Values 0, while MaxLength gives Props 0 and Values
    // 1.
    EXPECT_EQ(Control.Props, props ? 1 : 0);
    EXPECT_EQ(Control.Values, props ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldSetter, ::testing::ValuesIn(kSetterCases), CaseName());

TEST_F(FieldTextFixture, TheHideOptionsRefreshOnlyOnARunningForm)
{
    Control.SetQNField(&Field);
    // While designing or loading, a hide option stores its bit without any refresh. Only the later
    // change, made with both flags off, is expected to count one.
    Field.SetDesigning(true);
    Field.SetHideContrtolsIfEmpty(true);
    Field.SetDesigning(false);
    Field.SetLoading(true);
    Field.SetHideContrtolsIfDefaultValue(true);
    Field.SetLoading(false);
    EXPECT_EQ(Control.Props, 0);
    EXPECT_TRUE(Field.HasOption(foHideContrtolsIfEmpty));
    EXPECT_TRUE(Field.HasOption(foHideContrtolsIfDefaultValue));
    Field.SetHideContrtolsIfEmpty(false);
    EXPECT_EQ(Control.Props, 1);
}

TEST_F(FieldTextFixture, OptionSettersMoveTheirBitsAndVisibility)
{
    // Hiding the field hides its column too, but the column can also be hidden on its own while
    // the field stays visible.
    Field.SetVisible(false);
    EXPECT_FALSE(Field.GetVisible());
    EXPECT_FALSE(Field.GetColumnVisible());
    Field.SetVisible(true);
    Field.SetColumnVisible(false);
    EXPECT_TRUE(Field.GetVisible());
    EXPECT_FALSE(Field.GetColumnVisible());
    Field.SetReadOnly(true);
    Field.SetRequired(false);
    Field.SetEnabled(false);
    Field.SetCalculated(true);
    // The expected set has no required or column-visible bit, and disabling still leaves
    // foStoreEnabled and foStoreForResEnabled in it.
    EXPECT_EQ(Field.Options(), foVisible | foReadOnly | foCalculated | foStoreEnabled | foStoreForResEnabled);
}

struct TLengthCase {
    const char* Name;
    Byte DataType;
    Integer Set;
    Integer MaxLength;
};

// A negative value becomes 0. Data types 3, 5, 7 and 10 cap the length at 1024, while 1, 8 and 11
// keep the value: 5000 stays 5000 on type 1 but becomes 1024 on type 3.
const TLengthCase kLengthCases[] = {
    { "negative", 1, -5, 0 },
    { "long string", 1, 5000, 5000 },
    { "long integer", 3, 5000, 1024 },
    { "long byte", 5, 1025, 1024 },
    { "long float", 7, 2000, 1024 },
    { "long float kind", 10, 2000, 1024 },
    { "long integer kind 8", 8, 2000, 2000 },
    { "long lookup", 11, 2000, 2000 },
};

class FieldMaxLength : public FieldTextFixture, public ::testing::WithParamInterface<TLengthCase> {};

TEST_P(FieldMaxLength, IsClampedToTheDataType)
{
    const TLengthCase& c = GetParam();
    // The data type is set first because the clamp depends on it.
    Field.DataType = c.DataType;
    Field.SetMaxLength(c.Set);
    EXPECT_EQ(Field.GetMaxLength(), c.MaxLength);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldMaxLength, ::testing::ValuesIn(kLengthCases), CaseName());

TEST_F(FieldTextFixture, WidthsFallBackAndClampNegativesToZero)
{
    // Negative widths are stored as 0. A tab length of 0 falls back to the display length, and the
    // tree length and base column width follow the tab length.
    Field.SetDisplayLength(-3);
    Field.SetTabPictureWidth(-1);
    Field.SetTreeDisplayLength(-2);
    EXPECT_EQ(Field.GetDisplayLength(), 0);
    EXPECT_EQ(Field.GetTabPictureWidth(), 0);
    // With display 7 and the tab and tree lengths at 0, all three derived widths read 7.
    Field.SetDisplayLength(7);
    EXPECT_EQ(Field.GetTabDisplayLength(), 7);
    EXPECT_EQ(Field.GetBaseColumnWidth(), 7);
    EXPECT_EQ(Field.GetTreeDisplayLength(), 7);
    Field.SetTabDisplayLength(12);
    EXPECT_EQ(Field.GetTabDisplayLength(), 12);
    EXPECT_EQ(Field.GetBaseColumnWidth(), 12);
    EXPECT_EQ(Field.GetTreeDisplayLength(), 12);
    Field.SetTreeDisplayLength(20);
    EXPECT_EQ(Field.GetTreeDisplayLength(), 20);
    // A tab length of -4 is stored as 0, so the tab length falls back to the display length of 7
    // again.
    Field.SetTabDisplayLength(-4);
    EXPECT_EQ(Field.StoredTabDisplayLength(), 0);
    EXPECT_EQ(Field.GetTabDisplayLength(), 7);
}

TEST_F(FieldTextFixture, AnInheritedColumnWidthIsTheSources)
{
    TTextTestField source;
    source.SetTabDisplayLength(15);
    Field.SetTabDisplayLength(5);
    Field.SetSourceField(&source);
    // Once the tab length is inherited, the field reports the source's 15 instead of its own 5.
    Field.SetInherOptions(TInherOptions { io_TabDisplayLength });
    EXPECT_EQ(Field.GetTabDisplayLength(), 15);
    EXPECT_EQ(Field.GetBaseColumnWidth(), 15);
    // The copy at the option change went through the setter.
    EXPECT_EQ(Field.StoredTabDisplayLength(), 15);
    // Later changes to the source are read through, not only the copy made when the option
    // changed.
    source.SetTabDisplayLength(20);
    EXPECT_EQ(Field.GetTabDisplayLength(), 20);
}

} // namespace
