#include "platform/rtl/Set.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

enum TColour { clRed, clGreen, clBlue, clBlack = 7, clWhite = 15, clGrey = 63 };

using TSmallSet = TSet<TColour, 8>;
using TWordSet = TSet<TColour, 16>;
using TWideSet = TSet<TColour, 64>;

TEST(SetTest, ASetTakesAsManyBytesAsThePlatformGivesItsValues)
{
    EXPECT_EQ(sizeof(TSmallSet), 1u);
    EXPECT_EQ(sizeof(TWordSet), 2u);
    EXPECT_EQ(sizeof(TSet<TColour, 17>), 4u);
    EXPECT_EQ(sizeof(TWideSet), 8u);
}

TEST(SetTest, MembersComeAndGoOneBitEach)
{
    TWordSet set { clRed, clWhite };
    EXPECT_EQ(set.Bits(), 0x8001u);
    set.Include(clBlue).Exclude(clRed);
    EXPECT_TRUE(set.Contains(clBlue));
    EXPECT_FALSE(set.Contains(clRed));
    EXPECT_EQ(set.Bits(), 0x8004u);
    EXPECT_TRUE(TWordSet().Empty());
    EXPECT_TRUE(TWideSet { clGrey }.Contains(clGrey));
}

TEST(SetTest, FromBitsDropsTheBitsBeyondTheSet)
{
    EXPECT_EQ(TSmallSet::FromBits(0x1FF).Bits(), 0xFFu);
    EXPECT_EQ(TWordSet::FromBits(0x38001).Bits(), 0x8001u);
    EXPECT_EQ(TWideSet::FromBits(~0ULL).Bits(), ~0ULL);
}

TEST(SetTest, UnionIntersectionAndDifferenceStayInTheSet)
{
    const TSmallSet a { clRed, clGreen }, b { clGreen, clBlack };
    EXPECT_EQ((a + b).Bits(), 0x83u);
    EXPECT_EQ((a * b).Bits(), 0x02u);
    EXPECT_EQ((a - b).Bits(), 0x01u);
    EXPECT_EQ((b - a).Bits(), 0x80u);
    EXPECT_EQ(a + b, (TSmallSet { clRed, clGreen, clBlack }));
}

TEST(SetTest, AValueOutsideTheSetIsRefused)
{
    TSmallSet set;
    EXPECT_THROW(set.Include(clWhite), std::out_of_range);
    EXPECT_THROW((void)set.Contains(clWhite), std::out_of_range);
    EXPECT_THROW(set.Exclude(clGrey), std::out_of_range);
    EXPECT_TRUE(set.Empty());
}

} // namespace
