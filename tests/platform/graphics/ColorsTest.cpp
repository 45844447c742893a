#include "platform/graphics/Colors.h"

#include <gtest/gtest.h>

TEST(Colors, SystemColoursCarryTheirIndexInTheLowByte)
{
    EXPECT_EQ(clBtnFace, static_cast<TColor>(0xFF00000F));
    EXPECT_EQ(clScrollBar, static_cast<TColor>(0xFF000000));
    EXPECT_EQ(clMenuBar, static_cast<TColor>(0xFF00001E));
    EXPECT_LT(clWindow, 0);
}

TEST(Colors, GetSysColorReadsTheDefaultScheme)
{
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), clWhite);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), clBlack);
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
    // Outside the table there is no colour.
    EXPECT_EQ(GetSysColor(-1), 0);
    EXPECT_EQ(GetSysColor(COLOR_ENDCOLORS + 1), 0);
}

TEST(Colors, ColorToRGBResolvesOnlySystemColours)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(ColorToRGB(clHighlight), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(ColorToRGB(RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(ColorToRGB(clNone), clNone);
}

TEST(Colors, RgbPutsRedInTheLowByte)
{
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(GetRValue(0x563412), 0x12);
    EXPECT_EQ(GetGValue(0x563412), 0x34);
    EXPECT_EQ(GetBValue(0x563412), 0x56);
}

TEST(Colors, NearestColorOfATrueColourScreenIsTheColourItself)
{
    EXPECT_EQ(GetNearestColor(RGB(13, 200, 77)), RGB(13, 200, 77));
    EXPECT_EQ(GetNearestColor(0x02123456), 0x123456);
}
