/*
 * Tests the no-value markers and the helpers around them. The markers are the values that stand
 * for an absent Integer, Int64, Double, Word or Byte. IsNoIntValue and IsNoFloatValue match only
 * the exact marker. FloatValueToInt rounds halves to even and maps the Double marker to the
 * Integer one. The tests also cover IntRemainder1000, IdFromCrc, and base-36 text laid out in a
 * field of blanks.
 */
#include "tools/numbers/NoValues.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr Integer MaxInt = std::numeric_limits<Integer>::max();
constexpr Integer MinInt = std::numeric_limits<Integer>::min();

} // namespace

TEST(NoValueMarkers, HaveTheirStoredBitPatterns)
{
    // One above the lowest Integer, so MinInt itself stays an ordinary value.
    EXPECT_EQ(NoIntValue, -2147483647);
    EXPECT_EQ(NoInt64Value, std::numeric_limits<Int64>::min() + 1);
    EXPECT_EQ(NoFloatValue, -1E17);
    EXPECT_EQ(NoWordValue, 0xFFFF);
    EXPECT_EQ(NoByteValue, 0xFF);
}

TEST(NoValueMarkers, TestsMatchOnlyTheMarkerItself)
{
    EXPECT_TRUE(IsNoIntValue(NoIntValue));
    EXPECT_FALSE(IsNoIntValue(MinInt));
    EXPECT_FALSE(IsNoIntValue(-2147483646));

    EXPECT_TRUE(IsNoFloatValue(-1E17));
    // The next Double above the marker, toward zero, is already an ordinary number.
    EXPECT_FALSE(IsNoFloatValue(std::nextafter(-1E17, 0.0)));
    EXPECT_FALSE(IsNoFloatValue(1E17));
}

TEST(FloatValueToInt, RoundsHalvesToTheEvenNeighbour)
{
    struct TCase {
        Double Value;
        Integer Expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Only the exact
    // Double marker -1E17 becomes NoIntValue instead of raising.
    const TCase cases[] = {
        { 2.5, 2 },
        { 3.5, 4 },
        { -2.5, -2 },
        { -3.5, -4 },
        { 0.5, 0 },
        { 1.4999999, 1 },
        { 1.5000001, 2 },
        { -1E17, NoIntValue },
        { 2147483647.4, MaxInt },
        { -2147483648.5, MinInt }, // the even neighbour is still in range
    };
    for (const TCase& row : cases)
        EXPECT_EQ(FloatValueToInt(row.Value), row.Expected) << "of " << row.Value;
}

TEST(FloatValueToInt, RaisesARangeErrorOutsideTheIntegerRange)
{
    // A value whose rounded result leaves the Integer range raises ERangeError, as do infinity and
    // NaN.
    const Double cases[] = {
        2147483647.5, // rounds to 2147483648
        2147483648.0,
        -2147483649.0,
        std::nextafter(-1E17, 0.0), // near the marker is no marker
        std::numeric_limits<Double>::infinity(),
        std::numeric_limits<Double>::quiet_NaN(),
    };
    for (Double value : cases)
        EXPECT_THROW(FloatValueToInt(value), ERangeError) << "of " << value;
}

TEST(IntRemainder1000, KeepsTheSignOfTheValueAndTheMarker)
{
    struct TCase {
        Integer Value;
        Integer Expected;
    };
    // The remainder keeps the value's sign, as C++ % does: -1234 gives -234 and MinInt -2147483648
    // gives -648. The marker comes back unchanged.
    const TCase cases[] = {
        { 1234, 234 }, { -1234, -234 }, { 999, 999 }, { -1000, 0 },
        { NoIntValue, NoIntValue }, { MaxInt, 647 }, { MinInt, -648 },
    };
    for (const TCase& row : cases)
        EXPECT_EQ(IntRemainder1000(row.Value), row.Expected) << "of " << row.Value;
}

TEST(IdFromCrc, ReadsTheBitsAsASignedInteger)
{
    // The 32 bits are read as a signed integer, not converted by value, so 0xFFFFFFFF gives -1.
    EXPECT_EQ(IdFromCrc(0xFFFFFFFFu), -1);
    EXPECT_EQ(IdFromCrc(0x80000000u), MinInt);
    EXPECT_EQ(IdFromCrc(0x7FFFFFFFu), MaxInt);
    EXPECT_EQ(IdFromCrc(0x12345678u), 0x12345678);
}

TEST(Base36Text, DigitsInAFieldOfWidthBlanks)
{
    struct TCase {
        Integer Value;
        Integer Width;
        String Expected;
    };
    // The field holds Width characters, or five when Width is 0. Shorter digits are padded with
    // blanks on the right, and longer ones keep their leading digits: 46656 is 36^3, written 1000,
    // and shows as 10 in width 2. The sign is dropped, so -36 gives 10 and MinInt gives the digits
    // of 2147483648.
    const TCase cases[] = {
        { 35, 0, u"Z" },
        { 36, 0, u"10" },
        { -36, 0, u"10" },
        { 60466176, 0, u"10000" }, // six digits, the default field holds five
        { 60466175, 0, u"ZZZZZ" },
        { 0, 0, u"0" },
        { 0, 3, u"0  " },
        { 35, 3, u"Z  " },
        { 1295, 2, u"ZZ" },
        { 46656, 2, u"10" },
        { MaxInt, 0, u"ZIK0Z" },
        { MaxInt, 6, u"ZIK0ZJ" },
        { MinInt, 6, u"ZIK0ZK" },
        { 35, -1, u"" },
        { NoIntValue, 0, u"" },
        { NoIntValue, 4, u"    " },
    };
    for (const TCase& row : cases)
        EXPECT_EQ(IntToBase36Text(row.Value, row.Width), row.Expected)
            << row.Value << " in width " << row.Width;
}

TEST(Base36Text, WordMarkerGivesTheBlankField)
{
    // The Word marker 0xFFFF gives blanks, while 65534, one below it, is shown as digits.
    EXPECT_EQ(WordToBase36Text(NoWordValue, 0), u"");
    EXPECT_EQ(WordToBase36Text(NoWordValue, 3), u"   ");
    EXPECT_EQ(WordToBase36Text(65534, 0), u"1EKE");
    EXPECT_EQ(WordToBase36Text(36, 4), u"10  ");
}
