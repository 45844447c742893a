/*
 * Tests SimpleEvaluate, which turns a formula text into a double: it returns false when the text
 * is accepted and true when it is refused, and on refusal it sets the value to NoFloatValue. A
 * refused text shows at most one error box and fills the global CheckResult with the message, its
 * kind and the text as entered. The fixture installs a string table holding the evaluator's
 * messages and creates a fresh CheckResult for each test, then puts both back afterwards. The
 * tests cover accepted and blank texts, the message chosen for each kind of fault, silent
 * refusals, runs with messages turned off, and texts longer than the evaluator's buffer.
 */
#include "tools/formula/SimpleCalc.h"

#include "platform/os/MessageBox.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/Utf.h"
#include "resources/ProgramResources.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// The evaluator's messages, as the string table holds them.
constexpr std::string_view EvaluatorMessages = R"rc(
STRINGTABLE
BEGIN
    3210, "Liczba lewych nawiasów '(' jest większa od liczby prawych nawiasów ')'"
    3211, "Liczba lewych nawiasów '(' jest mniejsza od liczby prawych nawiasów ')'"
    3212, "Wprowadzona wielkość !B%S!b nie jest liczbą lub nie mieści się w dopuszczalnym zakresie."
    3213, "Nieprawidłowa kombinacja operatorów lub znaków !B%S!b. Użyj nawiasów do rozdzielenie operatorów np. 20--20 zastąp 20-(-20)"
    3214, "Brak argumentu"
    3215, "Nieprawidłowy operator !B%S!b"
    3216, "Dzielenie przez zero"
    3217, "Ujemna liczba !B%G!b nie może być podnoszona do potęgi"
END
)rc";

// The program's string table with the evaluator's messages, a scripted box answerer
// and a fresh check result for every test.
class SimpleCalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's own table goes in first; the evaluator's messages are appended only if id
        // 3210 has no text, so LoadStr can return the templates the rejection test compares
        // against.
        InstallStringTable(StringTableSource());
        if (LoadStr(3210).empty()) InstallStringTable(std::string(StringTableSource()) + std::string(EvaluatorMessages));
        // Every test reads CheckResult's fields, so each one starts from a new result rather than
        // the previous test's.
        CreateCheckResult();
        // Tests expect boxes by default; the one test that turns messages off relies on TearDown
        // to turn them back on.
        MessagesEnabled = true;
    }
    void TearDown() override
    {
        // Restores the global state in reverse order of SetUp, so the next test finds the plain
        // program table.
        MessagesEnabled = true;
        FreeCheckResult();
        InstallStringTable(StringTableSource());
    }

    // Records each box shown during a test as its Text and Flags; tests that check several texts
    // clear it between cases.
    TScriptedMessageBoxes FBoxes;
};

struct TAcceptedCase {
    const char16_t* Text;
    double Expected;
};

TEST_F(SimpleCalcTest, AcceptedTextsGiveTheirValuesWithoutABox)
{
    // The values fix the grammar. 2^3^2 gives 64, so ^ groups to the left as (2^3)^2 = 8^2. 8/-2/2
    // gives (8/-2)/2 = -2. 2+3*4^2 gives 2+3*16 = 50. A comma is read as the decimal point, and a
    // single leading = is allowed.
    const TAcceptedCase cases[] = {
        { u"2*-3", -6 }, { u"2^-3", 0.125 }, { u"2^(1+1)", 4 }, { u"2^(1+1)*3", 12 }, { u"8/-2/2", -2 },
        { u"=5", 5 }, { u"  =5", 5 }, { u"1,5*2", 3 }, { u" 2 + 3 ", 5 }, { u"2*1e-5", 0.00002 },
        { u"8/2/2", 2 }, { u"2+3*4^2", 50 }, { u"2^3^2", 64 }, { u"-(2+3)*2", -10 }, { u"((7))", 7 },
        { u"(1e-5)", 0.00001 }, { u"-.5", -0.5 }, { u"+4", 4 }, { u"2-3", -1 }, { u"(-8)", -8 }, { u"((2+1))*-2", -6 },
        { u"1^2000000000", 1 },
        // A negative exponent underflows to a tiny value or 0.
        { u"2^-1030", std::ldexp(1.0, -1030) }, { u"2^(-1030)", std::ldexp(1.0, -1030) },
        { u"10^(-400)", 0 }, { u"0.1^400", 0 },
    };
    for (const TAcceptedCase& c : cases) {
        double value = 0;
        // False means the text was accepted.
        EXPECT_FALSE(SimpleEvaluate(c.Text, value)) << StringToUtf8(c.Text);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, but the underflow cases that
        // expect 0 must give exactly 0.
        EXPECT_DOUBLE_EQ(value, c.Expected) << StringToUtf8(c.Text);
    }
    // No accepted text may show a box.
    EXPECT_TRUE(FBoxes.Boxes.empty());
}

TEST_F(SimpleCalcTest, BlankTextIsAcceptedWithoutAValue)
{
    // Empty and all-blank texts count as accepted yet carry no number; callers tell them apart
    // from a value by the marker.
    for (const char16_t* text : { u"", u"   " }) {
        double value = 0;
        EXPECT_FALSE(SimpleEvaluate(text, value));
        EXPECT_EQ(value, NoFloatValue);
    }
    EXPECT_TRUE(FBoxes.Boxes.empty());
}

struct TRejectedCase {
    const char16_t* Text;
    Integer MessageId;
    // The message's argument as the box shows it; none for messages without one.
    std::optional<std::u16string_view> Argument;
};

TEST_F(SimpleCalcTest, RejectedTextsReportTheFirstProblem)
{
    // The argument is the part the evaluator could not read: for 2*x+1 it is x+1, not only x. In
    // 2*-3^2 the minus belongs to the 3 before ^ applies, so the base is -3.
    const TRejectedCase cases[] = {
        { u"20--20", MsgSignCombination, u"--" }, { u"2+-3", MsgSignCombination, u"+-" },
        { u"2 - -3", MsgSignCombination, u"--" },
        { u"(2+3", MsgMoreLeftParentheses, {} }, { u"2+3)", MsgMoreRightParentheses, {} },
        { u"()", MsgMissingArgument, {} }, { u"2+", MsgMissingArgument, {} }, { u"2*-", MsgMissingArgument, {} },
        { u"2%3", MsgNotANumber, u"2%3" }, { u"abc", MsgNotANumber, u"abc" }, { u"1e-5*2", MsgNotANumber, u"1e" },
        { u"2*(1x)", MsgNotANumber, u"1x" }, { u"2*x+1", MsgNotANumber, u"x+1" }, { u"==5", MsgNotANumber, u"=5" },
        { u"(2)(3)", MsgWrongOperator, u"(" }, { u"2(3)", MsgWrongOperator, u"(" },
        { u"1/0", MsgDivisionByZero, {} }, { u"1/(2-2)", MsgDivisionByZero, {} },
        { u"(-8)^2", MsgNegativeBase, u"-8" }, { u"2*-3^2", MsgNegativeBase, u"-3" },
        // Arithmetic faults report the whole text as it was given.
        { u"1e308*10", MsgNotANumber, u"1e308*10" }, { u"10^400", MsgNotANumber, u"10^400" },
        { u"0^-1", MsgNotANumber, u"0^-1" }, { u"1e400", MsgNotANumber, u"1e400" },
    };
    for (const TRejectedCase& c : cases) {
        // The box list is shared by the whole loop, so it is cleared before each text to count
        // only that text's box.
        FBoxes.Boxes.clear();
        double value = 0;
        const std::string name = StringToUtf8(c.Text);
        EXPECT_TRUE(SimpleEvaluate(c.Text, value)) << name;
        EXPECT_EQ(value, NoFloatValue) << name;
        // ASSERT ends this case before Boxes[0] is read when no box was shown.
        ASSERT_EQ(FBoxes.Boxes.size(), 1u) << name;
        const String& boxText = FBoxes.Boxes[0].Text;
        // The template is compared verbatim only for messages without an argument; for the others
        // it still holds the %S or %G placeholder.
        const String& templateText = LoadStr(c.MessageId);
        EXPECT_EQ(FBoxes.Boxes[0].Flags, MB_ICONERROR | MB_TASKMODAL) << name;

        const String& errorText = CheckResult->ErrorText;
        if (c.Argument) {
            const String marked = u"!B" + String(*c.Argument) + u"!b";
            // ErrorText keeps the mark-up around the argument, while the box text shows the
            // argument with the mark-up removed.
            EXPECT_NE(errorText.find(marked), String::npos) << name << ": " << StringToUtf8(errorText);
            EXPECT_NE(boxText.find(*c.Argument), String::npos) << name << ": " << StringToUtf8(boxText);
            EXPECT_EQ(boxText.find(u"!B"), String::npos) << "mark-up is not shown";
        } else {
            EXPECT_EQ(errorText, templateText) << name;
            EXPECT_EQ(boxText, templateText) << name;
        }
        // Only the not-a-number message gives ckWrongType; every other fault gives ckReadyMessage.
        EXPECT_EQ(CheckResult->Kind(), c.MessageId == MsgNotANumber ? ckWrongType : ckReadyMessage) << name;
        EXPECT_EQ(CheckResult->EnteredText, c.Text) << name;
        // DataType is expected to be 7 for every refused text.
        EXPECT_EQ(CheckResult->DataType, 7) << name;
    }
}

TEST_F(SimpleCalcTest, CheckResultTellsTheUserWhatWentWrong)
{
    double value = 0;
    SimpleEvaluate(u"1/0", value);
    EXPECT_EQ(CheckResult->Kind(), ckReadyMessage);
    EXPECT_EQ(CheckResult->ErrorText, u"Dzielenie przez zero");
    // The leading blank is kept in EnteredText even though the evaluator skips blanks.
    SimpleEvaluate(u" abc", value);
    EXPECT_EQ(CheckResult->Kind(), ckWrongType);
    EXPECT_EQ(CheckResult->EnteredText, u" abc") << "the text as the caller gave it";
}

// -1e17 evaluates to the marker's own value, so the result cannot be told apart from "no value".
// It is refused with true, but no box is shown.
TEST_F(SimpleCalcTest, ResultEqualToTheNoValueMarkerIsRejectedSilently)
{
    double value = 0;
    EXPECT_TRUE(SimpleEvaluate(u"-1e17", value));
    EXPECT_EQ(value, NoFloatValue);
    EXPECT_TRUE(FBoxes.Boxes.empty());
}

TEST_F(SimpleCalcTest, WithMessagesOffTheCheckResultIsFilledWithoutBoxes)
{
    // Messages off suppresses only the boxes; Kind and ErrorText are still filled. TearDown turns
    // messages back on.
    MessagesEnabled = false;
    double value = 0;
    EXPECT_TRUE(SimpleEvaluate(u"abc", value));
    EXPECT_EQ(CheckResult->Kind(), ckWrongType);
    EXPECT_TRUE(SimpleEvaluate(u"1/0", value));
    EXPECT_EQ(CheckResult->ErrorText, u"Dzielenie przez zero");
    EXPECT_TRUE(FBoxes.Boxes.empty());
}

// A text is read whole or refused: a cut one would give another number.
TEST_F(SimpleCalcTest, TextLongerThanTheBufferIsRefusedUnlessOnlyBlanksFollow)
{
    // Both read as another whole number when cut: the sum ends on a digit there.
    String sum = u"10";
    while (sum.size() < SimpleCalcBufferSize + 100) sum += u"+1";
    // The blanks push the final 3 past the buffer, so a cut text would read as 12.
    String padded = u"12" + String(SimpleCalcBufferSize, u' ') + u"3";
    for (const String& text : { sum, padded }) {
        FBoxes.Boxes.clear();
        double value = 0;
        // Both overlong texts are refused as wrong type with one box, and EnteredText keeps the
        // full text.
        EXPECT_TRUE(SimpleEvaluate(text, value)) << text.size();
        EXPECT_EQ(value, NoFloatValue) << text.size();
        EXPECT_EQ(FBoxes.Boxes.size(), 1u) << text.size();
        EXPECT_EQ(CheckResult->Kind(), ckWrongType) << text.size();
        EXPECT_EQ(CheckResult->EnteredText, text);
    }

    FBoxes.Boxes.clear();
    double value = 0;
    // Only blanks lie beyond the buffer here, so nothing is lost and 2*-3 still gives -6.
    EXPECT_FALSE(SimpleEvaluate(u"2*-3" + String(SimpleCalcBufferSize, u' '), value)) << "blanks lose nothing";
    EXPECT_EQ(value, -6);
    // With an even buffer size B, the text is (B/2-1) + 1 + (B/2-1) + 3 = B+2 characters; for B =
    // 256 that is 127 + 1 + 127 + 3 = 258.
    String nested = String(SimpleCalcBufferSize / 2 - 1, u'(') + u"7" + String(SimpleCalcBufferSize / 2 - 1, u')');
    nested += u"*-1";
    ASSERT_EQ(nested.size(), SimpleCalcBufferSize + 2);
    EXPECT_TRUE(SimpleEvaluate(nested, value)) << "one character too many";
    // Removing one '(' and one ')' keeps the parentheses balanced and leaves exactly B characters.
    nested.erase(0, 1);
    nested.erase(nested.find(u')'), 1);
    EXPECT_FALSE(SimpleEvaluate(nested, value)) << "exactly the buffer";
    EXPECT_EQ(value, -7);
    // Only the overlong nested text showed a box.
    EXPECT_EQ(FBoxes.Boxes.size(), 1u);
}

} // namespace
