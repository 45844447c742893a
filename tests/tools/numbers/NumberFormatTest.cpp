/*
 * Tests number-to-text formatting. FloatToNumText lays a Double into a field of Width characters,
 * either with Decimals fixed digits or, when Decimals is -1, in a short or exponent form that
 * fits. FloatToShortNumText drops trailing fraction zeros, and the integer formatters pad without
 * cutting. FixMinusZero and PrefixIfContained are small text helpers. Every float text uses
 * LocaleDecimalSeparator, which the fixture sets to a comma and restores afterwards, and every
 * no-value marker comes out as blanks of the field width.
 */
#include "tools/numbers/NumberFormat.h"

#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Utf.h"
#include "tools/numbers/NoValues.h"
#include "tools/startup/ToolsUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Formats with a chosen locale separator and puts the program's back afterwards.
class NumberFormatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separator is program-wide, so it is saved before the change and restored in
        // TearDown.
        FSavedSeparator = LocaleDecimalSeparator;
        LocaleDecimalSeparator = u",";
    }
    void TearDown() override { LocaleDecimalSeparator = FSavedSeparator; }

private:
    String FSavedSeparator;
};

struct TFloatCase {
    const char* Name;
    Integer Width;
    Integer Decimals;
    Double Value;
    String Expected;
};

// Runs every row, naming the row and its arguments when a row fails.
void ExpectFloatCases(std::initializer_list<TFloatCase> cases)
{
    for (const TFloatCase& row : cases)
        EXPECT_EQ(FloatToNumText(row.Width, row.Decimals, row.Value), row.Expected)
            << row.Name << " (width " << row.Width << ", decimals " << row.Decimals << ", value " << row.Value << ")";
}

} // namespace

TEST_F(NumberFormatTest, FixedFormPadsRoundsAndGivesUpDecimalsWhenTooWide)
{
    // Rounding works on the value's first 18 significant digits, half away from zero. 0.125 gives
    // 0,13, but 2.675 is 2.67499999999999982 to 18 digits and gives 2,67, and 0.1 is
    // 0.100000000000000006, hence the 6 among the zeros. Text wider than Width loses decimals only
    // by the excess, so 123.4567 with 3 decimals fits width 6 as 123,46. The text is never cut, so
    // 99999.5 still gives 100000 in width 3.
    ExpectFloatCases({
        { "padded, locale separator", 8, 2, 3.14159, u"    3,14" },
        { "too wide: decimals dropped, half away from zero", 3, 2, 1234.5, u"1235" },
        { "minus zero loses its sign", 5, 0, -0.3, u"    0" },
        { "width 0 is never cut", 0, 0, 1234567, u"1234567" },
        { "still too wide after dropping decimals", 3, 2, 99999.5, u"100000" },
        { "decimals lowered only by the excess", 6, 3, 123.4567, u"123,46" },
        { "half away from zero at the last digit", 5, 2, 0.125, u" 0,13" },
        { "negative halves round away from zero", 0, 0, -2.5, u"-3" },
        { "18 significant digits decide, not the binary value", 0, 2, 2.675, u"2,67" },
        { "carry into a new digit", 0, 1, 9.96, u"10,0" },
        { "digits beyond the 18th are zeros", 0, 20, 0.1, u"0,10000000000000000600" },
        { "large values stay fixed below 1E36", 0, 0, 1E20, u"100000000000000000000" },
        // From 1E36 on the exponent form, laid out as when the exponent form is allowed.
        { "from 1E36 on the exponent form", 12, 2, 1.5E36, u"1,500000E+36" },
        { "negative below -1E36", 12, 0, -2E40, u"-2,00000E+40" },
        { "width 0: no leading blank, no exponent zeros", 0, 0, 1E300, u"1,0E+300" },
        { "narrow field of a huge value", 9, 3, -1E300, u"-1,0E+300" },
        { "field too narrow for a huge value", 4, 2, 1.5E36, u"1,5E+36" },
        { "tiny negative shown with its zeros keeps the sign", 6, 2, -0.001, u" -0,00" },
        { "not a number", 5, 2, std::numeric_limits<Double>::quiet_NaN(), u"  NAN" },
    });
}

// With Decimals -1 the short form is tried first, and the exponent form only when the short form
// does not fit. The exponent form is then trimmed to fit: 1.5E10 in width 8 gives 1,50E+10. In
// width 6 nothing fits, and the 7-character 1,5E+10 is shown.
TEST_F(NumberFormatTest, ExponentFormIsTriedOnlyWhenTheShortFormIsTooWide)
{
    ExpectFloatCases({
        { "short form fits", 8, -1, 12.5, u"    12,5" },
        { "exponent form with three digits fits", 8, -1, 1.5E10, u"1,50E+10" },
        { "zero exponent disappears with trailing zeros", 6, -1, 1.23456789, u"  1,23" },
        { "the point stays when only zeros followed it", 3, -1, 1.00001, u" 1," },
        { "negative value uses the sign position", 9, -1, -0.00000025, u"-2,500E-7" },
        { "two-digit negative exponent", 9, -1, 1.5E-12, u"1,500E-12" },
        // A cut text would read as another number ("1,5E+1" is 15).
        { "nothing fits: the shortest try is shown whole", 6, -1, 1.5E10, u"1,5E+10" },
        { "nothing fits a three-digit exponent", 4, -1, -1E300, u"-1,0E+300" },
        { "wide field holds the long form of a huge value", 30, -1, 1E40, u"       1,00000000000000003E+40" },
    });
}

// Whatever the field, the text shown reads back as the number, to the digits shown.
TEST_F(NumberFormatTest, EveryTextReadsBackAsItsNumber)
{
    // A point lets strtod read the texts back.
    LocaleDecimalSeparator = u".";
    for (Double value : { 1.5E10, -2.5E-7, 1E300, -1E-12, 1.5E36, 123456.789, 0.000123, 9.99E99 }) {
        for (Integer width = -1; width <= 12; ++width) {
            for (Integer decimals : { -1, 0, 2 }) {
                const std::string text = StringToUtf8(Trim(FloatToNumText(width, decimals, value)));
                const Double back = std::strtod(text.c_str(), nullptr);
                // Fixed forms of tiny values show their zeros only.
                if (decimals >= 0 && std::fabs(value) < 1) continue;
                // The ratio may stray up to 5 percent, because narrow fields keep only a few
                // mantissa digits.
                EXPECT_NEAR(back / value, 1, 0.05) << text << " for " << value << " in " << width;
            }
        }
    }
}

// Any width below 1 is no field, the no-value width -2147483647 included.
TEST_F(NumberFormatTest, EveryWidthBelowOneIsNoField)
{
    // Each result must equal the width-0 text, exponent forms and the marker included.
    for (Integer width : { -1, -2147483647, std::numeric_limits<Integer>::min() }) {
        for (Integer decimals : { -1, 0, 3 }) {
            for (Double value : { 1.5E10, 12.5, -1E300, 1.5E36, NoFloatValue }) {
                EXPECT_EQ(FloatToNumText(width, decimals, value), FloatToNumText(0, decimals, value))
                    << width << ", " << decimals << ", " << value;
            }
        }
    }
    // With no field, 1.5E10 gives 1,5E+10, with no padding and no exponent zeros.
    EXPECT_EQ(FloatToNumText(-2147483647, -1, 1.5E10), u"1,5E+10");
}

TEST_F(NumberFormatTest, NoValueMarkerIsShownAsBlanks)
{
    // The marker fills the field with blanks: four for width 4, none for width 0.
    EXPECT_EQ(FloatToNumText(4, 2, NoFloatValue), u"    ");
    EXPECT_EQ(FloatToNumText(0, -1, NoFloatValue), u"");
    EXPECT_EQ(FloatToShortNumText(2, NoFloatValue), u"");
    EXPECT_EQ(IntToNumText(NoIntValue, 3), u"   ");
    EXPECT_EQ(WordToNumText(NoWordValue, 2), u"  ");
    EXPECT_EQ(ByteToNumText(NoByteValue, 1), u" ");
    // The arguments are width, decimals and Integer. Only NoIntValue gives blanks, while
    // -2147483646, one above it, is formatted as a number.
    EXPECT_EQ(IntToFloatNumText(5, 0, NoIntValue), u"     ");
    EXPECT_EQ(IntToFloatNumText(0, 1, NoIntValue), u"");
    EXPECT_EQ(IntToFloatNumText(14, 1, -2147483646), u" -2147483646,0");
    // Only the marker itself: its neighbour is a number.
    EXPECT_EQ(FloatToShortNumText(0, -1E17 + 16), u"-99999999999999984");
}

TEST_F(NumberFormatTest, ShortFormDropsTrailingZerosOfTheFractionOnly)
{
    // Only zeros after the separator go. 3.0 loses the separator as well, while 30 keeps the zero
    // of its integral part.
    EXPECT_EQ(FloatToShortNumText(2, 2.5), u"2,5");
    EXPECT_EQ(FloatToShortNumText(2, 3.0), u"3");
    EXPECT_EQ(FloatToShortNumText(0, 30), u"30");
    EXPECT_EQ(FloatToShortNumText(14, -0.00000025), u"-0,00000025");
    // The zeros of an exponent are no fraction: "E+40" must not become "E+4".
    EXPECT_EQ(FloatToShortNumText(2, 1E40), u"1,00000000000000003E+40");
}

TEST_F(NumberFormatTest, LocaleSeparatorReplacesThePointWhole)
{
    // A change of separator takes effect on the next call.
    LocaleDecimalSeparator = u".";
    EXPECT_EQ(FloatToNumText(8, 2, 3.14159), u"    3.14");
    EXPECT_EQ(FloatToShortNumText(3, 0.25), u"0.25");
    LocaleDecimalSeparator = u"\u066B\u066B";
    EXPECT_EQ(FloatToNumText(0, 2, 3.14159), u"3\u066B\u066B14");
    // Not read yet: the digits must not run together.
    LocaleDecimalSeparator.clear();
    // An empty separator falls back to the point.
    EXPECT_EQ(FloatToNumText(0, 2, 3.14159), u"3.14");
}

// A locale separator other than "." and ",": the short form still loses its
// zeros, and a short form that fits is not given the exponent form.
TEST_F(NumberFormatTest, EverySeparatorOfTheLocaleWorks)
{
    struct TCase {
        const char* Name;
        String Separator;
        String Short;    // FloatToShortNumText(2, 2.5)
        String Allowed;  // FloatToNumText(8, -1, 12.5)
        String Whole;    // FloatToShortNumText(3, 30)
    };
    // The two-character separator makes 12.5 one character longer, so in width 8 it gets three
    // leading blanks instead of four.
    const TCase cases[] = {
        { "point", u".", u"2.5", u"    12.5", u"30" },
        { "comma", u",", u"2,5", u"    12,5", u"30" },
        { "arabic decimal separator", u"\u066B", u"2\u066B5", u"    12\u066B5", u"30" },
        { "two characters", u"\u066B\u066B", u"2\u066B\u066B5", u"   12\u066B\u066B5", u"30" },
    };
    for (const TCase& row : cases) {
        LocaleDecimalSeparator = row.Separator;
        EXPECT_EQ(FloatToShortNumText(2, 2.5), row.Short) << row.Name;
        EXPECT_EQ(FloatToNumText(8, -1, 12.5), row.Allowed) << row.Name;
        EXPECT_EQ(FloatToShortNumText(3, 30), row.Whole) << row.Name;
        // 3.0 loses both separator and zeros under every separator, the two-character one
        // included.
        EXPECT_EQ(FloatToShortNumText(2, 3.0), u"3") << row.Name;
    }
}

TEST(IntegerNumText, DigitsArePaddedButNeverCut)
{
    // Integers are right-aligned in Width and shown whole when longer, so 123456 keeps all six
    // digits in width 3.
    EXPECT_EQ(IntToNumText(-12, 5), u"  -12");
    EXPECT_EQ(IntToNumText(123456, 3), u"123456");
    EXPECT_EQ(IntToNumText(std::numeric_limits<Integer>::min(), 0), u"-2147483648");
    EXPECT_EQ(WordToNumText(65534, 0), u"65534");
    EXPECT_EQ(ByteToNumText(7, 3), u"  7");
}

TEST(FixMinusZero, OnlyALoneMinusZeroChanges)
{
    struct TCase {
        String Input;
        String Expected;
    };
    // Only a text whose content between blanks is exactly -0 changes. Its minus becomes a blank,
    // which keeps the width, while -0,0 and -01 stay as they are.
    const TCase cases[] = {
        { u"-0", u" 0" },
        { u"  -0 ", u"   0 " },
        { u"-0,0", u"-0,0" },
        { u"-01", u"-01" },
        { u"", u"" },
    };
    for (const TCase& row : cases) {
        String text = row.Input;
        FixMinusZero(text);
        EXPECT_EQ(text, row.Expected);
    }
}

TEST(PrefixIfContained, PrefixesOnlyWhenBothAreGivenAndAOccursInB)
{
    // A is put in front of B only when A occurs in B. An A of blanks only, or a B of blanks only,
    // leaves B unchanged.
    EXPECT_EQ(PrefixIfContained(u"ab", u"xaby"), u"abxaby");
    EXPECT_EQ(PrefixIfContained(u"ab", u"xy"), u"xy");
    EXPECT_EQ(PrefixIfContained(u"", u"xy"), u"xy");
    EXPECT_EQ(PrefixIfContained(u"  ", u"x  y"), u"x  y");
    EXPECT_EQ(PrefixIfContained(u"ab", u" "), u" ");
}
