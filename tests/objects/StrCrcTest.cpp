#include "objects/StrCrc.h"

#include "platform/os/MessageBox.h"
#include "tools/numbers/NoValues.h"

#include <gtest/gtest.h>

namespace {

TEST(StrCrcTest, CheckValues)
{
    const std::pair<String, Word> crc16Cases[] = {
        { u"123456789", 0xBB3D },
        { u"abc", 0x9738 },
        { u"", 0 },
    };
    for (const auto& [text, crc] : crc16Cases)
        EXPECT_EQ(StrCrc16(text), crc) << "text size " << text.size();

    const std::pair<String, Cardinal> crc32Cases[] = {
        { u"abc", 0x352441C2u },
        { u"123456789", 0xCBF43926u },
    };
    for (const auto& [text, crc] : crc32Cases)
        EXPECT_EQ(static_cast<Cardinal>(StrCrc32(text)), crc) << "text size " << text.size();
    EXPECT_EQ(StrCrc32(u""), NoIntValue);
}

// ą is the single code-page byte B9, not its UTF-16 unit.
TEST(StrCrcTest, HashesTheCodePageBytes)
{
    Word crc16 = 0;
    Crc16Update(0xB9, crc16);
    EXPECT_EQ(StrCrc16(u"ą"), crc16);
    EXPECT_EQ(static_cast<Cardinal>(StrCrc32(u"ą")), Crc32Update(0xB9, 0xFFFFFFFFu) ^ 0xFFFFFFFFu);
    EXPECT_NE(StrCrc32(u"ą"), StrCrc32(u"a"));
}

TEST(StrCrcTest, OverLongTextShowsTheBoxOnceAndStillHashes)
{
    const String longText(8193, u'x');
    const String limitText(8192, u'x');
    TScriptedMessageBoxes boxes;
    EXPECT_EQ(StrCrc16(limitText), StrCrc16(limitText));
    EXPECT_TRUE(boxes.Boxes.empty());

    Word expected = 0;
    for (std::size_t i = 0; i < longText.size(); ++i)
        Crc16Update('x', expected);
    EXPECT_EQ(StrCrc16(longText), expected);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].OwnerWindow, 0);
    EXPECT_EQ(boxes.Boxes[0].Caption, u"CRC16 Error");
    EXPECT_EQ(boxes.Boxes[0].Text, u"String \"" + longText + u"\" is longer than 8192 characters.");
    EXPECT_EQ(boxes.Boxes[0].Flags, MB_OK | MB_ICONERROR);
}

} // namespace
