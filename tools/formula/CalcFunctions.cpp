/*
 * Maps function names and node codes to one-argument functions on doubles. A name lookup scans
 * Names for a code, then CalcFunctionByCode indexes Functions by that code minus 10, so both
 * tables must keep codes 10 to 27 in order. Each entry also says which fault an infinite result
 * stands for.
 */
#include "tools/formula/CalcFunctions.h"

#include "platform/rtl/Math.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Codes below this are TCalcCode's token and operator codes; Functions[0] holds code 10.
constexpr Integer FirstFunctionCode = 10;

double Cos(double x) { return std::cos(x); }
double Sin(double x) { return std::sin(x); }
double Tg(double x) { return std::tan(x); }
double Ctg(double x) { return 1 / std::tan(x); }
double Abs(double x) { return std::fabs(x); }
double Sgn(double x) { return Sign(x); }
double Sqrt(double x) { return std::sqrt(x); }
double Ln(double x) { return std::log(x); }
double Exp(double x) { return std::exp(x); }
double ArcSin(double x) { return std::asin(x); }
double ArcCos(double x) { return std::acos(x); }
double ArcTg(double x) { return std::atan(x); }
// Gives values in (0, pi): arcctg(0) is pi/2, arcctg(1) is pi/2 - pi/4 = pi/4.
double ArcCtg(double x) { return std::numbers::pi / 2 - std::atan(x); }
// The hyperbolic functions are the exponential formulas, computed without the
// spurious overflow of e^x for large x (th(1000) is 1, not an overflow).
double Sh(double x) { return std::sinh(x); }
double Ch(double x) { return std::cosh(x); }
double Th(double x) { return std::tanh(x); }
double Cth(double x) { return 1 / std::tanh(x); }
// The step counts 0 on its upper side: h(0) is 1, and so is h(-0).
double Heaviside(double x) { return x >= 0 ? 1 : 0; }

constexpr TFloatFault Overflow = TFloatFault::Overflow;
// Only ctg, ln and cth use this, so an infinite result from them is reported as a division by
// zero, not an overflow.
constexpr TFloatFault Pole = TFloatFault::ZeroDivide;

// Indexed by code - FirstFunctionCode.
constexpr std::array<TCalcFunction, 18> Functions { {
    { 10, Cos, Overflow }, { 11, Sin, Overflow }, { 12, Tg, Overflow }, { 13, Ctg, Pole },
    { 14, Abs, Overflow }, { 15, Sgn, Overflow }, { 16, Sqrt, Overflow }, { 17, Ln, Pole },
    { 18, Exp, Overflow }, { 19, ArcSin, Overflow }, { 20, ArcCos, Overflow },
    { 21, ArcTg, Overflow }, { 22, ArcCtg, Overflow }, { 23, Sh, Overflow }, { 24, Ch, Overflow },
    { 25, Th, Overflow }, { 26, Cth, Pole }, { 27, Heaviside, Overflow },
} };

struct TFunctionName {
    StringView Name;
    Integer Code;
};

// Several spellings share a code ("th" and "tanh" both give 25). Names are compared exactly, so
// they are lower case, matching the formula's lowered text.
constexpr std::array<TFunctionName, 25> Names { {
    { u"cos", 10 }, { u"sin", 11 }, { u"tg", 12 }, { u"ctg", 13 }, { u"abs", 14 },
    { u"sgn", 15 }, { u"sign", 15 }, { u"sqrt", 16 }, { u"ln", 17 }, { u"exp", 18 },
    { u"arcsin", 19 }, { u"arccos", 20 }, { u"arctg", 21 }, { u"arctan", 21 }, { u"arcctg", 22 },
    { u"sh", 23 }, { u"sinh", 23 }, { u"ch", 24 }, { u"cosh", 24 }, { u"th", 25 },
    { u"tanh", 25 }, { u"cth", 26 }, { u"coth", 26 }, { u"heaviside", 27 }, { u"h", 27 },
} };

} // namespace

const TCalcFunction* CalcFunctionByCode(Integer code)
{
    // Any other code (ccNumber 7, ccPower 31) falls outside the table and gives nullptr;
    // ParseFactor uses this to tell a function token from the rest.
    const Integer index = code - FirstFunctionCode;
    if (index < 0 || index >= static_cast<Integer>(Functions.size())) return nullptr;
    return &Functions[static_cast<std::size_t>(index)];
}

const TCalcFunction* FindCalcFunction(StringView name)
{
    // The first match wins; no name appears twice.
    for (const TFunctionName& entry : Names)
        if (entry.Name == name) return CalcFunctionByCode(entry.Code);
    return nullptr;
}
