#include "platform/rtl/FloatConversions.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr Extended kNan = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// Polish separators: "," and the no-break space; "zł" after the amount.
const TFormatSettings kPolish {};

TFormatSettings DollarSettings()
{
    TFormatSettings settings = InvariantFormatSettings();
    settings.CurrencyString = String(u"$");
    return settings;
}

std::string Trace(Extended value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return buffer;
}

struct GeneralCase {
    Extended Value;
    const char16_t* Expected;
};

TEST(FloatToStrTest, GeneralFormWithFifteenDigits)
{
    const GeneralCase cases[] = {
        { 0.1, u"0,1" },
        { 0.1 + 0.2, u"0,3" },
        { 1.0 / 3, u"0,333333333333333" },
        { 2.0 / 3, u"0,666666666666667" },
        { 100, u"100" },
        { -1.5, u"-1,5" },
        { 123.456, u"123,456" },
        { 0, u"0" },
        { -0.0, u"0" },
        { 0.0001, u"0,0001" },
        { 0.00001, u"1E-5" },
        { 1.5E-7, u"1,5E-7" },
        { 999999999999999, u"999999999999999" },
        { 1E15, u"1E15" },
        { 1234567890123456.0, u"1,23456789012346E15" },
        { 123456789012345678.0L, u"1,23456789012346E17" },
        // Rounding to 15 digits carries into a new leading digit.
        { 9999999999999999.0L, u"1E16" },
        { 0.99999999999999999L, u"1" },
        { 1E100, u"1E100" },
        { -1E-300, u"-1E-300" },
        { std::numeric_limits<Extended>::max(), u"1,18973149535723E4932" },
        { kNan, u"NAN" },
        { -kNan, u"NAN" },
        { kInfinity, u"INF" },
        { -kInfinity, u"-INF" },
    };
    for (const GeneralCase& c : cases) {
        SCOPED_TRACE(Trace(c.Value));
        EXPECT_EQ(FloatToStr(c.Value, kPolish), c.Expected);
    }
}

TEST(FloatToStrTest, UsesTheProgramSettingsWithoutAnArgument)
{
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u'.';
    EXPECT_EQ(FloatToStr(2.5), u"2.5");
    EXPECT_EQ(FloatToStrF(1234.5, ffNumber, 15, 1), String(u"1") + FormatSettings().ThousandSeparator + u"234.5");
    FormatSettings() = saved;
}

struct FloatFormatCase {
    Extended Value;
    TFloatFormat Format;
    Integer Precision;
    Integer Digits;
    const char16_t* Expected;
};

void ExpectFloatFormats(const FloatFormatCase* begin, const FloatFormatCase* end, const TFormatSettings& settings)
{
    for (const FloatFormatCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(Trace(c->Value) + " format " + std::to_string(c->Format) + " precision " +
                     std::to_string(c->Precision) + " digits " + std::to_string(c->Digits));
        EXPECT_EQ(FloatToStrF(c->Value, c->Format, c->Precision, c->Digits, settings), c->Expected);
    }
}

TEST(FloatToStrFTest, FixedAndNumberRoundHalfAwayFromZeroOnTheDecimalDigits)
{
    const FloatFormatCase cases[] = {
        { 1234.5, ffNumber, 15, 2, u"1\u00A0234,50" },
        { -1234567.891, ffNumber, 15, 2, u"-1\u00A0234\u00A0567,89" },
        { 999.5, ffNumber, 15, 0, u"1\u00A0000" },
        { 1234.5, ffFixed, 15, 0, u"1235" },
        { 0.125, ffFixed, 15, 2, u"0,13" },
        { -0.125, ffFixed, 15, 2, u"-0,13" },
        { 0.5, ffFixed, 15, 0, u"1" },
        { 2.5, ffFixed, 15, 0, u"3" },
        { 0.06, ffFixed, 15, 1, u"0,1" },
        { 0.006, ffFixed, 15, 1, u"0,0" },
        // The stored binary value decides: these lie just below the half.
        { 2.675, ffFixed, 15, 2, u"2,67" },
        { 1.005, ffFixed, 15, 2, u"1,00" },
        { 1.0005, ffFixed, 15, 3, u"1,000" },
        // ... and these just above it.
        { 2.0005, ffFixed, 15, 3, u"2,001" },
        { 8.345, ffFixed, 15, 2, u"8,35" },
        // A value that rounds to zero has no minus sign.
        { -0.001, ffFixed, 15, 2, u"0,00" },
        { -0.4, ffNumber, 15, 0, u"0" },
        // Precision limits the significant digits; the rest are zeros.
        { 345.6789, ffFixed, 5, 3, u"345,680" },
        { 0.000123456, ffFixed, 2, 8, u"0,00012000" },
        // More integral digits than Precision: the general form.
        { 1E20, ffFixed, 15, 2, u"1E20" },
        { 123456, ffNumber, 4, 3, u"1,235E005" },
        { 1, ffFixed, 15, 25, u"1,000000000000000000" },
        { 1.5, ffFixed, 15, -3, u"2" },
    };
    ExpectFloatFormats(std::begin(cases), std::end(cases), kPolish);
}

TEST(FloatToStrFTest, DigitsComeFromTheExactBinaryValue)
{
    const FloatFormatCase cases[] = {
        { 0.1, ffFixed, 18, 18, u"0,100000000000000006" },
        { 0.1L, ffFixed, 18, 18, u"0,100000000000000000" },
        { 1.0L / 3, ffGeneral, 18, 0, u"0,333333333333333333" },
        { 123456789012345678.0L, ffGeneral, 18, 0, u"123456789012345678" },
        { 123456789012345678.0L, ffFixed, 25, 2, u"123456789012345678,00" },
    };
    ExpectFloatFormats(std::begin(cases), std::end(cases), kPolish);
}

TEST(FloatToStrFTest, GeneralAndExponentForms)
{
    const FloatFormatCase cases[] = {
        { 1.5, ffExponent, 4, 2, u"1,500E+00" },
        { 0, ffExponent, 4, 2, u"0,000E+00" },
        { -12345.6, ffExponent, 3, 0, u"-1,23E+4" },
        { 0.00012345, ffExponent, 3, 4, u"1,23E-0004" },
        { 9.99, ffExponent, 2, 1, u"1,0E+1" },
        { 1.5, ffExponent, 30, 0, u"1,50000000000000000E+0" },
        { 12345, ffGeneral, 4, 0, u"1,235E4" },
        { 12345, ffGeneral, 5, 0, u"12345" },
        { 0.00001, ffGeneral, 15, 3, u"1E-005" },
        // Precision below 2 counts as 2.
        { 1.25, ffGeneral, 1, 0, u"1,3" },
        { 1.25, ffExponent, 0, 0, u"1,3E+0" },
        { kNan, ffExponent, 15, 3, u"NAN" },
        { -kInfinity, ffNumber, 15, 2, u"-INF" },
    };
    ExpectFloatFormats(std::begin(cases), std::end(cases), kPolish);
}

TEST(FloatToStrFTest, CurrencyLayouts)
{
    const FloatFormatCase polish[] = {
        { 1234.5, ffCurrency, 15, 2, u"1\u00A0234,50 z\u0142" },
        { -1234.5, ffCurrency, 15, 2, u"-1\u00A0234,50 z\u0142" },
        { -0.001, ffCurrency, 15, 2, u"0,00 z\u0142" },
    };
    ExpectFloatFormats(std::begin(polish), std::end(polish), kPolish);

    // Each layout with "$" for the currency and 1 for the amount.
    const char16_t* const positive[] = { u"$1", u"1$", u"$ 1", u"1 $" };
    const char16_t* const negative[] = {
        u"($1)", u"-$1", u"$-1", u"$1-", u"(1$)", u"-1$", u"1-$", u"1$-",
        u"-1 $", u"-$ 1", u"1 $-", u"$ 1-", u"$ -1", u"1- $", u"($ 1)", u"(1 $)",
    };
    TFormatSettings settings = DollarSettings();
    for (Byte layout = 0; layout < 4; ++layout) {
        settings.CurrencyFormat = layout;
        EXPECT_EQ(FloatToStrF(1, ffCurrency, 15, 0, settings), positive[layout]) << int(layout);
    }
    for (Byte layout = 0; layout < 16; ++layout) {
        settings.NegCurrFormat = layout;
        EXPECT_EQ(FloatToStrF(-1, ffCurrency, 15, 0, settings), negative[layout]) << int(layout);
    }
    // Layout numbers past the tables take the last layout instead of reading beyond it.
    settings.CurrencyFormat = 200;
    settings.NegCurrFormat = 200;
    EXPECT_EQ(FloatToStrF(1, ffCurrency, 15, 0, settings), u"1 $");
    EXPECT_EQ(FloatToStrF(-1, ffCurrency, 15, 0, settings), u"(1 $)");
}

TEST(FloatToStrFTest, NoThousandSeparatorWhenItIsZero)
{
    TFormatSettings settings = kPolish;
    settings.ThousandSeparator = 0;
    EXPECT_EQ(FloatToStrF(1234567, ffNumber, 15, 0, settings), u"1234567");
}

struct PictureCase {
    const char16_t* Format;
    Extended Value;
    const char16_t* Expected;
};

TEST(FormatFloatTest, DigitPlaceholdersSeparatorsAndText)
{
    const PictureCase cases[] = {
        { u"0.00", 1234.567, u"1234,57" },
        { u"#,##0.00", 1234567.891, u"1\u00A0234\u00A0567,89" },
        { u"#,##0", -1234567, u"-1\u00A0234\u00A0567" },
        { u"#,##0.00", 0.5, u"0,50" },
        { u"0,000", 5, u"0\u00A0005" },
        { u"#.##", 0.5, u",5" },
        { u"0.##", 1, u"1" },
        { u"0.##", 1.005, u"1" },
        { u"0.0#", 1.5, u"1,5" },
        { u"0.0#", 1.25, u"1,25" },
        { u"0.000", 2.0625, u"2,063" },
        { u"000", 5, u"005" },
        { u"#0#", 5, u"05" },
        { u"#", 0, u"" },
        { u"0", 0.5, u"1" },
        { u"0", -0.5, u"-1" },
        { u"0", 2.5, u"3" },
        { u"0", -0.4, u"0" },
        { u"00-00", 1234, u"12-34" },
        { u"0-0", 1234, u"123-4" },
        { u".00", 12.5, u"12,50" },
        { u"0.00.0", 1.5, u"1,500" },
        { u"'Kwota: '0.00' z\u0142'", 5, u"Kwota: 5,00 z\u0142" },
        { u"\"#\"0", 5, u"#5" },
        { u"0' \"x\"'", 5, u"5 \"x\"" },
        { u"0 'unclosed", 5, u"5 unclosed" },
        { u"0.00 z\u0142", -5, u"-5,00 z\u0142" },
        { u"0.00%", 12.5, u"12,50%" },
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Format) + " with " + Trace(c.Value));
        EXPECT_EQ(FormatFloat(c.Format, c.Value, kPolish), c.Expected);
    }
}

TEST(FormatFloatTest, Sections)
{
    const PictureCase cases[] = {
        { u"0.00;(0.00)", -5, u"(5,00)" },
        { u"0.00;(0.00)", 5, u"5,00" },
        { u"0.00;(0.00);'zero'", 0, u"zero" },
        { u"0.00;(0.00);'zero'", -0.001, u"zero" },
        { u"0.00;(0.00);'zero'", 0.004, u"zero" },
        { u"0.00;(0.00)", -0.001, u"0,00" },
        // An empty section falls back to the first one, with its minus sign.
        { u"0.00;;'zero'", -1, u"-1,00" },
        { u"0.00;(0.00);", 0, u"0,00" },
        // A ";" inside quotes separates nothing.
        { u"0';'", 5, u"5;" },
        { u"0\";\";(0)", -5, u"(5)" },
        // Sections past the third are ignored.
        { u"0;(0);'z';'w'", 0, u"z" },
        // No positive section: the general form.
        { u";(0)", 5, u"5" },
        { u";(0)", -5, u"(5)" },
        { u";(0)", -0.001, u"0" },
        { u"", 1.5, u"1,5" },
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Format) + " with " + Trace(c.Value));
        EXPECT_EQ(FormatFloat(c.Format, c.Value, kPolish), c.Expected);
    }
}

TEST(FormatFloatTest, ExponentFormAndLargeValues)
{
    const PictureCase cases[] = {
        { u"0.00E+00", 12345, u"1,23E+04" },
        { u"0.00E-00", 12345, u"1,23E04" },
        { u"0.00e-00", 0.00012345, u"1,23e-04" },
        { u"0.00E+00", -12345, u"-1,23E+04" },
        { u"00.0E+0", 12345, u"12,3E+3" },
        { u".00E+00", 12345, u",12E+05" },
        { u"0.0E+0", 0, u"0,0E+0" },
        { u"0.0E+000000", 1.5, u"1,5E+0000" },
        { u"0E+0 'x'", 5, u"5E+0 x" },
        { u"0.00E+00", 9.999, u"1,00E+01" },
        // An "E" without a sign is plain text.
        { u"0E", 5, u"5E" },
        // Beyond 18 integral digits only the exponent form keeps the picture.
        { u"0", 1E20, u"1E20" },
        { u"#,##0.00", -1E25, u"-1E25" },
        { u"0.0E+00", 1E20, u"1,0E+20" },
        { u"0", 123456789012345678.0L, u"123456789012345678" },
        { u"0.00", kNan, u"NAN" },
        { u"0.00", -kInfinity, u"-INF" },
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Format) + " with " + Trace(c.Value));
        EXPECT_EQ(FormatFloat(c.Format, c.Value, kPolish), c.Expected);
    }
}

struct FloatParseCase {
    const char16_t* Text;
    Extended Expected;
};

TEST(StrToFloatTest, AcceptsThePlatformSyntax)
{
    const FloatParseCase cases[] = {
        { u"1,5", 1.5L },
        { u"  1,5  ", 1.5L },
        { u"-1,5", -1.5L },
        { u"+2", 2 },
        { u",5", 0.5L },
        { u"5,", 5 },
        { u"1E3", 1000 },
        { u"1,5e-3", 0.0015L },
        { u"1E+3", 1000 },
        { u"-0", 0 },
        { u"007", 7 },
        { u"0,1", 0.1L },
        { u"123456789012345678901234567890", 123456789012345678901234567890.0L },
        { u"1E4000", 1E4000L },
        // Too small for Extended: zero, not an error.
        { u"1E-5000", 0 },
    };
    for (const FloatParseCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Text));
        EXPECT_EQ(StrToFloat(c.Text, kPolish), c.Expected);
    }
    EXPECT_TRUE(std::signbit(StrToFloat(u"-0", kPolish)));
}

TEST(StrToFloatTest, RefusesEverythingElse)
{
    const char16_t* const texts[] = {
        u"",    u"  ",   u"1.5",   u"1 000", u"1\u00A0000", u"1,5,6", u",",    u"E3",    u"1E",
        u"1E+", u"1E,5", u"abc",   u"--1",   u"+-1",        u"1,5x",  u"\t1",  u"1\t",   u"INF",
        u"NAN", u"1E5000", u"0x10", u"1 5",  u"- 1",        u"1e-",   u"\u0661",
    };
    for (const char16_t* text : texts) {
        SCOPED_TRACE(StringToUtf8(text));
        Extended value = 42;
        EXPECT_FALSE(TryStrToFloat(text, value, kPolish));
        EXPECT_EQ(value, 42);
        EXPECT_EQ(StrToFloatDef(text, -1, kPolish), -1);
    }
    try {
        StrToFloat(u"12a", kPolish);
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), u"'12a' is not a valid floating point value");
    }
}

TEST(StrToFloatTest, TheSeparatorComesFromTheSettings)
{
    const TFormatSettings invariant = InvariantFormatSettings();
    EXPECT_EQ(StrToFloat(u"1.5", invariant), 1.5L);
    Extended value = 0;
    EXPECT_FALSE(TryStrToFloat(u"1,5", value, invariant));

    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u'.';
    EXPECT_EQ(StrToFloat(u"2.25"), 2.25L);
    EXPECT_EQ(StrToFloatDef(u"2,25", 7), 7);
    FormatSettings() = saved;
}

TEST(StrToFloatTest, DoubleResultsMustFitADouble)
{
    Double value = 3;
    EXPECT_TRUE(TryStrToFloat(u"1,5E300", value, kPolish));
    EXPECT_EQ(value, 1.5E300);
    EXPECT_FALSE(TryStrToFloat(u"1E400", value, kPolish));
    EXPECT_FALSE(TryStrToFloat(u"-1E400", value, kPolish));
    EXPECT_EQ(value, 1.5E300);
    Extended wide = 0;
    EXPECT_TRUE(TryStrToFloat(u"1E400", wide, kPolish));
}

TEST(StrToFloatTest, SeventeenDigitsReadBackEveryDouble)
{
    const Double values[] = { 0.1, 1.0 / 3, 2.675, 1E-300, 123456.789, 5E-324, 1.7976931348623157E308, -9.87654321E-7 };
    for (Double value : values) {
        const String text = FloatToStrF(value, ffExponent, 17, 0, kPolish);
        SCOPED_TRACE(StringToUtf8(text));
        Double back = 0;
        ASSERT_TRUE(TryStrToFloat(text, back, kPolish));
        EXPECT_EQ(back, value);
    }
}

} // namespace
