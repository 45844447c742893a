/*
 * Tests the two bit rules behind a visibility set. ApplyVisibilityRule turns the old stored bits
 * and a requested value into the bits that are kept. TestVisibility decides whether a set of bits
 * allows a given output. Each rule case is one old/requested/stored triple, and a second test
 * checks that every stored result comes back unchanged when requested from the default. This is
 * what lets a resource written with such a value read back the same.
 */
#include "records/fields/ViewFormatTypes.h"
#include "tests/records/viewformats/VisibilityBits.h"

#include <gtest/gtest.h>

namespace {

using namespace ViewBits;
constexpr Word Outputs = S | P | F | E;
// Bits outside the visibility bits, used to show that the rule passes them through unchanged.
constexpr Word ReadOnly = 0x40, DontAddSelf = 0x80;

struct TRuleCase {
    const char* Name;
    Word Old;
    Word Requested;
    // Stored is what ApplyVisibilityRule(Old, Requested) must return.
    Word Stored;
};

const TRuleCase RuleCases[] = {
    { "SameValueChangesNothing", S | N, S | N, S | N },
    { "ScreenAndPrinterStayExactlyThose", A | Outputs, S | P, S | P },
    { "AddingFileAndSpreadsheetTurnsAllOn", S | P, Outputs, A | Outputs },
    { "AllAndNoTogetherGiveAllAndTheOutputs", S, A | N, A | Outputs },
    { "AllWithNoAndAnOutputGiveAll", 0, A | N | P, A | Outputs },
    { "NoAloneClearsEverythingElse", A | Outputs, N, N },
    { "NoAddedToOutputsDropsThem", S | P, S | P | N, N },
    { "AllAddedDropsNo", N, A | N, A | Outputs },
    { "AllAloneSetsTheOutputs", 0, A, A | Outputs },
    { "AnOutputNextToAKeptNoClearsBoth", N, N | F, 0 },
    { "RemovingAnOutputClearsAll", A | Outputs, A | S | P | F, A | Outputs },
    { "OutputsWithoutAllStayWithoutAll", A | Outputs, S | P | F, S | P | F },
    { "AllOutputsWithoutTheAllBitGetIt", S, Outputs, A | Outputs },
    { "EmptyStaysEmpty", A | Outputs, 0, 0 },
    { "FlagBitsPassAsRequested", A | Outputs, S | ReadOnly | DontAddSelf, S | ReadOnly | DontAddSelf },
    { "FlagBitsTakeNoPartInWhatWasAdded", S | ReadOnly, S | N, N },
};

class VisibilityRuleTest : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(VisibilityRuleTest, StoresWhatTheRuleGives)
{
    const TRuleCase& c = GetParam();
    EXPECT_EQ(ApplyVisibilityRule(c.Old, c.Requested), c.Stored)
        << "old " << c.Old << ", requested " << c.Requested;
}

INSTANTIATE_TEST_SUITE_P(Pairs, VisibilityRuleTest, ::testing::ValuesIn(RuleCases),
    [](const auto& info) { return std::string(info.param.Name); });

// Every stored value is one the rule keeps when it is requested again from the
// default: a resource read back gives what was written.
TEST(VisibilityRuleTest, StoredValuesReadBackFromTheDefault)
{
    for (const TRuleCase& c : RuleCases) {
        // A request equal to the old value is kept as it is rather than produced by the rule, so
        // it shows nothing about reading back.
        if (c.Old == c.Requested) continue;
        // For example, NoAddedToOutputsDropsThem stores N, and requesting N from A | Outputs again
        // gives N, as NoAloneClearsEverythingElse shows.
        EXPECT_EQ(ApplyVisibilityRule(A | Outputs, c.Stored), c.Stored) << c.Name;
    }
}

struct TTestCase {
    const char* Name;
    Word Bits;
    TDisplayDevice Output;
    bool Visible;
};

const TTestCase TestCases[] = {
    { "NoHidesOnScreen", A | Outputs | N, iv_Screen, false },
    { "NoHidesEverywhere", N, iv_All, false },
    { "AllIsNotShownAsParent", A | Outputs, iv_No, false },
    { "AllShowsOnFile", A, iv_File, true },
    { "PrinterOnlyShowsForAll", P, iv_All, true },
    { "PrinterOnlyShowsOnPrinter", P, iv_Printer, true },
    { "PrinterOnlyHidesOnScreen", P, iv_Screen, false },
    { "NothingHidesForAll", 0, iv_All, false },
    { "SpreadsheetBitShowsInSpreadsheet", E, iv_Excel, true },
};

class VisibilityTestTest : public ::testing::TestWithParam<TTestCase> {};

TEST_P(VisibilityTestTest, GivesTheVerdict)
{
    const TTestCase& c = GetParam();
    EXPECT_EQ(TestVisibility(c.Bits, c.Output), c.Visible) << "bits " << c.Bits << ", output " << int(c.Output);
}

INSTANTIATE_TEST_SUITE_P(Sets, VisibilityTestTest, ::testing::ValuesIn(TestCases),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
