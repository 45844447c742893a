#include "platform/rtl/IntConversions.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct IntParseCase {
    const char16_t* Text;
    Int64 Expected;
};

TEST(IntConversionsTest, StrToIntAcceptsThePlatformForms)
{
    const IntParseCase cases[] = {
        { u"0", 0 },
        { u"123", 123 },
        { u"00012", 12 },
        { u"   42", 42 },
        { u"+7", 7 },
        { u"-7", -7 },
        { u" -7", -7 },
        { u"$FF", 255 },
        { u"$ff", 255 },
        { u"0x1f", 31 },
        { u"0X1F", 31 },
        { u"-$10", -16 },
        { u"-0x10", -16 },
        { u"2147483647", 2147483647 },
        { u"-2147483648", -2147483647 - 1 },
        { u"$7FFFFFFF", 2147483647 },
        // Hexadecimal text is a bit pattern and may use all 32 bits.
        { u"$FFFFFFFF", -1 },
        { u"$80000000", -2147483647 - 1 },
    };
    for (const IntParseCase& c : cases) {
        Integer value = 99;
        EXPECT_TRUE(TryStrToInt(c.Text, value)) << StringToUtf8(c.Text);
        EXPECT_EQ(value, c.Expected) << StringToUtf8(c.Text);
        EXPECT_EQ(StrToInt(c.Text), c.Expected) << StringToUtf8(c.Text);
    }
}

TEST(IntConversionsTest, StrToIntRejectsEverythingElse)
{
    const char16_t* cases[] = {
        u"", u" ", u"12 ", u"1 2", u"1a", u"abc", u"$", u"0x", u"-", u"+-1", u"--1", u"$-1", u"0x-1", u"$ 1",
        u"1.0", u"1e3", u"2147483648", u"-2147483649", u"$100000000", u"99999999999999999999", u"\u0661",
    };
    for (const char16_t* text : cases) {
        Integer value = 99;
        EXPECT_FALSE(TryStrToInt(text, value)) << StringToUtf8(text);
        EXPECT_EQ(value, 99) << StringToUtf8(text);
        EXPECT_EQ(StrToIntDef(text, -5), -5) << StringToUtf8(text);
        EXPECT_THROW(StrToInt(text), EConvertError) << StringToUtf8(text);
    }
}

TEST(IntConversionsTest, ErrorMessageQuotesTheTextAsGiven)
{
    try {
        StrToInt(u" 12x");
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), u"' 12x' is not a valid integer value");
    }
    try {
        StrToInt64(u"źle");
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), u"'źle' is not a valid integer value");
    }
}

TEST(IntConversionsTest, StrToInt64UsesTheWholeRange)
{
    const IntParseCase valid[] = {
        { u"2147483648", 2147483648LL },
        { u"9223372036854775807", std::numeric_limits<Int64>::max() },
        { u"-9223372036854775808", std::numeric_limits<Int64>::min() },
        { u"$FFFFFFFF", 0xFFFFFFFFLL },
        { u"$FFFFFFFFFFFFFFFF", -1 },
        { u" -0x7fffffffffffffff", -std::numeric_limits<Int64>::max() },
    };
    for (const IntParseCase& c : valid) {
        EXPECT_EQ(StrToInt64(c.Text), c.Expected) << StringToUtf8(c.Text);
        EXPECT_EQ(StrToInt64Def(c.Text, 0), c.Expected) << StringToUtf8(c.Text);
    }
    for (const char16_t* text : { u"9223372036854775808", u"-9223372036854775809", u"$10000000000000000", u"" }) {
        Int64 value = 3;
        EXPECT_FALSE(TryStrToInt64(text, value)) << StringToUtf8(text);
        EXPECT_EQ(StrToInt64Def(text, 3), 3) << StringToUtf8(text);
        EXPECT_THROW(StrToInt64(text), EConvertError) << StringToUtf8(text);
    }
}

TEST(IntConversionsTest, IntToStrCoversTheExtremes)
{
    EXPECT_EQ(IntToStr(0), u"0");
    EXPECT_EQ(IntToStr(-42), u"-42");
    EXPECT_EQ(IntToStr(std::numeric_limits<Int64>::min()), u"-9223372036854775808");
    EXPECT_EQ(UIntToStr(std::numeric_limits<UInt64>::max()), u"18446744073709551615");
}

TEST(IntConversionsTest, IntToHexPadsAndUsesTheWidthOfTheType)
{
    EXPECT_EQ(IntToHex(255, 4), u"00FF");
    EXPECT_EQ(IntToHex(0xABCDEF, 1), u"ABCDEF");
    EXPECT_EQ(IntToHex(0, 0), u"0");
    EXPECT_EQ(IntToHex(0x1234, 2), u"1234");
    EXPECT_EQ(IntToHex(Integer(-1), 8), u"FFFFFFFF");
    EXPECT_EQ(IntToHex(Integer(-2), 2), u"FFFFFFFE");
    EXPECT_EQ(IntToHex(Cardinal(0x80000000u), 8), u"80000000");
    EXPECT_EQ(IntToHex(Int64(-1), 8), u"FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToHex(UInt64(0x1F), 4), u"001F");
}

} // namespace
