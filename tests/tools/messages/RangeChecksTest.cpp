/*
 * Tests the range checks on top of ConversionFixture, which installs the message table and records
 * message boxes instead of showing them. CheckValueInRange, CheckValueRequiredInRange and
 * CheckNumTextInRange each return whether the value passes, and leave the outcome in the shared
 * CheckResult: its kind, the value and the bounds. On failure the MsgId argument picks the box: 0
 * gives the program's range message, a positive id gives the caller's message with the same three
 * numbers, and a negative id gives none. RecordEarlierFailure first fills CheckResult with another
 * failure, so a test can see that a passing check cleared it.
 */
#include "tools/messages/RangeChecks.h"

#include "tests/tools/numbers/ConversionFixture.h"

#include "tools/numbers/NoValues.h"

namespace {

class RangeChecksTest : public ConversionFixture {};

// The fixture's message 3187 with 11, 1 and 10 in place of its three %G and the !B and !b mark-up
// removed, as recorded boxes hold the plain text.
const String kOutOfRangeText = u"Wprowadzona wartość 11 nie mieści się w przedziale 1 .. 10.";
// Message 3174 as it is, the box for a required value that is missing.
const String kNoNumberText = u"W polu nie została podana prawidłowa wartość liczbowa.";

} // namespace

TEST_F(RangeChecksTest, PassingValuesClearTheCheckResult)
{
    struct TCase {
        const char* Name;
        Double Value, Min, Max;
    };
    // In the last row Min is above Max, and the check accepts 5 as though no range were set.
    const TCase cases[] = {
        { "no value passes any range", NoFloatValue, 1, 10 },
        { "inside", 5, 1, 10 },
        { "on the lower bound", 1, 1, 10 },
        { "on the upper bound", 10, 1, 10 },
        { "Min above Max: no range in force", 5, 10, 1 },
    };
    for (const TCase& row : cases) {
        // Each row starts from a failure of another kind, so the expectations below prove that the
        // check reset the kind and the entered text, rather than finding them empty already.
        RecordEarlierFailure();
        EXPECT_TRUE(CheckValueInRange(0, row.Value, row.Min, row.Max)) << row.Name;
        EXPECT_EQ(CheckResult->Kind(), ckNone) << row.Name;
        EXPECT_EQ(CheckResult->EnteredText, u"") << row.Name;
    }
    // No row, passing at MsgId 0, produced a box.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RangeChecksTest, ValueOutsideTheRangeIsRecordedAndShownByMsgId)
{
    struct TCase {
        const char* Name;
        Integer MsgId;
        std::vector<String> ExpectedBoxes;
    };
    const TCase cases[] = {
        { "0: the program's range message", 0, { kOutOfRangeText } },
        { "above 0: the caller's message with the same arguments", kCustomRangeMsg, { u"Liczba 11 spoza 1-10" } },
        { "below 0: silent", -1, {} },
    };
    for (const TCase& row : cases) {
        // Collects the boxes shown during this row alone, so each row's list can be compared
        // exactly.
        TScriptedMessageBoxes boxes;
        // 11 lies above Max 10. Kind, value and bounds are recorded in the same way whatever MsgId
        // chooses to show.
        EXPECT_FALSE(CheckValueInRange(row.MsgId, 11, 1, 10)) << row.Name;
        EXPECT_EQ(CheckResult->Kind(), ckOutOfRange) << row.Name;
        EXPECT_EQ(CheckResult->DataType, 7) << row.Name;
        EXPECT_EQ(CheckResult->Value, 11) << row.Name;
        EXPECT_EQ(CheckResult->Min, 1) << row.Name;
        EXPECT_EQ(CheckResult->Max, 10) << row.Name;
        std::vector<String> texts;
        for (const TMessageBoxRequest& box : boxes.Boxes)
            texts.push_back(box.Text);
        EXPECT_EQ(texts, row.ExpectedBoxes) << row.Name;
    }
}

TEST_F(RangeChecksTest, RequiredValueMustBeGivenWhateverMsgIdSays)
{
    // A negative MsgId silences only the range message. A missing required value still shows
    // message 3174.
    EXPECT_FALSE(CheckValueRequiredInRange(-1, NoFloatValue, 1, 10));
    EXPECT_EQ(CheckResult->Kind(), ckNoValue);
    EXPECT_EQ(CheckResult->DataType, 7);
    EXPECT_EQ(CheckResult->Value, NoFloatValue);
    EXPECT_EQ(BoxTexts(), std::vector<String> { kNoNumberText });

    // Out of range reports only the range, once.
    EXPECT_FALSE(CheckValueRequiredInRange(0, 11, 1, 10));
    EXPECT_EQ(CheckResult->Kind(), ckOutOfRange);
    // The list holds the earlier missing-value box and exactly one range box, so a present value
    // that is out of range is not also reported as missing.
    EXPECT_EQ(BoxTexts(), (std::vector<String> { kNoNumberText, kOutOfRangeText }));

    // A recorded failure before a passing call shows that the call resets CheckResult to ckNone.
    RecordEarlierFailure();
    EXPECT_TRUE(CheckValueRequiredInRange(0, 5, 1, 10));
    EXPECT_EQ(CheckResult->Kind(), ckNone);
}

TEST_F(RangeChecksTest, NumberTextIsReadThenChecked)
{
    // The text is computed before the check: 2*3 gives 6, which lies inside 1..10.
    EXPECT_TRUE(CheckNumTextInRange(u"2*3", 0, 1, 10));
    // Blank text reads as no value, which passes any range.
    EXPECT_TRUE(CheckNumTextInRange(u"  ", 0, 1, 10));
    // The leading = is dropped and the comma is read as a decimal separator, so 5,5*2 is 11, which
    // is above 10. MsgId -1 keeps the failure silent.
    EXPECT_FALSE(CheckNumTextInRange(u"=5,5*2", -1, 1, 10));
    EXPECT_EQ(CheckResult->Kind(), ckOutOfRange);
    EXPECT_EQ(CheckResult->Value, 11);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(RangeChecksTest, TextThatIsNoNumberKeepsTheEvaluatorsReport)
{
    // Text that is not a number fails before any range is looked at, so CheckResult keeps the
    // evaluator's ckWrongType and the entered text.
    EXPECT_FALSE(CheckNumTextInRange(u"abc", 0, 1, 10));
    EXPECT_EQ(CheckResult->Kind(), ckWrongType);
    EXPECT_EQ(CheckResult->EnteredText, u"abc");
    // The simple evaluator's box only; the check adds none.
    ASSERT_EQ(Boxes().size(), 1u);
    // The one box comes from the evaluator and names the entered text.
    EXPECT_NE(Boxes()[0].Text.find(u"abc"), String::npos);
}
