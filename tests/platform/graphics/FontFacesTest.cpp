#include "platform/graphics/FontFaces.h"

#include <gtest/gtest.h>

#include "platform/rtl/Utf.h"

TEST(FontFaces, PlatformNamesMapToInstalledFamilies)
{
    struct Case { StringView Name; StringView Family; };
    const Case cases[] {
        { u"Tahoma", u"DejaVu Sans" },
        { u"Times New Roman", u"DejaVu Serif" },
        { u"Lucida Console", u"DejaVu Sans Mono" },
        { u"courier new", u"DejaVu Sans Mono" },
        { u"Symbol", u"DejaVu Sans" },
        { u"No Such Face", u"DejaVu Sans" },
        { u"", u"DejaVu Sans" },
    };
    for (const Case& c : cases) EXPECT_EQ(FontFamilyFor(c.Name), c.Family) << StringToUtf8(c.Name);
}

TEST(FontFaces, OnlyTheSymbolFontPassesTheSymbolMap)
{
    EXPECT_TRUE(IsSymbolFontName(u"Symbol"));
    EXPECT_TRUE(IsSymbolFontName(u"SYMBOL"));
    EXPECT_FALSE(IsSymbolFontName(u"Symbols"));
    EXPECT_FALSE(IsSymbolFontName(u"Arial"));
}
