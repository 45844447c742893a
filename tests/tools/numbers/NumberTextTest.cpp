/*
 * Tests the conversion of entered text to numbers. NumTextToFloat and its integer variants
 * evaluate the text, expressions included, and return whether it was accepted. They store the
 * no-value marker for blank or rejected text, and report a rejection in CheckResult and a message
 * box. Each fixture test runs three times, with the platform separator set to a comma, a point and
 * U+066B. This shows that comma and point are read whatever the platform uses, and that the
 * platform's own separator is read as well. NumTextToInt64 is tested separately, since it reads
 * plain decimal integers only.
 */
#include "tools/numbers/NumberText.h"

#include "ConversionFixture.h"

#include "platform/rtl/Utf.h"
#include "tools/numbers/NoValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Runs each test with "," and "." and a separator that is neither, as the platform's.
class NumberTextTest : public ConversionFixture, public ::testing::WithParamInterface<WideChar> {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the platform settings are saved for TearDown before this
        // changes the separator.
        ConversionFixture::SetUp();
        SetPlatformSeparator(GetParam());
    }
};

// Message 3212 with abc in place of %S and the mark-up removed.
const String kNotANumberAbc =
    u"Wprowadzona wielkość abc nie jest liczbą lub nie mieści się w dopuszczalnym zakresie.";

} // namespace

// U+066B is neither comma nor point, so the third run shows that the platform's separator is read
// in its own right.
INSTANTIATE_TEST_SUITE_P(Separators, NumberTextTest, ::testing::Values(u',', u'.', u'\u066B'));

TEST_P(NumberTextTest, AcceptedTextsGiveTheirNumberWithoutABox)
{
    struct TCase {
        const char* Name;
        String Text;
        Double Expected;
    };
    // Every equals sign is removed before evaluation, so 1=2 reads as 12. Texts such as 2*-3 and
    // 5. are read by the simple evaluator.
    const TCase cases[] = {
        { "comma", u"2,5", 2.5 },
        { "point", u"2.5", 2.5 },
        { "blanks around a negative number", u"  -3.5 ", -3.5 },
        { "exponent", u"6.02E23", 6.02E23 },
        { "fraction without integral digits", u".5", 0.5 },
        { "leading equals sign", u"=2+3", 5 },
        { "every equals sign goes", u"1=2", 12 },
        { "expression with a comma", u"=2,5*3", 7.5 },
        { "function", u"sqrt(16)+1", 5 },
        { "left to the simple evaluator", u"2*-3", -6 },
        { "point without digits, read by the simple evaluator", u"5.", 5 },
    };
    for (const TCase& row : cases) {
        Double value = 0;
        EXPECT_TRUE(NumTextToFloat(row.Text, value)) << row.Name;
        EXPECT_DOUBLE_EQ(value, row.Expected) << row.Name;
    }
    EXPECT_TRUE(Boxes().empty());
}

// The platform's separator, whatever it is, is read where "," and "." are.
TEST_P(NumberTextTest, ThePlatformsSeparatorReadsAsThePointDoes)
{
    struct TCase {
        const char16_t* Text; // "#" stands for the platform's separator
        Double Expected;
    };
    const TCase cases[] = {
        { u"5#", 5 }, { u"#5", 0.5 }, { u"-#5", -0.5 }, { u"-3#", -3 }, { u"2#5*-1", -2.5 },
        { u"sqrt(2#25)", 1.5 }, { u"(#5+1)*2", 3 }, { u"2#5e1", 25 }, { u"=1#5", 1.5 },
    };
    for (const TCase& row : cases) {
        String text(row.Text);
        // # is replaced by the separator of this run, so one table serves all three runs.
        std::replace(text.begin(), text.end(), u'#', GetParam());
        Double value = 0;
        EXPECT_TRUE(NumTextToFloat(text, value)) << StringToUtf8(text);
        EXPECT_DOUBLE_EQ(value, row.Expected) << StringToUtf8(text);
    }
    // gtest builds the streamed message only on failure, so front() is read only when a box
    // exists.
    EXPECT_TRUE(BoxTexts().empty()) << StringToUtf8(BoxTexts().front());
}

TEST_P(NumberTextTest, BlankTextIsAcceptedAsNoValue)
{
    for (const String text : { u"", u"   " }) {
        Double value = 0;
        // Blank text is no error. The evaluator returns false with the Double marker, and
        // NumTextToInt accepts it with the Integer marker.
        EXPECT_FALSE(EvaluateNumText(text, value));
        EXPECT_EQ(value, NoFloatValue);
        Integer integer = 0;
        EXPECT_TRUE(NumTextToInt(text, integer));
        EXPECT_EQ(integer, NoIntValue);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_P(NumberTextTest, RejectedTextShowsTheSimpleEvaluatorsBox)
{
    Double value = 0;
    // For abc the evaluator returns true, stores the marker, records ckWrongType and shows message
    // 3212.
    EXPECT_TRUE(EvaluateNumText(u"abc", value));
    EXPECT_EQ(value, NoFloatValue);
    EXPECT_EQ(CheckResult->Kind(), ckWrongType);
    EXPECT_EQ(CheckResult->EnteredText, u"abc");
    EXPECT_EQ(BoxTexts(), std::vector<String> { kNotANumberAbc });
}

// Another field's failure, of the same kind or not, lends the new one nothing.
TEST_P(NumberTextTest, RejectedTextReplacesAnEarlierFailure)
{
    struct TCase {
        const char16_t* Text;
        Integer Kind;
        const char16_t* Message;
    };
    // 2*-5e16 computes to -1E17, the Double marker, so the result could not be told apart from a
    // missing value.
    const TCase cases[] = {
        { u"abc", ckWrongType, u"Wprowadzone wyrażenie !Babc!b nie jest liczbą." },
        { u"1/0", ckReadyMessage, u"Dzielenie przez zero" },
        // A result equal to the marker is refused without a message of its own.
        { u"2*-5e16", ckNone, u"" },
    };
    for (const TCase& row : cases) {
        RecordEarlierFailure();
        Double value = 0;
        EXPECT_FALSE(NumTextToFloat(row.Text, value)) << StringToUtf8(row.Text);
        EXPECT_EQ(CheckResult->Kind(), row.Kind) << StringToUtf8(row.Text);
        // The field name left by the earlier failure must be cleared.
        EXPECT_EQ(CheckResult->FieldName, u"") << StringToUtf8(row.Text);
        EXPECT_EQ(CheckResult->GetText(), row.Message) << StringToUtf8(CheckResult->GetText());
    }
}

// A formula that parses but cannot be computed is a rejected text, reported as
// such, not an exception out of every numeric edit.
TEST_P(NumberTextTest, FormulaThatFailsToComputeIsRejected)
{
    struct TCase {
        String Text;
        String ExpectedBox;
    };
    const TCase cases[] = {
        { u"1/0", u"Dzielenie przez zero" },
        { u"1/(2-2)", u"Dzielenie przez zero" },
        { u"sqrt(-1)",
          u"Wprowadzona wielkość sqrt(-1) nie jest liczbą lub nie mieści się w dopuszczalnym zakresie." },
    };
    for (const TCase& row : cases) {
        // Collects only this row's boxes, so the count of one is exact.
        TScriptedMessageBoxes boxes;
        Double value = 0;
        EXPECT_FALSE(NumTextToFloat(row.Text, value));
        // A failed computation leaves the marker rather than a partial result.
        EXPECT_EQ(value, NoFloatValue);
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        EXPECT_EQ(boxes.Boxes[0].Text, row.ExpectedBox);
    }
}

TEST_P(NumberTextTest, IntegerTypesClampAndRoundHalvesToEven)
{
    struct TCase {
        String Text;
        Integer Int;
        Word AsWord;
        Byte AsByte;
    };
    // Halves go to the even neighbour, and then the value is clamped to the type. Word and Byte
    // stop at 0 below and at 65535 and 255 above. Integer stops at -2147483646 below, one above
    // NoIntValue, so the text -2147483647 is not read as a missing value.
    const TCase cases[] = {
        { u"2.5", 2, 2, 2 },
        { u"3,5", 4, 4, 4 },
        { u"-2.5", -2, 0, 0 },
        { u"254.5", 254, 254, 254 },
        { u"300", 300, 300, 255 },
        { u"65534.5", 65534, 65534, 255 },
        { u"70000", 70000, 65535, 255 },
        { u"1e10", 2147483647, 65535, 255 },
        { u"-1e10", -2147483646, 0, 0 },
        // Only a missing value may read as the marker.
        { u"-2147483647", -2147483646, 0, 0 },
    };
    for (const TCase& row : cases) {
        Integer integer = 0;
        Word word = 0;
        Byte byte = 0;
        EXPECT_TRUE(NumTextToInt(row.Text, integer));
        EXPECT_TRUE(NumTextToWord(row.Text, word));
        EXPECT_TRUE(NumTextToByte(row.Text, byte));
        EXPECT_EQ(integer, row.Int);
        EXPECT_EQ(word, row.AsWord);
        EXPECT_EQ(byte, row.AsByte);
    }
}

TEST_P(NumberTextTest, RejectedTextGivesTheIntegerMarkers)
{
    Integer integer = 0;
    Word word = 0;
    Byte byte = 0;
    EXPECT_FALSE(NumTextToInt(u"abc", integer));
    EXPECT_FALSE(NumTextToWord(u"abc", word));
    EXPECT_FALSE(NumTextToByte(u"abc", byte));
    EXPECT_EQ(integer, NoIntValue);
    EXPECT_EQ(word, NoWordValue);
    EXPECT_EQ(byte, NoByteValue);
    // Each of the three calls shows its own box.
    EXPECT_EQ(BoxTexts(), (std::vector<String> { kNotANumberAbc, kNotANumberAbc, kNotANumberAbc }));
}

TEST_P(NumberTextTest, MsgVariantsSwitchBoxesForTheCallOnly)
{
    Double value = 0;
    Integer integer = 0;
    // With false, the Msg variants show no box for this call and leave MessagesEnabled as it was.
    // With true they show one even while MessagesEnabled is off.
    EXPECT_FALSE(NumTextToFloatMsg(u"abc", false, value));
    EXPECT_FALSE(NumTextToIntMsg(u"abc", false, integer));
    EXPECT_TRUE(MessagesEnabled);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(CheckResult->Kind(), ckWrongType);

    MessagesEnabled = false;
    EXPECT_FALSE(NumTextToIntMsg(u"abc", true, integer));
    EXPECT_FALSE(MessagesEnabled);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_P(NumberTextTest, HostileTextsAreRejectedWithoutHarm)
{
    // Boxes are off, so rejections show nothing while these texts go through.
    MessagesEnabled = false;
    // Beside malformed forms and 1e400, which overflows a Double, the texts include a million
    // digits, parentheses nested 100000 deep around 1, and a million minus signs.
    const String texts[] = {
        u"%", u",", u"2,", u"=", u"-", u"1e", u"1e+", u"inf", u"nan", u"0x1p3", u"1e400", u"1\u00A05",
        String(1'000'000, u'9'),
        String(100'000, u'(') + u"1" + String(100'000, u')'),
        String(1'000'000, u'-') + u"1",
    };
    for (const String& text : texts) {
        Double value = 0;
        const bool accepted = NumTextToFloat(text, value);
        // An accepted text may give only a finite value or the marker. Only the length is printed,
        // since a text may be a million characters long.
        EXPECT_TRUE(!accepted || value == NoFloatValue || std::isfinite(value)) << text.size();
        if (text == u"inf" || text == u"nan" || text == u"0x1p3") {
            EXPECT_FALSE(accepted) << "the C library's forms are no numbers here";
        }
    }
}

TEST(NumTextToInt64, PlainDecimalIntegersOnly)
{
    struct TCase {
        String Text;
        bool Accepted;
        Int64 Expected;
    };
    // Only leading blanks, one optional sign and decimal digits are read, with any number of
    // leading zeros. Every Int64 value is accepted. Overflow, a trailing blank, a separator, an
    // operator or a prefix is refused, with NoInt64Value stored.
    const TCase cases[] = {
        { u"123", true, 123 },
        { u"  -42", true, -42 },
        { u"+7", true, 7 },
        { u"9223372036854775807", true, std::numeric_limits<Int64>::max() },
        { u"-9223372036854775808", true, std::numeric_limits<Int64>::min() },
        { u"000000000000000000000001", true, 1 },
        { u"9223372036854775808", false, NoInt64Value },
        { u"-9223372036854775809", false, NoInt64Value },
        { u"1,5", false, NoInt64Value },
        { u"12 ", false, NoInt64Value },
        { u"2*3", false, NoInt64Value },
        { u"0x10", false, NoInt64Value },
        { u"$10", false, NoInt64Value },
        { u"", false, NoInt64Value },
        { u"-", false, NoInt64Value },
    };
    for (const TCase& row : cases) {
        Int64 value = 0;
        EXPECT_EQ(NumTextToInt64(row.Text, value), row.Accepted);
        EXPECT_EQ(value, row.Expected);
    }
}
