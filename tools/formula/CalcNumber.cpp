/*
 * Checks a number's shape in the formula grammar, converts it with from_chars after mapping the
 * separator to '.', and tells overflow from underflow. When from_chars reports out of range,
 * MeasureNumber works out the decimal magnitude: a value at least 1 is TooLarge, a smaller one
 * becomes 0 with Ok. ScanFormulaNumber checks the shape first, so the helpers only see well-formed
 * text.
 */
#include "tools/formula/CalcNumber.h"

#include "platform/rtl/StrUtils.h"

#include <charconv>
#include <string>

namespace {


// Returns the index of the first non-digit at or after i, or text.size() when digits run to the
// end.
std::size_t SkipDigits(StringView text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// Where the first significant digit stands relative to the decimal point, plus the
// exponent: positive means the value is at least 1, so out of range means too large.
struct TMagnitude {
    Int64 IntegralDigits { 0 };     // significant digits before the separator
    Int64 FractionZeros { 0 };      // zeros after the separator before the first other digit
    Int64 Exponent { 0 };

    bool AboveOne() const
    {
        // '123e-2' has 3 integral digits: 3 - 2 = 1 > 0, true (1.23). '0.005e3' has 2 fraction
        // zeros: 3 - 2 = 1 > 0, true (5). '0.05e1' gives 1 - 1 = 0, false (0.5).
        return IntegralDigits > 0 ? IntegralDigits + Exponent > 0 : Exponent - FractionZeros > 0;
    }
};

Int64 ReadExponent(StringView digits)
{
    // Accumulation stops at 10^9, so a long run of exponent digits cannot overflow Int64.
    constexpr Int64 Saturation = 1'000'000'000;
    Int64 value = 0;
    for (WideChar c : digits)
        if (value < Saturation) value = value * 10 + (c - u'0');
    return value;
}

TMagnitude MeasureNumber(StringView text, WideChar separator)
{
    TMagnitude magnitude;
    // Leading zeros are not significant: '007' counts 1 integral digit.
    std::size_t i = 0;
    while (i < text.size() && text[i] == u'0') ++i;
    const std::size_t integralEnd = SkipDigits(text, i);
    magnitude.IntegralDigits = static_cast<Int64>(integralEnd - i);
    i = integralEnd;
    if (i < text.size() && text[i] == separator) {
        ++i;
        const std::size_t zerosStart = i;
        while (i < text.size() && text[i] == u'0') ++i;
        magnitude.FractionZeros = static_cast<Int64>(i - zerosStart);
        i = SkipDigits(text, i);
    }
    // Anything left is the exponent. The scan has already required digits after the letter, so
    // text[i] exists.
    if (i < text.size()) {
        ++i; // the exponent letter
        const bool negative = text[i] == u'-';
        if (text[i] == u'-' || text[i] == u'+') ++i;
        const Int64 exponent = ReadExponent(text.substr(i));
        magnitude.Exponent = negative ? -exponent : exponent;
    }
    return magnitude;
}

double ConvertCheckedNumber(StringView text, WideChar separator, bool& tooLarge)
{
    // The scan accepts only digits, the separator, 'e', 'E', '+' and '-', so after mapping the
    // separator the narrowing cast keeps each character.
    std::string narrow(text.size(), '0');
    for (std::size_t i = 0; i < text.size(); ++i)
        narrow[i] = text[i] == separator ? '.' : static_cast<char>(text[i]);
    double value = 0;
    const auto result = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    tooLarge = false;
    // Out of range covers both directions: '1e400' sets tooLarge, while '1e-400' leaves it false
    // with value 0.
    if (result.ec == std::errc::result_out_of_range) {
        tooLarge = MeasureNumber(text, separator).AboveOne();
        value = 0;
    }
    return value;
}

} // namespace

TScannedNumber ScanFormulaNumber(StringView text, std::size_t start, WideChar decimalSeparator)
{
    TScannedNumber number;
    std::size_t i = SkipDigits(text, start);
    std::size_t digitCount = i - start;
    if (i < text.size() && text[i] == decimalSeparator) {
        const std::size_t fractionEnd = SkipDigits(text, i + 1);
        // A separator with no digit after it makes the number malformed: '5.' is rejected.
        if (fractionEnd == i + 1) return number;
        digitCount += fractionEnd - i - 1;
        i = fractionEnd;
    }
    // With '.' as separator, a ',' starts a number token in ReadToken but scans no digit here, so
    // it is Malformed.
    if (digitCount == 0) return number;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::size_t digitsStart = i + 1;
        if (digitsStart < text.size() && (text[digitsStart] == u'+' || text[digitsStart] == u'-')) ++digitsStart;
        const std::size_t exponentEnd = SkipDigits(text, digitsStart);
        // An 'e' without exponent digits rejects the whole number rather than ending it before the
        // 'e': '2e+' is Malformed.
        if (exponentEnd == digitsStart) return number;
        i = exponentEnd;
    }
    bool tooLarge = false;
    number.Value = ConvertCheckedNumber(text.substr(start, i - start), decimalSeparator, tooLarge);
    number.End = i;
    number.Outcome = tooLarge ? TScannedNumber::TooLarge : TScannedNumber::Ok;
    return number;
}
