#include "platform/rtl/StrUtils.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct CopyCase {
    const char* Name;
    Integer Index;
    Integer Count;
    const char16_t* Expected;
};

TEST(StrUtilsTest, CopyClampsLikeThePlatform)
{
    const CopyCase cases[] = {
        { "from start", 1, 3, u"abc" },
        { "index zero counts from one", 0, 3, u"abc" },
        { "negative index counts from one", -5, 2, u"ab" },
        { "count past the end", 4, 100, u"def" },
        { "last character", 6, 1, u"f" },
        { "index past the end", 7, 1, u"" },
        { "zero count", 2, 0, u"" },
        { "negative count", 2, -1, u"" },
        { "extreme index and count", INT_MIN, INT_MAX, u"abcdef" },
        { "extreme index past the end", INT_MAX, INT_MAX, u"" },
    };
    for (const CopyCase& c : cases) EXPECT_EQ(Copy(u"abcdef", c.Index, c.Count), c.Expected) << c.Name;
}

struct EditCase {
    const char* Name;
    Integer Index;
    Integer Count;
    const char16_t* Expected;
};

TEST(StrUtilsTest, DeleteIgnoresPositionsOutsideTheText)
{
    const EditCase cases[] = {
        { "front", 1, 2, u"cdef" },
        { "middle", 3, 2, u"abef" },
        { "index zero", 0, 2, u"abcdef" },
        { "index past the end", 7, 1, u"abcdef" },
        { "count past the end", 5, 100, u"abcd" },
        { "huge count", 2, INT_MAX, u"a" },
        { "zero count", 2, 0, u"abcdef" },
        { "negative count", 2, -3, u"abcdef" },
    };
    for (const EditCase& c : cases) {
        String s = u"abcdef";
        Delete(s, c.Index, c.Count);
        EXPECT_EQ(s, c.Expected) << c.Name;
    }
}

TEST(StrUtilsTest, InsertClampsIndexToTheText)
{
    const EditCase cases[] = {
        { "before first", 1, 0, u"XYabc" },
        { "inside", 2, 0, u"aXYbc" },
        { "right after the end", 4, 0, u"abcXY" },
        { "far past the end appends", 100, 0, u"abcXY" },
        { "index zero inserts at front", 0, 0, u"XYabc" },
        { "most negative index", INT_MIN, 0, u"XYabc" },
    };
    for (const EditCase& c : cases) {
        String s = u"abc";
        Insert(u"XY", s, c.Index);
        EXPECT_EQ(s, c.Expected) << c.Name;
    }
}

TEST(StrUtilsTest, PosAndPosExCountFromOne)
{
    EXPECT_EQ(Pos(u"c", u"abcabc"), 3);
    EXPECT_EQ(Pos(u"abc", u"abcabc"), 1);
    EXPECT_EQ(Pos(u"x", u"abc"), 0);
    EXPECT_EQ(Pos(u"", u"abc"), 0);
    EXPECT_EQ(Pos(u"abcd", u"abc"), 0);

    EXPECT_EQ(PosEx(u"c", u"abcabc", 4), 6);
    EXPECT_EQ(PosEx(u"c", u"abcabc", 3), 3);
    EXPECT_EQ(PosEx(u"c", u"abcabc", 6), 6);
    EXPECT_EQ(PosEx(u"c", u"abcabc", 7), 0);
    EXPECT_EQ(PosEx(u"c", u"abcabc", 0), 0);
    EXPECT_EQ(PosEx(u"c", u"abcabc", -1), 0);
}

TEST(StrUtilsTest, TrimStripsEveryCodeUpToBlank)
{
    const String padded = String(u"\t\r\n \x01") + u"x y" + String(u" \x1F\0", 3);
    EXPECT_EQ(Trim(padded), u"x y");
    EXPECT_EQ(TrimLeft(padded), String(u"x y") + String(u" \x1F\0", 3));
    EXPECT_EQ(TrimRight(padded), String(u"\t\r\n \x01") + u"x y");
    EXPECT_EQ(Trim(u" \t "), u"");
    // A no-break space is above #32 and stays.
    EXPECT_EQ(Trim(u"\u00A0x\u00A0"), u"\u00A0x\u00A0");
}

TEST(StrUtilsTest, StringOfCharGivesEmptyForCountBelowOne)
{
    EXPECT_EQ(StringOfChar(u'ł', 3), u"łłł");
    EXPECT_EQ(StringOfChar(u'x', 0), u"");
    EXPECT_EQ(StringOfChar(u'x', -2), u"");
}

struct ReplaceCase {
    const char* Name;
    const char16_t* Text;
    const char16_t* Old;
    const char16_t* New;
    TReplaceFlags Flags;
    const char16_t* Expected;
};

TEST(StrUtilsTest, StringReplace)
{
    const ReplaceCase cases[] = {
        { "first only", u"a-b-c", u"-", u"+", 0, u"a+b-c" },
        { "all", u"a-b-c", u"-", u"+", rfReplaceAll, u"a+b+c" },
        { "case matters without the flag", u"Ab ab", u"ab", u"x", rfReplaceAll, u"Ab x" },
        { "ignore case", u"Ab ab", u"ab", u"x", rfReplaceAll | rfIgnoreCase, u"x x" },
        { "ignore case of Polish letters", u"ŁÓDŹ łódź", u"łódź", u"Łódź", rfReplaceAll | rfIgnoreCase,
          u"Łódź Łódź" },
        { "ignore case keeps the rest of the text as written", u"xĄy", u"ą", u"-", rfIgnoreCase, u"x-y" },
        { "replacement is not searched again", u"aaa", u"a", u"aa", rfReplaceAll, u"aaaaaa" },
        { "occurrences do not overlap", u"aaa", u"aa", u"X", rfReplaceAll, u"Xa" },
        { "removal", u"a--b", u"-", u"", rfReplaceAll, u"ab" },
        { "absent pattern", u"abc", u"x", u"y", rfReplaceAll, u"abc" },
        { "empty pattern changes nothing", u"abc", u"", u"y", rfReplaceAll, u"abc" },
        { "placeholder template", u"{Firm} {program}{ENTER}", u"{PROGRAM}", u"Vantoria", rfIgnoreCase,
          u"{Firm} Vantoria{ENTER}" },
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(StringReplace(c.Text, c.Old, c.New, c.Flags), c.Expected) << c.Name;
}

TEST(StrUtilsTest, StartsAndEndsTextFoldAsciiCase)
{
    EXPECT_TRUE(StartsText(u"AB", u"abc"));
    EXPECT_TRUE(StartsText(u"", u"abc"));
    EXPECT_FALSE(StartsText(u"abcd", u"abc"));
    EXPECT_FALSE(StartsText(u"bc", u"abc"));
    EXPECT_TRUE(EndsText(u"BC", u"abc"));
    EXPECT_TRUE(EndsText(u"", u""));
    EXPECT_FALSE(EndsText(u"xabc", u"abc"));
    EXPECT_FALSE(EndsText(u"ab", u"abc"));
}

} // namespace
