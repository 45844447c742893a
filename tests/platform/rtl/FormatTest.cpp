#include "platform/rtl/Format.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Polish separators: "," and the no-break space; "zł" after the amount.
const TFormatSettings kPolishFormat {};

struct FormatCase {
    const char16_t* Format;
    std::initializer_list<TVarRec> Args;
    const char16_t* Expected;
};

void ExpectFormats(std::initializer_list<FormatCase> cases)
{
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Format));
        EXPECT_EQ(Format(c.Format, c.Args, kPolishFormat), c.Expected);
    }
}

TEST(FormatTest, IntegerSpecifiers)
{
    ExpectFormats({
        { u"%d", { 42 }, u"42" },
        { u"%d", { -42 }, u"-42" },
        { u"%D", { 7 }, u"7" },
        { u"%5d|", { 42 }, u"   42|" },
        { u"%-5d|", { 42 }, u"42   |" },
        { u"%1d", { 123 }, u"123" },
        { u"%.5d", { -42 }, u"-00042" },
        { u"%.0d", { 0 }, u"0" },
        { u"%8.3d|", { 5 }, u"     005|" },
        { u"%d", { std::numeric_limits<Int64>::min() }, u"-9223372036854775808" },
        { u"%d", { std::numeric_limits<UInt64>::max() }, u"18446744073709551615" },
        { u"%d", { Cardinal(4000000000u) }, u"4000000000" },
        { u"%d %d %d %d", { Word(65535), Byte(255), SmallInt(-3), ShortInt(-4) }, u"65535 255 -3 -4" },
        { u"%u", { -1 }, u"4294967295" },
        { u"%u", { Int64(-1) }, u"18446744073709551615" },
        { u"%x", { 255 }, u"FF" },
        { u"%x", { -1 }, u"FFFFFFFF" },
        { u"%X", { Int64(-1) }, u"FFFFFFFFFFFFFFFF" },
        { u"%.4x", { 26 }, u"001A" },
        { u"%-6x|", { 171 }, u"AB    |" },
    });
}

TEST(FormatTest, FloatSpecifiersFollowFloatToStrF)
{
    ExpectFormats({
        { u"%e", { 1234.5 }, u"1,23450000000000E+003" },
        { u"%.3e", { 1234.5 }, u"1,23E+003" },
        { u"%E", { -0.00012 }, u"-1,20000000000000E-004" },
        { u"%f", { 1234.5 }, u"1234,50" },
        { u"%.0f", { 2.5 }, u"3" },
        { u"%.1f", { 0.05 }, u"0,1" },
        { u"%.3f", { 1.0005 }, u"1,000" },
        { u"%f", { 1E17 }, u"100000000000000000,00" },
        // Past 18 integral digits the general form, with the precision as exponent digits.
        { u"%f", { 1E20 }, u"1E20" },
        { u"%.3f", { 1E20 }, u"1E020" },
        { u"%g", { 0.1 }, u"0,1" },
        { u"%g", { 2.5L }, u"2,5" },
        { u"%g", { 1E20 }, u"1E020" },
        { u"%.3g", { 1234.5 }, u"1,23E003" },
        { u"%G", { 11.0 }, u"11" },
        { u"%n", { 1234567.5 }, u"1\u00A0234\u00A0567,50" },
        { u"%.0n", { 999.5 }, u"1\u00A0000" },
        { u"%m", { 1234.5 }, u"1\u00A0234,50 z\u0142" },
        { u"%.0m", { 1234.5 }, u"1\u00A0235 z\u0142" },
        { u"%m", { -5.0 }, u"-5,00 z\u0142" },
        { u"%10.2f|", { 3.14159 }, u"      3,14|" },
        { u"%-10.2f|", { 3.14159 }, u"3,14      |" },
        { u"%f", { 1.5f }, u"1,50" },
    });
}

TEST(FormatTest, CurrencyDecimalsAreTheDefaultPrecisionOfM)
{
    TFormatSettings settings = kPolishFormat;
    settings.CurrencyDecimals = 0;
    EXPECT_EQ(Format(u"%m", { 2.5 }, settings), u"3 z\u0142");
    EXPECT_EQ(Format(u"%.1m", { 2.5 }, settings), u"2,5 z\u0142");
}

TEST(FormatTest, TextCharacterAndPointerSpecifiers)
{
    const String owned = u"wartość";
    const char16_t* nullText = nullptr;
    ExpectFormats({
        { u"%s", { u"abc" }, u"abc" },
        { u"%S", { owned }, u"wartość" },
        { u"%s", { StringView(u"view") }, u"view" },
        { u"%s", { String(u"tmp") + u"!" }, u"tmp!" },
        { u"%.2s", { u"abc" }, u"ab" },
        { u"%.10s", { u"abc" }, u"abc" },
        { u"%.0s|", { u"abc" }, u"|" },
        { u"%5s|", { u"ab" }, u"   ab|" },
        { u"%-5s|", { u"ab" }, u"ab   |" },
        { u"%5.1s|", { u"ab" }, u"    a|" },
        { u"%s", { u'x' }, u"x" },
        { u"%s|", { nullText }, u"|" },
        { u"%s", { u"" }, u"" },
        // An argument is never read as a format of its own.
        { u"%s", { u"%d%%" }, u"%d%%" },
        { u"%p", { reinterpret_cast<const void*>(std::uintptr_t(0x1234ABCD)) }, u"000000001234ABCD" },
        { u"%p", { nullptr }, u"0000000000000000" },
    });
}

TEST(FormatTest, PercentSignsAndPlainText)
{
    ExpectFormats({
        { u"", {}, u"" },
        { u"bez argumentów", {}, u"bez argumentów" },
        { u"%%", {}, u"%" },
        { u"100%%", {}, u"100%" },
        { u"%d%%", { 5 }, u"5%" },
        { u"%%d", { 5 }, u"%d" },
        { u"a|b", {}, u"a|b" },
        // Arguments that no specifier takes are ignored.
        { u"%d", { 1, 2, 3 }, u"1" },
    });
}

TEST(FormatTest, IndexAndStarSpecifiers)
{
    ExpectFormats({
        { u"%d %d %0:d %1:d", { 10, 20 }, u"10 20 10 20" },
        // An index moves the position that later specifiers go on from.
        { u"%d %d %d %0:d %d", { 1, 2, 3, 4 }, u"1 2 3 1 2" },
        { u"%1:s %0:s", { u"a", u"b" }, u"b a" },
        { u"%0:s%0:s", { u"ab" }, u"abab" },
        { u"%1:-4d|", { 0, 7 }, u"7   |" },
        { u"%*d|", { 5, 42 }, u"   42|" },
        { u"%-*d|", { 5, 42 }, u"42   |" },
        { u"%.*f", { 1, 2.25 }, u"2,3" },
        { u"%*.*f|", { 8, 2, 3.14159 }, u"    3,14|" },
        { u"%*:d", { 2, 0, 9 }, u"9" },
        { u"%*d|", { Int64(3), 1 }, u"  1|" },
        // A negative width pads nothing; a negative precision keeps the default.
        { u"%*d|", { -5, 42 }, u"42|" },
        { u"%.*f", { -1, 2.0 }, u"2,00" },
    });
}

TEST(FormatTest, MessageTextsOfTheStringTable)
{
    const char16_t* const outOfRange = u"Wprowadzona wartość !B%G!b nie mieści się w przedziale %G .. %G.";
    EXPECT_EQ(Format(outOfRange, { 11.0, 1.0, 10.0 }, kPolishFormat),
              u"Wprowadzona wartość !B11!b nie mieści się w przedziale 1 .. 10.");
    EXPECT_EQ(Format(outOfRange, { -0.5, 1E-5, 1E20 }, kPolishFormat),
              u"Wprowadzona wartość !B-0,5!b nie mieści się w przedziale 1E-005 .. 1E020.");
    EXPECT_EQ(Format(u"Wprowadzony tekst !B%S!b nie jest datą", { u"x" }, kPolishFormat),
              u"Wprowadzony tekst !Bx!b nie jest datą");
    EXPECT_EQ(Format(u"Item value %d not in ByteSet range.", { 256 }, kPolishFormat),
              u"Item value 256 not in ByteSet range.");
}

TEST(FormatTest, ArgumentListsBuiltAtRunTime)
{
    const String name = u"pole";
    TVarRecs args;
    args.emplace_back(name);
    args.emplace_back(3);
    EXPECT_EQ(Format(u"%s=%d", args, kPolishFormat), u"pole=3");
    EXPECT_EQ(Format(u"x", TVarRecs {}, kPolishFormat), u"x");
    EXPECT_THROW(Format(u"%s", TVarRecs {}, kPolishFormat), EConvertError);
}

TEST(FormatTest, SettingsComeFromTheArgumentOrTheProgram)
{
    EXPECT_EQ(Format(u"%.1f", { 1.5 }, InvariantFormatSettings()), u"1.5");
    const TFormatSettings saved = FormatSettings();
    FormatSettings().DecimalSeparator = u'#';
    EXPECT_EQ(Format(u"%.1f", { 1.5 }), u"1#5");
    TVarRecs args { 2.5 };
    EXPECT_EQ(Format(u"%.1f", args), u"2#5");
    FormatSettings() = saved;
}

struct BadFormatCase {
    const char16_t* Format;
    std::initializer_list<TVarRec> Args;
};

TEST(FormatTest, BadSpecifiersAndArgumentsRaiseTheFormatError)
{
    const BadFormatCase cases[] = {
        // Missing arguments.
        { u"%d", {} },
        { u"%d %d", { 1 } },
        { u"%s %s %0:s %s %s", { u"a", u"b" } },
        { u"%5:d", { 1 } },
        { u"%*d", { 5 } },
        { u"%.*f", { 2 } },
        // Arguments of a kind the specifier does not take.
        { u"%d", { 1.5 } },
        { u"%d", { u"1" } },
        { u"%d", { u'1' } },
        { u"%d", { true } },
        { u"%u", { 2.0 } },
        { u"%x", { 1.0 } },
        { u"%x", { nullptr } },
        { u"%s", { 5 } },
        { u"%s", { true } },
        { u"%s", { 1.5 } },
        { u"%s", { nullptr } },
        { u"%f", { 5 } },
        { u"%e", { u"1,5" } },
        { u"%g", { Int64(5) } },
        { u"%n", { false } },
        { u"%m", { u'x' } },
        { u"%p", { 5 } },
        { u"%p", { u"text" } },
        { u"%*d", { 1.5, 2 } },
        { u"%*d", { u"5", 2 } },
        { u"%.*d", { Int64(1) << 40, 1 } },
        { u"%*d", { UInt64(1) << 40, 1 } },
        // Malformed specifiers.
        { u"%", {} },
        { u"abc%", { 1 } },
        { u"%5", { 1 } },
        { u"%-", { 1 } },
        { u"%.", { 1 } },
        { u"%1:", { 1 } },
        { u"%z", { 1 } },
        { u"%c", { u'x' } },
        { u"%i", { 1 } },
        { u"% d", { 1 } },
        { u"%5%", {} },
        { u"%-1:d", { 1 } },
        { u"%.2.3f", { 1.0 } },
        { u"%5-d", { 1 } },
        { u"%*:d", { -1, 5 } },
        { u"%65536d", { 1 } },
        { u"%.99999999999999999999d", { 1 } },
        { u"%*d", { MaxFormatNumber + 1, 1 } },
    };
    for (const BadFormatCase& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.Format));
        try {
            const String result = Format(c.Format, c.Args, kPolishFormat);
            ADD_FAILURE() << "no exception, gave " << StringToUtf8(result);
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), u"Format '" + String(c.Format) + u"' invalid or incompatible with argument");
        }
    }
}

TEST(FormatTest, TheErrorNamesTheWholeFormat)
{
    try {
        Format(u"Pole %s ma %d znaków", { u"Nazwa", u"dużo" }, kPolishFormat);
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), u"Format 'Pole %s ma %d znaków' invalid or incompatible with argument");
    }
}

TEST(FormatTest, LargestWidthIsAccepted)
{
    const String padded = Format(u"%*d", { MaxFormatNumber, 1 }, kPolishFormat);
    EXPECT_EQ(padded.size(), std::size_t(MaxFormatNumber));
    EXPECT_EQ(padded.back(), u'1');
}

} // namespace
