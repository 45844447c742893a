#include "platform/classes/TextEncoding.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextEncodingTest, DecodeTextBytes)
{
    struct Case {
        const char* Name;
        std::string Bytes;
        String Text;
    };
    const Case cases[] = {
        { "empty", "", u"" },
        { "ASCII", "abc", u"abc" },
        { "UTF-8", "\xC5\x82\xC3\xB3\xC5\xBC\x6B\x6F", u"łóżko" },
        { "UTF-8 four bytes", "\xF0\x9F\x98\x80", u"\U0001F600" },
        { "UTF-8 mark", "\xEF\xBB\xBF\xC4\x85", u"ą" },
        { "UTF-16 LE mark", std::string("\xFF\xFE\x05\x01\x41\x00", 6), u"ąA" },
        { "UTF-16 BE mark", std::string("\xFE\xFF\x01\x05\x00\x41", 6), u"ąA" },
        { "UTF-16 odd last byte", std::string("\xFF\xFE\x41\x00\x42", 5), u"A\uFFFD" },
        // Windows-1250: A5 Ą, B9 ą, 8C Ś, 9F ź
        { "Windows-1250", "\xA5\xB9\x8C\x9F", u"ĄąŚź" },
        { "overlong UTF-8 is not UTF-8", "\xC0\xAF", u"ŔŻ" },
        { "encoded surrogate is not UTF-8", "\xED\xA0\x80", u"í\u00A0€" },
        { "cut sequence is not UTF-8", "ab\xC5", u"abĹ" },
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeTextBytes(c.Bytes), c.Text) << c.Name;
}

TEST(TextEncodingTest, EncodesUtf8WithoutAMark)
{
    EXPECT_EQ(EncodeTextBytes(u"Łą\r\n"), "\xC5\x81\xC4\x85\r\n");
}

} // namespace
