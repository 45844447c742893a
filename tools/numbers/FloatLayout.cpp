/*
 * Builds fixed and exponent number texts from a decimal digit string. DecimalOf gets up to 18
 * significant digits and a point-position exponent from std::to_chars. RoundTo cuts and rounds
 * those digits, and the public functions write sign, digits, point and exponent. DigitAt reads
 * zeros beyond the kept digits, so any width fills.
 */
#include "tools/numbers/FloatLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr Integer kSignificantDigits = 18;

// A non-negative value as 0.D1D2...Dn x 10^Exponent; no digits for zero.
struct TDecimal {
    std::string Digits;
    Integer Exponent { 0 };

    char DigitAt(Integer index) const
    {
        // Reading outside the digits gives '0', which fills a fraction's leading zeros and any
        // places past the kept digits.
        return index >= 0 && index < static_cast<Integer>(Digits.size()) ? Digits[static_cast<std::size_t>(index)]
                                                                         : '0';
    }
};

TDecimal DecimalOf(Double magnitude)
{
    TDecimal decimal;
    if (magnitude == 0)
        return decimal;
    char buffer[40];
    // Precision 17 counts the digits after the first, 18 significant in all, so 1234.5 yields
    // "1.23450000000000000e+03".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                   kSignificantDigits - 1).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t mark = text.find('e');
    decimal.Digits.push_back(text[0]);
    decimal.Digits.append(text.substr(2, mark - 2));
    Integer exponent = 0;
    const char* exponentStart = text.data() + mark + 1;
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, end, exponent);
    // The +1 turns d.ddd x 10^e into 0.dddd x 10^(e+1), so 1234.5 gets Digits "123450..." and
    // Exponent 4.
    decimal.Exponent = exponent + 1;
    return decimal;
}

// Keeps the first Keep digits, rounding half away from zero; a carry out of the
// first digit moves the exponent up.
void RoundTo(TDecimal& decimal, Integer keep)
{
    if (keep >= static_cast<Integer>(decimal.Digits.size()))
        return;
    // A negative Keep means the value is too small to reach the last place kept: 0.0004 to 2
    // decimals has Exponent -3 and Keep -1, and becomes zero.
    if (keep < 0) {
        decimal = TDecimal {};
        return;
    }
    const bool roundUp = decimal.Digits[static_cast<std::size_t>(keep)] >= '5';
    decimal.Digits.resize(static_cast<std::size_t>(keep));
    if (!roundUp)
        return;
    for (auto digit = decimal.Digits.rbegin(); digit != decimal.Digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Every kept digit was 9: 9.96 to 1 decimal keeps "99", carries it to "00" and becomes "100"
    // with Exponent 2, shown as 10.0.
    decimal.Digits.insert(decimal.Digits.begin(), '1');
    decimal.Exponent += 1;
}

bool SpecialText(Double value, String& text)
{
    if (std::isnan(value))
        text = u"NAN";
    else if (std::isinf(value))
        text = value < 0 ? u"-INF" : u"INF";
    else
        return false;
    return true;
}

void AppendDigits(String& text, const TDecimal& decimal, Integer from, Integer count)
{
    for (Integer i = 0; i < count; ++i)
        text.push_back(static_cast<WideChar>(decimal.DigitAt(from + i)));
}

String PadLeftToWidth(String text, Integer width)
{
    if (static_cast<Integer>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), u' ');
    return text;
}

} // namespace

String FixedLayout(Double value, Integer decimals)
{
    String text;
    if (SpecialText(value, text))
        return text;
    decimals = std::max(decimals, 0);
    TDecimal decimal = DecimalOf(std::fabs(value));
    // Keeping Exponent + Decimals digits rounds at the last decimal shown; 0.05 with 2 decimals
    // keeps one digit, "5", with Exponent -1.
    if (!decimal.Digits.empty())
        RoundTo(decimal, decimal.Exponent + decimals);

    if (value < 0)
        text.push_back(u'-');
    // Below 1 a single '0' stands before the point, and DigitAt from the negative Exponent
    // supplies the leading zeros, so 0.05 gives "0.05".
    if (decimal.Exponent <= 0)
        text.push_back(u'0');
    else
        AppendDigits(text, decimal, 0, decimal.Exponent);
    if (decimals > 0) {
        text.push_back(u'.');
        AppendDigits(text, decimal, decimal.Exponent, decimals);
    }
    return text;
}

String ExponentLayout(Double value, Integer width)
{
    String text;
    if (SpecialText(value, text))
        return PadLeftToWidth(std::move(text), width);
    // Clamped before the subtraction, which a width near the Integer minimum overflows.
    const Integer significant = std::clamp(width, 10, kSignificantDigits + 8) - 8;
    TDecimal decimal = DecimalOf(std::fabs(value));
    RoundTo(decimal, significant);
    const Integer exponent = decimal.Digits.empty() ? 0 : decimal.Exponent - 1;

    // 1234.5 at Width 14 keeps 6 digits, "123450", with exponent 3 and yields " 1.23450E+0003",
    // already 14 wide.
    text.push_back(value < 0 ? u'-' : u' ');
    AppendDigits(text, decimal, 0, 1);
    text.push_back(u'.');
    AppendDigits(text, decimal, 1, significant - 1);
    text.push_back(u'E');
    text.push_back(exponent < 0 ? u'-' : u'+');
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    // The exponent is zero-filled to four digits; a longer one is written whole.
    text.append(digits.size() < 4 ? 4 - digits.size() : 0, u'0');
    text.append(digits.begin(), digits.end());
    return PadLeftToWidth(std::move(text), width);
}
