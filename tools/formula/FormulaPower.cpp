#include "tools/formula/FormulaPower.h"

#include <cmath>
#include <cstdint>

namespace {

// Up to this exponent the base is multiplied out one factor at a time, which keeps
// the long-standing results bit for bit; above it pow gives the power at once
// (multiplying out 2147483647 factors would hang the program).
constexpr std::uint32_t RepeatedMultiplicationLimit = 64;

double IntegralPower(double base, std::uint32_t exponent)
{
    if (exponent > RepeatedMultiplicationLimit) return std::pow(base, static_cast<double>(exponent));
    double result = 1;
    for (std::uint32_t i = 0; i < exponent; ++i) result *= base;
    return result;
}

bool IsIntegralExponent(double exponent)
{
    return std::trunc(exponent) == exponent && std::fabs(exponent) <= 2147483647.0;
}

} // namespace

TFloatFault FormulaPower(double base, double exponent, double& result)
{
    if (!IsIntegralExponent(exponent)) {
        const double value = base == 0 ? 0 : std::exp(exponent * std::log(base));
        const TFloatFault fault = ClassifyFloatResult(value);
        if (fault == TFloatFault::None) result = value;
        return fault;
    }
    const double magnitude = IntegralPower(base, static_cast<std::uint32_t>(std::fabs(exponent)));
    // A power too large to hold has a reciprocal too small to hold: it underflows
    // to a tiny value or 0, as 0.5^1030 does.
    if (exponent < 0 && std::isinf(magnitude)) {
        result = std::pow(base, exponent);
        return TFloatFault::None;
    }
    if (const TFloatFault fault = ClassifyFloatResult(magnitude); fault != TFloatFault::None) return fault;
    if (exponent >= 0) {
        result = magnitude;
        return TFloatFault::None;
    }
    if (magnitude == 0) return TFloatFault::ZeroDivide;
    const double reciprocal = 1 / magnitude;
    const TFloatFault fault = ClassifyFloatResult(reciprocal);
    if (fault == TFloatFault::None) result = reciprocal;
    return fault;
}
