/*
 * Checks how TCustomItemViewVisibilityFormat turns switch-style setters (all, none, one output,
 * current device) into its stored visibility word. It also checks that a read-only format control
 * blocks those setters and how the getters and IsVisible read the word. It confirms that the
 * switch properties are published but not stored, and that a change in visibility reaches the
 * format and its visible linked children. Each parameterised case stores a start word, runs one
 * setter and compares bits. The fixture's MakeFormat and SetControl supply the format and its
 * control.
 */
#include "tests/records/viewformats/ViewFormatTreeFixture.h"
#include "tests/records/viewformats/VisibilityBits.h"

#include "platform/classes/PublishedProperties.h"

#include <functional>

namespace {

using namespace ViewBits;
// Any case that expects All needs the stored bits to equal exactly this union of five bits.
constexpr Word All = A | S | P | F | E;

using TSwitch = std::function<void(TCustomItemViewVisibilityFormat&)>;

// One row: the bits stored before, the setter to run, and the bits expected after it; Name becomes
// the test suffix.
struct TSwitchCase {
    const char* Name;
    Word Old;
    TSwitch Change;
    Word Stored;
};

// Each row traces the rule on one word. For example, LastOutputOnTurnsAllOn starts from S | P | F,
// turns one output on and expects All, so two bits are added. NoOffLeavesNothing expects 0 rather
// than N.
const TSwitchCase SwitchCases[] = {
    { "AllOnTicksEverything", N, [](auto& f) { f.SetIVAll(true); }, All },
    { "AllOffWithEveryOutputStaysAll", All, [](auto& f) { f.SetIVAll(false); }, All },
    { "NoOnClearsTheOutputs", S | P, [](auto& f) { f.SetIVNo(true); }, N },
    { "NoOffLeavesNothing", N, [](auto& f) { f.SetIVNo(false); }, 0 },
    { "ScreenOffTakesAllAway", All, [](auto& f) { f.SetIVOutput(iv_Screen, false); }, P | F | E },
    { "PrinterOnAfterNoClearsNo", N, [](auto& f) { f.SetIVOutput(iv_Printer, true); }, P },
    { "LastOutputOnTurnsAllOn", S | P | F, [](auto& f) { f.SetIVOutput(iv_Excel, true); }, All },
    { "InCurrentDeviceAddsTheScreen", P, [](auto& f) { f.SetVisibleInCurrentDevice(true); }, S | P },
    { "NotInCurrentDeviceTakesScreenAndAll", All, [](auto& f) { f.SetVisibleInCurrentDevice(false); }, P | F | E },
};

class VisibilitySwitchTest : public ViewFormatTreeFixture, public ::testing::WithParamInterface<TSwitchCase> {};

TEST_P(VisibilitySwitchTest, ChangesVisibilityThroughTheRule)
{
    const TSwitchCase& c = GetParam();
    auto& format = MakeFormat();
    format.SetVisibility(TVisibility::FromBits(c.Old));
    // ASSERT stops the case if SetVisibility itself altered the bits, so a failure below points at
    // the setter alone.
    ASSERT_EQ(format.GetVisibility().Bits(), c.Old);
    c.Change(format);
    EXPECT_EQ(format.GetVisibility().Bits(), c.Stored);
}

TEST_P(VisibilitySwitchTest, DoesNothingWhileReadOnly)
{
    const TSwitchCase& c = GetParam();
    auto& format = MakeFormat();
    format.SetVisibility(TVisibility::FromBits(c.Old));
    // The control is applied only after the start word is stored; from then on every setter in the
    // table must leave the bits at Old.
    SetControl(format, { iv_All, iv_ReadOnly });
    c.Change(format);
    EXPECT_EQ(format.GetVisibility().Bits(), c.Old);
}

// The name lambda uses each row's Name as the test suffix, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Switches, VisibilitySwitchTest, ::testing::ValuesIn(SwitchCases),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CustomItemViewVisibilityFormatTest, SwitchesReadAllAsEveryOutput)
{
    TCustomItemViewVisibilityFormat format;
    // A default-constructed format reads as all-on, with each single output on as well.
    EXPECT_TRUE(format.GetIVAll());
    EXPECT_TRUE(format.GetIVOutput(iv_File));
    format.SetVisibility(TVisibility { iv_Printer });
    // Storing only the printer turns the all switch off but does not turn the none switch on.
    EXPECT_FALSE(format.GetIVAll());
    EXPECT_FALSE(format.GetIVOutput(iv_Screen));
    EXPECT_TRUE(format.GetIVOutput(iv_Printer));
    EXPECT_FALSE(format.GetIVNo());
    format.SetIVNo(true);
    EXPECT_TRUE(format.GetIVNo());
}

TEST(CustomItemViewVisibilityFormatTest, SwitchesArePublishedButNotStored)
{
    TCustomItemViewVisibilityFormat format;
    // Writing the published switch applies the same rule as SetIVOutput, so only the other three
    // outputs remain.
    SetPropValue(format, u"IVScreen", Variant(false));
    EXPECT_EQ(format.GetVisibility(), (TVisibility { iv_Printer, iv_File, iv_Excel }));
    const TPropertyInfo* info = FindPropInfo(format.ClassType(), u"IVScreen");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->Stored);
    // The property has a Stored predicate, and it answers false for this format.
    EXPECT_FALSE(info->Stored(format));
}

TEST(CustomItemViewVisibilityFormatTest, IsVisibleTestsVisibilityInTheOutput)
{
    TCustomItemViewVisibilityFormat format;
    format.SetVisibility(TVisibility { iv_Printer });
    EXPECT_TRUE(format.IsVisible(iv_Printer));
    EXPECT_FALSE(format.IsVisible(iv_Screen));
    // iv_All counts as visible here although the word holds only the printer.
    EXPECT_TRUE(format.IsVisible(iv_All));
    // This query answers by the control's list, not by the stored word.
    EXPECT_TRUE(format.IsVisibleInFormatControl(iv_Screen)) << "the format control still lists it";
}

// Counts the change hook.
class TCountingFormat : public TCustomItemViewVisibilityFormat {
public:
    // The override only counts calls, so each count equals the number of times the hook fired.
    void VisibilityChanged() override { ++Changes; }
    Integer Changes { 0 };
};

TEST_F(VisibilitySwitchTest, AChangeIsToldToTheVisibleFormatsBelow)
{
    TCountingFormat root;
    TCountingFormat shown;
    TCountingFormat hidden;
    hidden.SetVisibility(TVisibility { iv_Printer });
    // The reset discards the call from hidden's own SetVisibility, so later counts come only from
    // root.
    hidden.Changes = 0;
    Link(root, shown);
    Link(root, hidden);

    // shown keeps the default word and is told of the change; hidden, stored as printer only, is
    // not.
    root.SetVisibility(TVisibility { iv_Screen, iv_File });
    EXPECT_EQ(root.Changes, 1);
    EXPECT_EQ(shown.Changes, 1);
    EXPECT_EQ(hidden.Changes, 0);

    root.SetVisibility(TVisibility { iv_Screen, iv_File });
    // The count stays at 1, so the hook fires only when the stored bits differ.
    EXPECT_EQ(root.Changes, 1) << "the same value again is no change";
}

} // namespace
