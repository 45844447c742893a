#include "tools/numbers/NumberFormat.h"

#include "platform/rtl/IntConversions.h"
#include "platform/rtl/StrUtils.h"
#include "tools/numbers/FloatLayout.h"
#include "tools/numbers/NoValues.h"
#include "tools/startup/ToolsUnit.h"
#include "tools/text/TextUtils.h"

#include <algorithm>
#include <cmath>

namespace {

// The fixed form gives way to the exponent form from this magnitude on.
constexpr Double kFixedFormLimit = 1E36;
// Widths of the short form inside FloatToNumText and of its source text.
constexpr Byte kShortFormDecimals = 14;
constexpr Integer kShortFormWidth = 48;
// Extra widths tried for the exponent form, widest first.
constexpr Integer kExponentWidthExtras[] = { 5, 4, 3, 2, 1, 0 };

String PadLeft(const String& text, Integer width) { return AlignTextRight(text, width, false); }

// One leading blank goes, then the exponent's leading zeros; a zero exponent
// goes whole, and with it the mantissa's trailing zeros (the point stays).
String CompactExponent(String text)
{
    if (!text.empty() && text.front() == u' ')
        text.erase(0, 1);
    const std::size_t mark = text.find(u'E');
    if (mark == String::npos)
        return text;
    const std::size_t firstDigit = mark + 2;
    const std::size_t significant = text.find_first_not_of(u'0', firstDigit);
    if (significant != String::npos) {
        text.erase(firstDigit, significant - firstDigit);
        return text;
    }
    text.erase(mark);
    text.erase(text.find_last_not_of(u'0') + 1);
    return text;
}

// The exponent layout for ever narrower widths until one fits; the last try stands
// whatever its length, never cut: "1.5E+1" of 1.5E10 would read as 15.
String FittedExponentText(Integer width, Double value)
{
    String text;
    for (Integer extra : kExponentWidthExtras) {
        text = CompactExponent(ExponentLayout(value, width + extra));
        if (Length(text) <= width)
            break;
    }
    return PadLeft(text, width);
}

String FixedText(Integer width, Integer decimals, Double value)
{
    if (std::fabs(value) >= kFixedFormLimit)
        return FittedExponentText(width, value);
    String text = PadLeft(FixedLayout(value, decimals), width);
    const Integer excess = Length(text) - width;
    if (excess > 0 && width > 0)
        text = PadLeft(FixedLayout(value, std::max(decimals - excess, 0)), width);
    return text;
}

// Before the services unit has read the locale the separator is still empty; the
// point stays then, rather than the digits running together.
void ApplyLocaleDecimalSeparator(String& text)
{
    const std::size_t point = text.find(u'.');
    if (point != String::npos && !LocaleDecimalSeparator.empty())
        text.replace(point, 1, LocaleDecimalSeparator);
}

String WithLocaleSeparator(String text)
{
    ApplyLocaleDecimalSeparator(text);
    return text;
}

// Only a fraction loses its trailing zeros: in "1.5E+40" they belong to the exponent.
bool HasExponent(StringView text) { return text.find(u'E') != StringView::npos; }

// The short form with "." as its point: whatever the locale's separator is, the
// zeros are found behind the point before the separator takes its place.
String PointShortText(Byte decimals, Double value)
{
    String text = FixedText(kShortFormWidth, decimals, value);
    FixMinusZero(text);
    text = Trim(text);
    if (text.find(u'.') == String::npos || HasExponent(text))
        return text;
    text.erase(text.find_last_not_of(u'0') + 1);
    if (!text.empty() && text.back() == u'.')
        text.pop_back();
    return text;
}

// The short form when it fits Width (as the locale shows it), else the exponent layout.
String ExponentAllowedText(Integer width, Double value)
{
    const String text = WithLocaleSeparator(PointShortText(kShortFormDecimals, value));
    if (Length(text) > width)
        return FittedExponentText(width, value);
    return PadLeft(text, width);
}

String PaddedInteger(Int64 value, bool isNoValue, Integer width)
{
    if (isNoValue)
        return BlankText(width);
    return PadLeft(IntToStr(value), width);
}

} // namespace

String FloatToNumText(Integer width, Integer decimals, Double value)
{
    // No field is no field, however far below 1: the layouts add to the width.
    width = std::max(width, 0);
    if (IsNoFloatValue(value))
        return BlankText(width);
    String text = decimals >= 0 ? FixedText(width, decimals, value) : ExponentAllowedText(width, value);
    ApplyLocaleDecimalSeparator(text);
    FixMinusZero(text);
    return text;
}

String IntToFloatNumText(Integer width, Integer decimals, Integer value)
{
    if (value == NoIntValue)
        return BlankText(width);
    return FloatToNumText(width, decimals, value);
}

String FloatToShortNumText(Byte decimals, Double value)
{
    if (IsNoFloatValue(value))
        return String();
    return WithLocaleSeparator(PointShortText(decimals, value));
}

String IntToNumText(Integer value, Integer width) { return PaddedInteger(value, value == NoIntValue, width); }

String WordToNumText(Word value, Integer width) { return PaddedInteger(value, value == NoWordValue, width); }

String ByteToNumText(Byte value, Integer width) { return PaddedInteger(value, value == NoByteValue, width); }

void FixMinusZero(String& text)
{
    if (Trim(text) != u"-0")
        return;
    text[text.find(u'-')] = u' ';
}

String PrefixIfContained(StringView a, StringView b)
{
    if (IsBlank(a) || IsBlank(b) || Pos(a, b) == 0)
        return String(b);
    return String(a) + String(b);
}
