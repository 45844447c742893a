#include "objects/StrCrc.h"

#include "platform/os/MessageBox.h"
#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

namespace {

// Check values worked out apart from the code: the texts' Windows-1250 bytes run
// through CRC-16/ARC and the zlib CRC-32.
struct TCrcCase {
    const char* Name;
    String Text;
    Word Crc16;
    Cardinal Crc32;
};

const TCrcCase kCrcCases[] = {
    { "Digits", u"123456789", 0xBB3D, 0xCBF43926u },
    { "Letters", u"abc", 0x9738, 0x352441C2u },
    { "OneLetter", u"a", 0xE8C1, 0xE8B7BE43u },
    // ą is the single code-page byte B9, not its UTF-16 unit.
    { "PolishLetterIsItsCodePageByte", u"ą", 0xB2C1, 0x60BFE4A5u },
    // 5A 61 BF F3 B3 E6 20 67 EA 9C 6C B9 20 6A 61 9F F1
    { "PolishSentence", u"Zażółć gęślą jaźń", 0x6FBA, 0xAB36B41Cu },
    { "EuroSignIsByte80", u"€", 0xA001, 0x3FBA6CADu },
    { "MissingLetterIsQuestionMark", u"Ж", 0x1040, 0x6464C2B0u },
    { "SurrogatePairIsOneQuestionMark", u"\U0001D11E", 0x1040, 0x6464C2B0u },
};

TEST(StrCrcTest, CheckValues)
{
    for (const TCrcCase& c : kCrcCases) {
        EXPECT_EQ(StrCrc16(c.Text), c.Crc16) << c.Name;
        EXPECT_EQ(StrCrc32(c.Text), static_cast<Integer>(c.Crc32)) << c.Name;
    }
    EXPECT_EQ(StrCrc16(u""), 0);
    EXPECT_EQ(StrCrc32(u""), NoIntValue);
    EXPECT_EQ(StrCrc32(u"123456789"), -873187034) << "the 32 bits as a signed number";
}

TEST(StrCrcTest, PerByteSteps)
{
    Word crc16 = 0;
    Crc16Update(0xB9, crc16);
    EXPECT_EQ(crc16, 0xB2C1);
    Crc16Update('a', crc16);
    EXPECT_EQ(crc16, 0x78B2) << "goes on from the CRC it is given";
    EXPECT_EQ(Crc32Update(0xB9, 0xFFFFFFFFu) ^ 0xFFFFFFFFu, 0x60BFE4A5u);
    EXPECT_EQ(Crc32Update(0x00, 0x00000000u), 0u);
    EXPECT_EQ(Crc32Update(0x01, 0x00000000u), 0x77073096u) << "the table's second entry";
}

TEST(StrCrcTest, OverLongTextShowsTheBoxOnceAndStillHashes)
{
    TScriptedMessageBoxes boxes;
    EXPECT_EQ(StrCrc16(String(8192, u'x')), 0xD554);
    EXPECT_EQ(StrCrc16(String(8191, u'x') + u"\U0001D11E"), 0xE714) << "8193 units but 8192 bytes";
    EXPECT_TRUE(boxes.Boxes.empty());

    const String longText(8193, u'x');
    EXPECT_EQ(StrCrc16(longText), 0xDDD4);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].OwnerWindow, 0);
    EXPECT_EQ(boxes.Boxes[0].Caption, u"CRC16 Error");
    EXPECT_EQ(boxes.Boxes[0].Text, u"String \"" + longText + u"\" is longer than 8192 characters.");
    EXPECT_EQ(boxes.Boxes[0].Flags, MB_OK | MB_ICONERROR);
}

} // namespace
