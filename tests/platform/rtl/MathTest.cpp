#include "platform/rtl/Math.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr Extended kNan = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
constexpr Int64 kInt64Min = std::numeric_limits<Int64>::min();

struct RoundCase {
    Extended Value;
    Int64 Rounded;
    Int64 Truncated;
};

TEST(MathTest, RoundGoesHalfToEvenAndTruncGoesTowardsZero)
{
    const RoundCase cases[] = {
        { 0.5L, 0, 0 },
        { 1.5L, 2, 1 },
        { 2.5L, 2, 2 },
        { 3.5L, 4, 3 },
        { -0.5L, 0, 0 },
        { -2.5L, -2, -2 },
        { -3.5L, -4, -3 },
        { 2.4999999L, 2, 2 },
        { 2.5000001L, 3, 2 },
        { -2.7L, -3, -2 },
        // Beyond the 53 bits of a double: Extended keeps the half.
        { 4503599627370496.5L, 4503599627370496, 4503599627370496 },
        { 4503599627370497.5L, 4503599627370498, 4503599627370497 },
        { -9223372036854775808.0L, kInt64Min, kInt64Min },
        { 9223372036854775807.0L, 9223372036854775807, 9223372036854775807 },
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.Value));
        EXPECT_EQ(Round(c.Value), c.Rounded);
        EXPECT_EQ(Trunc(c.Value), c.Truncated);
    }
}

TEST(MathTest, ConversionsOutsideTheIntegerRangeRaiseInvalidOp)
{
    for (Extended value : { 9223372036854775808.0L, -9223372036854775809.0L, 1E30L, kNan, kInfinity, -kInfinity }) {
        SCOPED_TRACE(static_cast<double>(value));
        EXPECT_THROW(Round(value), EInvalidOp);
        EXPECT_THROW(Trunc(value), EInvalidOp);
        EXPECT_THROW(Ceil(value), EInvalidOp);
        EXPECT_THROW(Floor(value), EInvalidOp);
    }
    EXPECT_THROW(Ceil(2147483647.5L), EInvalidOp);
    EXPECT_THROW(Floor(-2147483648.5L), EInvalidOp);
    EXPECT_EQ(Floor(-2147483647.5L), -2147483647 - 1);
    EXPECT_EQ(Ceil(2147483646.5L), 2147483647);
}

TEST(MathTest, IntFracCeilFloorKeepTheSign)
{
    EXPECT_EQ(Int(-2.75L), -2.0L);
    EXPECT_EQ(Frac(-2.75L), -0.75L);
    EXPECT_EQ(Int(2.75L), 2.0L);
    EXPECT_EQ(Frac(2.75L), 0.75L);
    EXPECT_EQ(Ceil(-2.5L), -2);
    EXPECT_EQ(Floor(-2.5L), -3);
    EXPECT_EQ(Ceil(2.0L), 2);
    EXPECT_EQ(Floor(2.0L), 2);
    EXPECT_EQ(Ceil(2.000001L), 3);
}

TEST(MathTest, IntPowerAndPower)
{
    EXPECT_EQ(IntPower(2, 10), 1024.0L);
    EXPECT_EQ(IntPower(2, -2), 0.25L);
    EXPECT_EQ(IntPower(-2, 3), -8.0L);
    EXPECT_EQ(IntPower(0, 0), 1.0L);
    // The most negative exponent must not overflow when it is negated.
    EXPECT_EQ(IntPower(2, std::numeric_limits<Integer>::min()), 0.0L);

    EXPECT_EQ(Power(0, 0), 1.0L);
    EXPECT_EQ(Power(0, 3), 0.0L);
    EXPECT_EQ(Power(-2, 3), -8.0L); // an integral exponent takes a negative base
    EXPECT_NEAR(static_cast<double>(Power(2, 0.5L)), std::sqrt(2.0), 1E-15);
    EXPECT_NEAR(static_cast<double>(Power(10, -1.5L)), 0.0316227766016838, 1E-15);
    EXPECT_TRUE(std::isnan(Power(-8, 1.0L / 3)));
    EXPECT_TRUE(std::isinf(Power(0, -1)));
}

TEST(MathTest, SameValueAndIsZeroUseTheResolutionOfTheirType)
{
    EXPECT_TRUE(SameValue(0.1 + 0.2, 0.3));
    EXPECT_FALSE(SameValue(1.0, 1.0000001));
    EXPECT_TRUE(SameValue(1.0, 1.0000001, 1E-6));
    // Relative for large magnitudes: 1E20 and 1E20 + 1000 differ by 1E-17 of the value.
    EXPECT_TRUE(SameValue(1E20L, 1E20L + 1000));
    EXPECT_FALSE(SameValue(1E20L, 1E20L + 1E6L));
    // Double tolerates what Extended does not.
    EXPECT_TRUE(SameValue(1.0, 1.0 + 1E-13));
    EXPECT_FALSE(SameValue(1.0L, 1.0L + 1E-13L));

    EXPECT_TRUE(IsZero(1E-17L));
    EXPECT_FALSE(IsZero(1E-15L));
    EXPECT_TRUE(IsZero(1E-13));
    EXPECT_FALSE(IsZero(1E-11));
    EXPECT_TRUE(IsZero(0.05L, 0.1L));
}

TEST(MathTest, Sign)
{
    EXPECT_EQ(Sign(-5), -1);
    EXPECT_EQ(Sign(0), 0);
    EXPECT_EQ(Sign(Int64(1) << 40), 1);
    EXPECT_EQ(Sign(-0.5), -1);
    EXPECT_EQ(Sign(0.0L), 0);
    EXPECT_EQ(Sign(1E-4000L), 1);
}

} // namespace
