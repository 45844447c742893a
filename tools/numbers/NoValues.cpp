#include "tools/numbers/NoValues.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Well past the Integer range, well inside the Int64 range.
constexpr Double RoundableMagnitude = 4294967296.0;

[[noreturn]] void RaiseRangeError() { throw ERangeError(u"Range check error"); }

} // namespace

bool IsNoIntValue(Integer value) { return value == NoIntValue; }

bool IsNoFloatValue(Double value) { return value == NoFloatValue; }

Integer FloatValueToInt(Double value)
{
    if (IsNoFloatValue(value))
        return NoIntValue;
    // Round raises its own error past the Int64 range, so far values (and NaN, which
    // fails every comparison) are turned away before it.
    if (!(std::fabs(value) < RoundableMagnitude))
        RaiseRangeError();
    const Int64 rounded = Round(value);
    if (rounded < std::numeric_limits<Integer>::min() || rounded > std::numeric_limits<Integer>::max())
        RaiseRangeError();
    return static_cast<Integer>(rounded);
}

Integer IntRemainder1000(Integer value)
{
    if (IsNoIntValue(value))
        return NoIntValue;
    return value % 1000; // C++ division truncates toward zero, so the sign follows Value
}

Integer IdFromCrc(Cardinal crc) { return static_cast<Integer>(crc); }

namespace {

constexpr char16_t Base36Digits[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr Int64 HighestBase36Place = 60466176; // 36^5: six digits cover every Integer
constexpr Integer DefaultBase36Width = 5;

Integer FieldWidth(Integer width) { return width == 0 ? DefaultBase36Width : width; }

String BlankField(Integer width) { return String(static_cast<std::size_t>(std::max(width, 0)), u' '); }

String TrimmedAtEndWhenDefault(String field, Integer width)
{
    if (width == 0)
        field.erase(field.find_last_not_of(u' ') + 1);
    return field;
}

String Base36Field(Int64 magnitude, Integer width)
{
    String field = BlankField(width);
    std::size_t position = 0;
    bool started = false;
    for (Int64 place = HighestBase36Place; place > 0 && position < field.size(); place /= 36) {
        const Int64 digit = magnitude / place;
        magnitude %= place;
        // Leading zeros are skipped, but the last place always shows, so zero gives "0".
        if (digit == 0 && !started && place > 1)
            continue;
        started = true;
        field[position++] = Base36Digits[digit];
    }
    return field;
}

} // namespace

String IntToBase36Text(Integer value, Integer width)
{
    const Integer fieldWidth = FieldWidth(width);
    if (IsNoIntValue(value))
        return TrimmedAtEndWhenDefault(BlankField(fieldWidth), width);
    // 64-bit magnitude: the absolute value of the lowest Integer does not fit 32 bits.
    const Int64 magnitude = value < 0 ? -static_cast<Int64>(value) : value;
    return TrimmedAtEndWhenDefault(Base36Field(magnitude, fieldWidth), width);
}

String WordToBase36Text(Word value, Integer width)
{
    if (value == NoWordValue)
        return TrimmedAtEndWhenDefault(BlankField(FieldWidth(width)), width);
    return IntToBase36Text(value, width);
}
