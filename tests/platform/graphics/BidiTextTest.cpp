#include "platform/graphics/BidiText.h"

#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

TEST(BidiText, LinesAreShownInRightToLeftReadingOrder)
{
    struct Case { const char* Name; String Logical; String Mirrored; String Unmirrored; };
    const Case cases[] {
        { "empty", u"", u"", u"" },
        { "Latin only", u"abc", u"abc", u"abc" },
        { "trailing mark goes to the left", u"abc!", u"!abc", u"!abc" },
        { "brackets round Latin", u"(abc)", u"(abc)", u")abc(" },
        { "brackets inside a Latin run stay", u"a<b", u"a<b", u"a<b" },
        { "Hebrew is reversed", u"\u05D0\u05D1\u05D2", u"\u05D2\u05D1\u05D0", u"\u05D2\u05D1\u05D0" },
        { "brackets round Hebrew", u"(\u05D0\u05D1)", u"(\u05D1\u05D0)", u")\u05D1\u05D0(" },
        { "number inside Hebrew", u"\u05D0\u05D1 123 \u05D2\u05D3", u"\u05D3\u05D2 123 \u05D1\u05D0",
          u"\u05D3\u05D2 123 \u05D1\u05D0" },
        { "number with a sign", u"\u05D0 12-34", u"12-34 \u05D0", u"12-34 \u05D0" },
        { "Latin then Hebrew", u"abc \u05D0\u05D1", u"\u05D1\u05D0 abc", u"\u05D1\u05D0 abc" },
        { "Latin with a number", u"abc 12", u"abc 12", u"abc 12" },
        { "pair of surrogates kept whole", u"\u05D0\U0001F600", u"\U0001F600\u05D0", u"\U0001F600\u05D0" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringToUtf8(RightToLeftVisualOrder(c.Logical).Text), StringToUtf8(c.Mirrored)) << c.Name;
        EXPECT_EQ(StringToUtf8(RightToLeftVisualOrder(c.Logical, false).Text), StringToUtf8(c.Unmirrored)) << c.Name;
    }
}

TEST(BidiText, EachShownCharacterNamesItsLogicalPosition)
{
    struct Case { const char* Name; String Logical; std::vector<std::size_t> Positions; };
    const Case cases[] {
        { "trailing mark", u"abc!", { 3, 0, 1, 2 } },
        { "Hebrew and a number", u"\u05D0 12", { 2, 3, 1, 0 } },
        { "pair of surrogates", u"\u05D0\U0001F600", { 1, 2, 0 } },
    };
    for (const Case& c : cases) {
        const TVisualText shown = RightToLeftVisualOrder(c.Logical);
        EXPECT_EQ(shown.Logical, c.Positions) << c.Name;
        for (std::size_t i = 0; i < shown.Logical.size(); ++i) {
            EXPECT_EQ(shown.Text[i], c.Logical[shown.Logical[i]]) << c.Name << " at " << i;
        }
    }
}
