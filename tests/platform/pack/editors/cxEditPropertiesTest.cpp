/*
 * Checks the edit-properties classes through their setters and getters: change notices batched by
 * nested BeginUpdate/EndUpdate, Assign between the same and different property classes, a button
 * edit's starting buttons, how a spin edit turns typed text into a value kept in its range, and
 * how a check box steps through its states. ChangeCounter hooks OnPropertiesChanged, so each test
 * can read how many notices a sequence of calls produced.
 */
#include "platform/pack/editors/cxButtonEditProperties.h"
#include "platform/pack/editors/cxCheckBoxProperties.h"
#include "platform/pack/editors/cxSpinEditProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatConversions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

namespace {

struct ChangeCounter {
    // Replaces whatever OnPropertiesChanged held, and the lambda captures this, so the counter
    // must outlive every change made to the properties it watches.
    explicit ChangeCounter(TcxCustomEditProperties& properties)
    {
        properties.OnPropertiesChanged = [this](TObject*) { ++Count; };
    }
    Integer Count { 0 };
};

TEST(cxEditPropertiesTest, ChangesInsideAnUpdateAreReportedOnceAtItsOutermostEnd)
{
    TcxCustomButtonEditProperties properties;
    ChangeCounter changes(properties);
    properties.SetReadOnly(true);
    EXPECT_EQ(changes.Count, 1);
    properties.SetReadOnly(true);
    EXPECT_EQ(changes.Count, 1) << "setting the same value is no change";

    // Two nested updates hold back the three changes below until the outer EndUpdate, which
    // reports them as one notice, so Count goes from 1 to 2 rather than to 5.
    properties.BeginUpdate();
    properties.BeginUpdate();
    properties.SetMaxLength(5);
    properties.Alignment().SetHorz(taRightJustify);
    properties.Buttons().Add();
    properties.EndUpdate();
    EXPECT_EQ(changes.Count, 1);
    properties.EndUpdate();
    EXPECT_EQ(changes.Count, 2);

    // An update with nothing changed inside fires nothing at its end, and the extra EndUpdate with
    // no matching BeginUpdate is expected neither to notify nor to throw.
    properties.BeginUpdate();
    properties.EndUpdate();
    properties.EndUpdate();
    EXPECT_EQ(changes.Count, 2) << "an update without changes, and an unmatched end, report nothing";
}

TEST(cxEditPropertiesTest, AssignCopiesWhatBothClassesHaveInOneUpdate)
{
    TcxSpinEditProperties source;
    source.SetReadOnly(true);
    source.Alignment().SetVert(taVCenter);
    source.SetMaxLength(7);
    source.SetCharCase(ecUpperCase);
    source.SetValueType(vtFloat);
    source.SetMinValue(-1.5);
    source.SetMaxValue(2.5);
    source.SetIncrement(0.5);
    source.SetDisplayFormat(u"0.00");

    TcxSpinEditProperties spin;
    ChangeCounter changes(spin);
    // Many settings are copied, yet the counter rises by exactly one, so Assign is expected to do
    // all its copying inside a single update.
    spin.Assign(&source);
    EXPECT_EQ(changes.Count, 1);
    EXPECT_TRUE(spin.GetReadOnly());
    EXPECT_EQ(spin.Alignment().GetVert(), taVCenter);
    EXPECT_EQ(spin.GetMaxLength(), 7);
    EXPECT_EQ(spin.GetCharCase(), ecUpperCase);
    EXPECT_EQ(spin.GetValueType(), vtFloat);
    EXPECT_EQ(spin.GetMinValue(), -1.5);
    EXPECT_EQ(spin.GetMaxValue(), 2.5);
    EXPECT_EQ(spin.GetIncrement(), 0.5);
    // The expected text comes from FormatFloat with the same pattern rather than from a literal,
    // so the check holds whatever the locale's decimal separator is.
    EXPECT_EQ(spin.GetDisplayText(Variant(1.0)), FormatFloat(u"0.00", 1.0));

    // Across classes only the common ancestor's settings travel.
    TcxCheckBoxProperties checkBox;
    checkBox.Assign(&source);
    EXPECT_TRUE(checkBox.GetReadOnly());
    TcxSpinEditProperties fromCheckBox;
    fromCheckBox.Assign(&checkBox);
    EXPECT_TRUE(fromCheckBox.GetReadOnly());
    // The check box has no MaxValue, so the spin properties built from it keep their default of 0,
    // while ReadOnly, which both classes share, comes across.
    EXPECT_EQ(fromCheckBox.GetMaxValue(), 0);

    // A null source is an error, not a no-op.
    EXPECT_THROW(spin.Assign(nullptr), EConvertError);
}

TEST(cxEditPropertiesTest, AButtonEditStartsWithOneEllipsisButtonAndCopiesItsButtons)
{
    TcxCustomButtonEditProperties properties;
    ASSERT_EQ(properties.Buttons().Count(), 1);
    EXPECT_EQ(properties.Buttons().Items(0)->GetKind(), bkEllipsis);
    EXPECT_TRUE(properties.Buttons().Items(0)->GetVisible());
    EXPECT_THROW(properties.Buttons().Items(1), EListError);

    properties.Buttons().Add()->SetKind(bkDown);
    properties.Buttons().Items(0)->SetVisible(false);
    TcxCustomButtonEditProperties copy;
    copy.Assign(&properties);
    ASSERT_EQ(copy.Buttons().Count(), 2);
    EXPECT_FALSE(copy.Buttons().Items(0)->GetVisible());
    EXPECT_EQ(copy.Buttons().Items(1)->GetKind(), bkDown);
    // The copied buttons keep their order, so the added kBown button is second in the copy as
    // well.
    EXPECT_EQ(copy.Buttons().Items(1)->GetIndex(), 1);
    EXPECT_EQ(TcxSpinEditProperties().Buttons().Count(), 0) << "a spin editor steps with its keys";
}

TEST(cxEditPropertiesTest, SpinValuesFollowTheValueTypeAndTheRange)
{
    TcxSpinEditProperties spin;
    spin.SetMinValue(1);
    spin.SetMaxValue(10);
    // Texts in the locale's number form, as a person types them.
    const auto number = [](Double value) { return FloatToStr(value); };
    struct Case {
        TcxSpinEditValueType Type;
        String Text;
        String Shown;
    };
    // Worked cases with the range 1..10: as vtInt, 4.6 rounds to 5, 40 is clamped to 10 and -3 to
    // 1; as vtFloat, 2.25 passes unchanged and 12.5 is clamped to 10; text that is no number gives
    // Null, whose edit text is empty.
    const Case cases[] = {
        { vtInt, number(4), u"4" }, { vtInt, number(4.6), u"5" }, { vtInt, number(40), u"10" },
        { vtInt, number(-3), u"1" }, { vtFloat, number(2.25), number(2.25) }, { vtFloat, number(12.5), u"10" },
        { vtInt, u"abc", u"" },
    };
    for (const Case& c : cases) {
        // The value type changes per case on the same object, so the range set above applies to
        // every case.
        spin.SetValueType(c.Type);
        EXPECT_EQ(spin.GetEditText(spin.ValueOfText(c.Text)), c.Shown) << StringToUtf8(c.Text);
    }
    EXPECT_TRUE(VarIsNull(spin.ValueOfText(u"abc")));
}

TEST(cxEditPropertiesTest, ACheckBoxGoesRoundItsStates)
{
    TcxCheckBoxProperties checkBox;
    // Without AllowGrayed the states alternate between unchecked and checked.
    EXPECT_TRUE(checkBox.NextValue(Variant(false)).AsBoolean());
    EXPECT_FALSE(checkBox.NextValue(Variant(true)).AsBoolean());
    EXPECT_TRUE(checkBox.NextValue(Null()).AsBoolean()) << "no value counts as unchecked without grayed";
    checkBox.SetAllowGrayed(true);
    // With AllowGrayed, checked moves on to Null, the grayed state, and Null moves on to
    // unchecked.
    EXPECT_TRUE(VarIsNull(checkBox.NextValue(Variant(true))));
    EXPECT_FALSE(checkBox.NextValue(Null()).AsBoolean());
    // A value that cannot be read as a boolean maps to grayed when the second argument is true.
    EXPECT_EQ(CheckBoxStateOf(Variant(u"nonsense"), true), TcxCheckBoxState::cbsGrayed);
}

} // namespace
