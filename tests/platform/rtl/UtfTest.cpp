#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

namespace {

TEST(UtfTest, RoundTripsPolishAndSupplementaryCharacters)
{
    const String text = u"Zażółć gęślą jaźń \U0001F600 €";
    const std::string utf8 = StringToUtf8(text);
    EXPECT_EQ(utf8, "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84 "
                    "\xF0\x9F\x98\x80 \xE2\x82\xAC");
    EXPECT_EQ(Utf8ToString(utf8), text);
}

TEST(UtfTest, KeepsEmbeddedNul)
{
    const std::string utf8("a\0b", 3);
    EXPECT_EQ(Utf8ToString(utf8), String(u"a\0b", 3));
    EXPECT_EQ(StringToUtf8(String(u"a\0b", 3)), utf8);
}

struct MalformedCase {
    const char* Name;
    std::string Input;
    String Expected;
};

TEST(UtfTest, MalformedUtf8BecomesReplacementCharacters)
{
    const MalformedCase cases[] = {
        { "lone continuation byte", "a\x80" "b", u"a\uFFFDb" },
        { "lead byte without continuation", "\xC5" "b", u"\uFFFDb" },
        { "truncated at the end", "a\xE2\x82", u"a\uFFFD\uFFFD" },
        { "overlong two-byte form", "\xC0\x80", u"\uFFFD\uFFFD" },
        { "overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD" },
        { "encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD" },
        { "beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD" },
        { "invalid lead byte", "\xFF", u"\uFFFD" },
    };
    for (const MalformedCase& c : cases) EXPECT_EQ(Utf8ToString(c.Input), c.Expected) << c.Name;
}

TEST(UtfTest, LoneSurrogatesBecomeReplacementCharacters)
{
    EXPECT_EQ(StringToUtf8(u"a\xD800" "b"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(StringToUtf8(u"\xDC00"), "\xEF\xBF\xBD");
    // A high surrogate at the very end must not read past the text.
    EXPECT_EQ(StringToUtf8(String(u"x\xD83D", 2)), "x\xEF\xBF\xBD");
}

} // namespace
