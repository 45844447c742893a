#include "platform/rtl/Math.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr Extended kExtendedResolution = 1E-16L;
constexpr Double kDoubleResolution = 1E-12;

// 2^63 is exact in Extended, so the half-open range check has no rounding of its own.
constexpr Extended kInt64Limit = 9223372036854775808.0L;

[[noreturn]] void RaiseInvalidOp()
{
    throw EInvalidOp(u"Invalid floating point operation");
}

Int64 ToInt64(Extended integral)
{
    if (!(integral >= -kInt64Limit && integral < kInt64Limit)) RaiseInvalidOp();
    return static_cast<Int64>(integral);
}

Integer ToInteger(Extended integral)
{
    if (!(integral >= std::numeric_limits<Integer>::min() && integral <= std::numeric_limits<Integer>::max()))
        RaiseInvalidOp();
    return static_cast<Integer>(integral);
}

// Half to even without the FPU's rounding mode and without a library call: below
// 2^62 the whole part fits an Int64 and value - whole is exact; beyond that every
// Extended is already whole.
Extended RoundHalfEven(Extended value)
{
    if (!(std::fabs(value) < 0x1p62L)) return value;
    const Int64 whole = static_cast<Int64>(value);
    const Extended fraction = value - static_cast<Extended>(whole);
    const bool odd = (whole & 1) != 0;
    if (fraction > 0.5L || (fraction == 0.5L && odd)) return static_cast<Extended>(whole + 1);
    if (fraction < -0.5L || (fraction == -0.5L && odd)) return static_cast<Extended>(whole - 1);
    return static_cast<Extended>(whole);
}

template <typename Float>
bool WithinEpsilon(Float a, Float b, Float epsilon, Float resolution)
{
    if (epsilon == 0) epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * resolution, resolution);
    if (a > b) return a - b <= epsilon;
    return b - a <= epsilon;
}

template <typename Number>
Integer SignOf(Number value)
{
    if (value > 0) return 1;
    if (value < 0) return -1;
    return 0;
}

} // namespace

Int64 Round(Extended value)
{
    if (!std::isfinite(value)) RaiseInvalidOp();
    return ToInt64(RoundHalfEven(value));
}

Int64 Trunc(Extended value)
{
    if (!std::isfinite(value)) RaiseInvalidOp();
    return ToInt64(std::trunc(value));
}

Extended Int(Extended value) { return std::trunc(value); }

Extended Frac(Extended value) { return value - std::trunc(value); }

Integer Ceil(Extended value)
{
    if (!std::isfinite(value)) RaiseInvalidOp();
    return ToInteger(std::ceil(value));
}

Integer Floor(Extended value)
{
    if (!std::isfinite(value)) RaiseInvalidOp();
    return ToInteger(std::floor(value));
}

Extended IntPower(Extended base, Integer exponent)
{
    // Widen before negating: -MinInt does not fit an Integer.
    Int64 remaining = exponent < 0 ? -static_cast<Int64>(exponent) : exponent;
    Extended result = 1;
    Extended factor = base;
    while (remaining > 0) {
        if (remaining & 1) result *= factor;
        factor *= factor;
        remaining >>= 1;
    }
    return exponent < 0 ? 1 / result : result;
}

Extended Power(Extended base, Extended exponent)
{
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    if (Frac(exponent) == 0 && std::fabs(exponent) <= std::numeric_limits<Integer>::max())
        return IntPower(base, static_cast<Integer>(exponent));
    return std::exp(exponent * std::log(base));
}

bool SameValue(Extended a, Extended b, Extended epsilon)
{
    return WithinEpsilon(a, b, epsilon, kExtendedResolution);
}

bool SameValue(Double a, Double b, Double epsilon) { return WithinEpsilon(a, b, epsilon, kDoubleResolution); }

bool IsZero(Extended value, Extended epsilon)
{
    if (epsilon == 0) epsilon = kExtendedResolution;
    return std::fabs(value) <= epsilon;
}

bool IsZero(Double value, Double epsilon)
{
    if (epsilon == 0) epsilon = kDoubleResolution;
    return std::fabs(value) <= epsilon;
}

Integer Sign(Integer value) { return SignOf(value); }
Integer Sign(Int64 value) { return SignOf(value); }
Integer Sign(Double value) { return SignOf(value); }
Integer Sign(Extended value) { return SignOf(value); }
