#include "platform/rtl/CodePage1250.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

namespace {

// The upper half of code page 1250 as published, one row of 16 bytes per line.
// The five undefined bytes are the C1 controls 0x81, 0x83, 0x88, 0x90 and 0x98.
const char16_t* const kUpperHalfRows[8] = {
    /* 0x80 */ u"€\u0081\u201A\u0083\u201E…†‡\u0088‰Š\u2039ŚŤŽŹ",
    /* 0x90 */ u"\u0090\u2018\u2019\u201C\u201D•\u2013\u2014\u0098™š\u203Aśťžź",
    /* 0xA0 */ u"\u00A0\u02C7\u02D8Ł¤Ą¦§\u00A8©Ş«¬\u00AD®Ż",
    /* 0xB0 */ u"°±\u02DBł\u00B4\u00B5¶\u00B7\u00B8ąş»Ľ\u02DDľż",
    /* 0xC0 */ u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎ",
    /* 0xD0 */ u"ĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß",
    /* 0xE0 */ u"ŕáâăäĺćçčéęëěíîď",
    /* 0xF0 */ u"đńňóôőö÷řůúűüýţ\u02D9",
};

std::string BytesFrom(unsigned first, unsigned count)
{
    std::string bytes;
    for (unsigned b = first; b < first + count; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

TEST(CodePage1250Test, UpperHalfMatchesThePublishedTable)
{
    for (unsigned row = 0; row < 8; ++row) {
        const String characters = kUpperHalfRows[row];
        ASSERT_EQ(characters.size(), 16u) << "row " << row;
        const std::string bytes = BytesFrom(0x80 + 16 * row, 16);
        EXPECT_EQ(Win1250ToString(bytes), characters) << "row " << row;
        EXPECT_EQ(StringToWin1250(characters), bytes) << "row " << row;
    }
}

TEST(CodePage1250Test, LowerHalfIsAscii)
{
    const std::string bytes = BytesFrom(0, 0x80);
    const String text = Win1250ToString(bytes);
    ASSERT_EQ(text.size(), 0x80u);
    for (unsigned b = 0; b < 0x80; ++b) EXPECT_EQ(text[b], WideChar(b));
    EXPECT_EQ(StringToWin1250(text), bytes);
}

TEST(CodePage1250Test, EveryByteSurvivesARoundTrip)
{
    const std::string bytes = BytesFrom(0, 0x100);
    EXPECT_EQ(StringToWin1250(Win1250ToString(bytes)), bytes);
}

TEST(CodePage1250Test, PolishTextGivesItsSingleBytes)
{
    EXPECT_EQ(Win1250Char(u'ą'), '\xB9');
    EXPECT_EQ(StringToWin1250(u"Zażółć gęślą"), "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9");
}

TEST(CodePage1250Test, MissingCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(Win1250Char(u'Ж'), '?');
    EXPECT_EQ(Win1250Char(u'\u0080'), '?');
    EXPECT_EQ(Win1250Char(u'\uFFFD'), '?');
    EXPECT_EQ(StringToWin1250(u"a日b"), "a?b");
    // A supplementary character is one character and gives one "?".
    EXPECT_EQ(StringToWin1250(u"a\U0001F600b"), "a?b");
    EXPECT_EQ(StringToWin1250(u"a\xD83D" "b\xDE00"), "a?b?");
}

} // namespace
