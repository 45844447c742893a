/*
 * Tests how markup arguments are read: ReadMarkupNumber turns text into an Integer, through the
 * expression evaluator when one exists, and IsMarkupNameAccepted refuses blank names. The fixture
 * creates the evaluator and CheckResult and frees them in reverse order. The plain tests run
 * without them, and there only bare integers pass. A refused argument must leave both the output
 * value and CheckResult untouched, and MessagesEnabled must end as it started.
 */
#include "tools/markup/MarkupArguments.h"

#include "tools/formula/CalcExpress.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

namespace {

struct TNumberCase {
    const char* Name;
    String Argument;
    bool Accepted;
    Integer Value;
};

// "12,5" halves to even, giving 12; blanks, words, division by zero and 65 digits are all refused.
const TNumberCase NumberCases[] = {
    { "plain", u"255", true, 255 },
    { "expression", u"2*100+55", true, 255 },
    { "equals sign and blanks", u" =12 ", true, 12 },
    { "decimal comma, halves to even", u"12,5", true, 12 },
    { "negative", u"-3", true, -3 },
    { "blank gives the marker", u"  ", false, 0 },
    { "marker clamps to its neighbour", u"-2147483647", true, -2147483646 },
    { "word", u"red", false, 0 },
    { "division by zero", u"1/0", false, 0 },
    { "far too long for a number", String(65, u'1'), false, 0 },
};

class MarkupArgumentsTest : public testing::Test {
protected:
    MarkupArgumentsTest()
    {
        CreateCalcExpress();
        CreateCheckResult();
    }
    ~MarkupArgumentsTest() override
    {
        FreeCheckResult();
        FreeCalcExpress();
    }
};

TEST_F(MarkupArgumentsTest, ReadsNumbersTolerantlyWithBoxesOff)
{
    MessagesEnabled = true;
    for (const TNumberCase& c : NumberCases) {
        // -1 is none of the accepted values, so an output left untouched shows.
        Integer value = -1;
        EXPECT_EQ(ReadMarkupNumber(c.Argument, value), c.Accepted) << c.Name;
        EXPECT_EQ(value, c.Accepted ? c.Value : -1) << c.Name << ": a refused argument leaves the value";
        EXPECT_TRUE(MessagesEnabled) << c.Name;
    }
}

TEST_F(MarkupArgumentsTest, BadNumberLeavesTheCheckResultAlone)
{
    // Set beforehand, so any write by the failed read would show.
    CheckResult->SetKind(ckOutOfRange);
    CheckResult->SetEnteredText(u"typed");
    Integer value = 0;
    EXPECT_FALSE(ReadMarkupNumber(u"red", value));
    EXPECT_EQ(CheckResult->Kind(), ckOutOfRange);
    EXPECT_EQ(CheckResult->EnteredText, u"typed");
}

TEST(MarkupArguments, WithoutTheEvaluatorTakesPlainIntegers)
{
    // No fixture here, so the evaluator was never created.
    ASSERT_EQ(CalcExpress, nullptr);
    Integer value = 0;
    EXPECT_TRUE(ReadMarkupNumber(u"255", value));
    EXPECT_EQ(value, 255);
    EXPECT_FALSE(ReadMarkupNumber(u"2*3", value));
    // Without the evaluator, the value that would be clamped is refused instead.
    EXPECT_FALSE(ReadMarkupNumber(u"-2147483647", value));
}

TEST(MarkupArguments, NamesMustNotBeBlank)
{
    EXPECT_TRUE(IsMarkupNameAccepted(u"Courier New"));
    EXPECT_TRUE(IsMarkupNameAccepted(u" x "));
    EXPECT_FALSE(IsMarkupNameAccepted(u""));
    EXPECT_FALSE(IsMarkupNameAccepted(u" \t\r\n"));
}

} // namespace
