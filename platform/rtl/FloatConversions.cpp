#include "platform/rtl/FloatConversions.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StrUtils.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

// Significant digits of Extended that formatting works with.
constexpr Integer kMaxDigits = 18;
// "No limit" for the decimals of the general and exponent forms.
constexpr Integer kAnyDecimals = 9999;

// A finite value as 0.D1D2...Dn x 10^Exponent; Digits holds no trailing zeros and
// is empty for zero (Exponent 0, not negative).
struct TFloatRec {
    bool IsNan { false };
    bool IsInfinite { false };
    bool Negative { false };
    Integer Exponent { 0 };
    std::string Digits;
};

void MakeZero(TFloatRec& rec)
{
    rec.Digits.clear();
    rec.Exponent = 0;
    rec.Negative = false;
}

// Adds one unit in the last place of Digits; true when the carry ran out of the
// first digit (all nines, or no digits at all).
bool IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// The value's 18 significant digits, rounded half away from zero to at most
// Precision significant digits and at most Decimals digits after the point.
TFloatRec FloatToDecimal(Extended value, Integer precision, Integer decimals)
{
    TFloatRec rec;
    if (std::isnan(value)) {
        rec.IsNan = true;
        return rec;
    }
    rec.Negative = std::signbit(value);
    if (std::isinf(value)) {
        rec.IsInfinite = true;
        return rec;
    }
    if (value == 0) {
        MakeZero(rec);
        return rec;
    }

    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      kMaxDigits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t exponentMark = text.find('e');
    rec.Digits.push_back(text[0]);
    rec.Digits.append(text.substr(2, exponentMark - 2));
    Integer exponent10 = 0;
    std::from_chars(text.data() + exponentMark + 1 + (text[exponentMark + 1] == '+' ? 1 : 0),
                    text.data() + text.size(), exponent10);
    rec.Exponent = exponent10 + 1;

    const Integer keep = std::min(std::clamp(precision, 1, kMaxDigits), rec.Exponent + decimals);
    if (keep < 0) {
        MakeZero(rec);
        return rec;
    }
    if (keep < kMaxDigits) {
        const bool roundUp = rec.Digits[static_cast<std::size_t>(keep)] >= '5';
        rec.Digits.resize(static_cast<std::size_t>(keep));
        if (roundUp && IncrementDigits(rec.Digits)) {
            rec.Digits.assign(1, '1');
            rec.Exponent += 1;
        }
    }
    while (!rec.Digits.empty() && rec.Digits.back() == '0') rec.Digits.pop_back();
    if (rec.Digits.empty()) MakeZero(rec);
    return rec;
}

// The digit at 0-based Index of Digits, "0" outside them.
WideChar DigitAt(const TFloatRec& rec, Integer index)
{
    if (index < 0 || index >= static_cast<Integer>(rec.Digits.size())) return u'0';
    return static_cast<WideChar>(rec.Digits[static_cast<std::size_t>(index)]);
}

void AppendExponent(String& out, Integer exponent, bool alwaysSign, Integer minDigits)
{
    if (exponent < 0) out.push_back(u'-');
    else if (alwaysSign) out.push_back(u'+');
    const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    for (Integer i = static_cast<Integer>(digits.size()); i < minDigits; ++i) out.push_back(u'0');
    out.append(digits.begin(), digits.end());
}

String SpecialText(const TFloatRec& rec)
{
    if (rec.IsNan) return u"NAN";
    return rec.Negative ? u"-INF" : u"INF";
}

String FormatGeneral(const TFloatRec& rec, Integer precision, Integer exponentDigits, const TFormatSettings& settings)
{
    if (rec.Digits.empty()) return u"0";
    String out;
    if (rec.Negative) out.push_back(u'-');
    const Integer count = static_cast<Integer>(rec.Digits.size());
    const Integer exponent = rec.Exponent;
    if (exponent > precision || exponent < -3) {
        out.push_back(DigitAt(rec, 0));
        if (count > 1) {
            out.push_back(settings.DecimalSeparator);
            for (Integer i = 1; i < count; ++i) out.push_back(DigitAt(rec, i));
        }
        out.push_back(u'E');
        AppendExponent(out, exponent - 1, false, exponentDigits);
        return out;
    }
    if (exponent <= 0) {
        out.push_back(u'0');
        out.push_back(settings.DecimalSeparator);
        out.append(static_cast<std::size_t>(-exponent), u'0');
        for (Integer i = 0; i < count; ++i) out.push_back(DigitAt(rec, i));
        return out;
    }
    for (Integer i = 0; i < exponent; ++i) out.push_back(DigitAt(rec, i));
    if (count > exponent) {
        out.push_back(settings.DecimalSeparator);
        for (Integer i = exponent; i < count; ++i) out.push_back(DigitAt(rec, i));
    }
    return out;
}

String FormatExponent(const TFloatRec& rec, Integer precision, Integer exponentDigits, const TFormatSettings& settings)
{
    String out;
    if (rec.Negative) out.push_back(u'-');
    out.push_back(DigitAt(rec, 0));
    out.push_back(settings.DecimalSeparator);
    for (Integer i = 1; i < precision; ++i) out.push_back(DigitAt(rec, i));
    out.push_back(u'E');
    AppendExponent(out, rec.Digits.empty() ? 0 : rec.Exponent - 1, true, exponentDigits);
    return out;
}

// Inserts the thousand separator between the groups of three of an integral text.
String GroupThousands(const String& digits, WideChar separator)
{
    if (separator == 0) return digits;
    String out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(separator);
        out.push_back(digits[i]);
    }
    return out;
}

// The magnitude with Decimals decimals, without sign.
String FormatFixedBody(const TFloatRec& rec, Integer decimals, bool grouped, const TFormatSettings& settings)
{
    String integral;
    if (rec.Exponent <= 0) integral = u"0";
    for (Integer i = 0; i < rec.Exponent; ++i) integral.push_back(DigitAt(rec, i));
    String out = grouped ? GroupThousands(integral, settings.ThousandSeparator) : integral;
    if (decimals > 0) {
        out.push_back(settings.DecimalSeparator);
        for (Integer i = 0; i < decimals; ++i) out.push_back(DigitAt(rec, rec.Exponent + i));
    }
    return out;
}

// Currency layouts: "$" stands for CurrencyString, "1" for the amount.
constexpr const char16_t* kCurrencyLayouts[] = { u"$1", u"1$", u"$ 1", u"1 $" };
constexpr const char16_t* kNegativeCurrencyLayouts[] = {
    u"($1)", u"-$1", u"$-1", u"$1-", u"(1$)", u"-1$", u"1-$", u"1$-",
    u"-1 $", u"-$ 1", u"1 $-", u"$ 1-", u"$ -1", u"1- $", u"($ 1)", u"(1 $)",
};

String FormatCurrency(const TFloatRec& rec, Integer decimals, const TFormatSettings& settings)
{
    const String amount = FormatFixedBody(rec, decimals, true, settings);
    // A layout number past the table takes its last layout.
    const std::size_t negative = std::min<std::size_t>(settings.NegCurrFormat, std::size(kNegativeCurrencyLayouts) - 1);
    const std::size_t positive = std::min<std::size_t>(settings.CurrencyFormat, std::size(kCurrencyLayouts) - 1);
    const StringView layout = rec.Negative ? kNegativeCurrencyLayouts[negative] : kCurrencyLayouts[positive];
    String out;
    for (WideChar c : layout) {
        if (c == u'$') out += settings.CurrencyString;
        else if (c == u'1') out += amount;
        else out.push_back(c);
    }
    return out;
}

// ---- Picture formats ----

struct TPicture {
    StringView Text;
    Integer IntPlaces { 0 };    // digit placeholders before the decimal point
    Integer FracPlaces { 0 };   // digit placeholders after it
    Integer FirstIntZero { -1 }; // 0-based index of the first "0" among IntPlaces
    Integer LastFracZero { 0 };  // 1-based place of the last "0" after the point
    bool Thousands { false };
    bool Scientific { false };
};

bool IsQuote(WideChar c) { return c == u'\'' || c == u'"'; }

// The text inside the quotes that start at I (to the end when unclosed); I moves
// to the last character used.
StringView QuotedText(StringView text, std::size_t& i)
{
    const std::size_t close = text.find(text[i], i + 1);
    const std::size_t end = close == StringView::npos ? text.size() : close;
    const StringView inside = text.substr(i + 1, end - i - 1);
    i = close == StringView::npos ? text.size() - 1 : close;
    return inside;
}

bool IsExponentMark(StringView text, std::size_t i)
{
    return (text[i] == u'E' || text[i] == u'e') && i + 1 < text.size() && (text[i + 1] == u'+' || text[i + 1] == u'-');
}

// Up to three sections; a ";" inside quotes separates nothing, and anything after
// a third ";" is ignored.
std::vector<StringView> SplitSections(StringView format)
{
    std::vector<StringView> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size() && sections.size() < 3; ++i) {
        if (IsQuote(format[i])) {
            QuotedText(format, i);
        } else if (format[i] == u';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    if (sections.size() < 3) sections.push_back(format.substr(start));
    return sections;
}

TPicture AnalysePicture(StringView text)
{
    TPicture picture;
    picture.Text = text;
    bool afterPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const WideChar c = text[i];
        if (IsQuote(c)) {
            QuotedText(text, i);
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++picture.FracPlaces;
                if (c == u'0') picture.LastFracZero = picture.FracPlaces;
            } else {
                if (c == u'0' && picture.FirstIntZero < 0) picture.FirstIntZero = picture.IntPlaces;
                ++picture.IntPlaces;
            }
        } else if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            picture.Thousands = true;
        } else if (IsExponentMark(text, i)) {
            picture.Scientific = true;
            break;
        }
    }
    return picture;
}

// Writes one picture section for a rounded value.
class TPictureWriter {
public:
    TPictureWriter(const TPicture& picture, const TFloatRec& rec, const TFormatSettings& settings)
        : FPicture(picture), FRec(rec), FSettings(settings)
    {
        const Integer count = static_cast<Integer>(rec.Digits.size());
        // In the exponent form the integral placeholders take the leading digits.
        FPointShift = picture.Scientific ? picture.IntPlaces : rec.Exponent;
        FIntDigits = rec.Digits.empty() ? 0 : std::max(FPointShift, 0);
        const Integer available = std::max(count - FPointShift, 0);
        FFracShown = std::max(picture.LastFracZero, std::min(picture.FracPlaces, available));
    }

    String Write(bool withMinus)
    {
        if (withMinus) FOut.push_back(u'-');
        const StringView text = FPicture.Text;
        Integer intPlace = FPicture.IntPlaces;
        Integer fracPlace = 0;
        bool afterPoint = false;
        bool exponentDone = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const WideChar c = text[i];
            if (IsQuote(c)) {
                FOut.append(QuotedText(text, i));
            } else if ((c == u'0' || c == u'#') && !exponentDone) {
                if (afterPoint) {
                    if (++fracPlace <= FFracShown) FOut.push_back(DigitAt(FRec, FPointShift + fracPlace - 1));
                } else {
                    WriteLeadingDigits();
                    WriteIntegralPlace(intPlace--);
                }
            } else if (c == u'.') {
                if (afterPoint) continue;
                WriteLeadingDigits();
                afterPoint = true;
                if (FFracShown > 0) FOut.push_back(FSettings.DecimalSeparator);
            } else if (c == u',') {
                continue;
            } else if (FPicture.Scientific && !exponentDone && IsExponentMark(text, i)) {
                WriteLeadingDigits();
                i = WriteExponent(i);
                exponentDone = true;
            } else {
                FOut.push_back(c);
            }
        }
        WriteLeadingDigits();
        return FOut;
    }

private:
    // Integral digits beyond the placeholders go in front of the first one.
    void WriteLeadingDigits()
    {
        if (FLeadingDone) return;
        FLeadingDone = true;
        for (Integer place = FIntDigits; place > FPicture.IntPlaces; --place) WriteIntegralDigit(place);
    }

    // Place counts integral positions from the point: 1 is the units.
    void WriteIntegralPlace(Integer place)
    {
        if (place <= FIntDigits) {
            WriteIntegralDigit(place);
            return;
        }
        const Integer index = FPicture.IntPlaces - place;
        if (FPicture.FirstIntZero >= 0 && index >= FPicture.FirstIntZero) WriteIntegralChar(u'0', place);
    }

    void WriteIntegralDigit(Integer place) { WriteIntegralChar(DigitAt(FRec, FPointShift - place), place); }

    void WriteIntegralChar(WideChar digit, Integer place)
    {
        FOut.push_back(digit);
        if (FPicture.Thousands && place > 1 && (place - 1) % 3 == 0 && FSettings.ThousandSeparator != 0)
            FOut.push_back(FSettings.ThousandSeparator);
    }

    // Writes "E", the sign and the exponent whose minimum digits are the zeros
    // after the sign; answers the index of the last character it used.
    std::size_t WriteExponent(std::size_t i)
    {
        const StringView text = FPicture.Text;
        FOut.push_back(text[i]);
        const bool alwaysSign = text[i + 1] == u'+';
        std::size_t last = i + 1;
        Integer zeros = 0;
        while (last + 1 < text.size() && text[last + 1] == u'0') {
            ++last;
            ++zeros;
        }
        const Integer exponent = FRec.Digits.empty() ? 0 : FRec.Exponent - FPicture.IntPlaces;
        AppendExponent(FOut, exponent, alwaysSign, std::min(zeros, 4));
        return last;
    }

    const TPicture& FPicture;
    const TFloatRec& FRec;
    const TFormatSettings& FSettings;
    Integer FPointShift { 0 };
    Integer FIntDigits { 0 };
    Integer FFracShown { 0 };
    bool FLeadingDone { false };
    String FOut;
};

TFloatRec RoundForPicture(const TPicture& picture, Extended value)
{
    if (picture.Scientific)
        return FloatToDecimal(value, std::max(picture.IntPlaces + picture.FracPlaces, 1), kAnyDecimals);
    return FloatToDecimal(value, kMaxDigits, picture.FracPlaces);
}

// ---- Parsing ----

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}


// Copies the digits at I into Out; answers how many there were.
std::size_t CopyDigits(StringView text, std::size_t& i, std::string& out)
{
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) out.push_back(static_cast<char>(text[i++]));
    return i - start;
}

void CopySign(StringView text, std::size_t& i, std::string& out)
{
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) out.push_back(static_cast<char>(text[i++]));
}

// Checks the platform's syntax and converts with correct rounding; false for a bad
// text and for a value beyond Extended (an underflow gives zero or a denormal).
bool ParseFloat(StringView text, WideChar decimalSeparator, Extended& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    std::string ascii;
    CopySign(text, i, ascii);
    std::size_t mantissaDigits = CopyDigits(text, i, ascii);
    if (i < text.size() && text[i] == decimalSeparator) {
        ascii.push_back('.');
        ++i;
        mantissaDigits += CopyDigits(text, i, ascii);
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
        ascii.push_back('e');
        ++i;
        CopySign(text, i, ascii);
        if (CopyDigits(text, i, ascii) == 0) return false;
    }
    while (i < text.size() && text[i] == u' ') ++i;
    if (i != text.size()) return false;

    const Extended parsed = strtold_l(ascii.c_str(), nullptr, CLocale());
    if (std::isinf(parsed)) return false;
    value = parsed;
    return true;
}

[[noreturn]] void RaiseInvalidFloat(StringView text)
{
    throw EConvertError(u"'" + String(text) + u"' is not a valid floating point value");
}

} // namespace

String FloatToStrF(Extended value, TFloatFormat format, Integer precision, Integer digits,
                   const TFormatSettings& settings)
{
    precision = std::clamp(precision, 2, kMaxDigits);
    const bool fixedForm = format == ffFixed || format == ffNumber || format == ffCurrency;
    const Integer decimals = fixedForm ? std::clamp(digits, 0, kMaxDigits) : kAnyDecimals;
    const TFloatRec rec = FloatToDecimal(value, precision, decimals);
    if (rec.IsNan || rec.IsInfinite) return SpecialText(rec);
    const Integer exponentDigits = std::clamp(digits, 0, 4);
    if (fixedForm && rec.Exponent > precision) return FormatGeneral(rec, precision, exponentDigits, settings);

    switch (format) {
    case ffExponent: return FormatExponent(rec, precision, exponentDigits, settings);
    case ffFixed:
    case ffNumber: {
        String out = rec.Negative ? u"-" : u"";
        return out + FormatFixedBody(rec, decimals, format == ffNumber, settings);
    }
    case ffCurrency: return FormatCurrency(rec, decimals, settings);
    case ffGeneral:
    default: return FormatGeneral(rec, precision, exponentDigits, settings);
    }
}

String FloatToStrF(Extended value, TFloatFormat format, Integer precision, Integer digits)
{
    return FloatToStrF(value, format, precision, digits, FormatSettings());
}

String FloatToStr(Extended value, const TFormatSettings& settings)
{
    return FloatToStrF(value, ffGeneral, 15, 0, settings);
}

String FloatToStr(Extended value) { return FloatToStr(value, FormatSettings()); }

String FormatFloat(StringView format, Extended value, const TFormatSettings& settings)
{
    if (std::isnan(value) || std::isinf(value)) return FloatToStr(value, settings);
    const std::vector<StringView> sections = SplitSections(format);
    // An empty section stands for the positive one.
    auto sectionOr = [&](std::size_t index) { return index < sections.size() && !sections[index].empty() ? index : 0; };
    const std::size_t section = value > 0 ? 0 : sectionOr(value < 0 ? 1 : 2);
    if (sections[section].empty()) return FloatToStr(value, settings);
    const TPicture picture = AnalysePicture(sections[section]);
    const TFloatRec rec = RoundForPicture(picture, value);
    if (!picture.Scientific && rec.Exponent > kMaxDigits) return FloatToStr(value, settings);
    // What shows as zero takes the zero section, without a sign.
    if (rec.Digits.empty() && value != 0) return FormatFloat(format, 0, settings);
    const bool withMinus = rec.Negative && section == 0;
    return TPictureWriter(picture, rec, settings).Write(withMinus);
}

String FormatFloat(StringView format, Extended value) { return FormatFloat(format, value, FormatSettings()); }

bool TryStrToFloat(StringView text, Extended& value, const TFormatSettings& settings)
{
    return ParseFloat(text, settings.DecimalSeparator, value);
}

bool TryStrToFloat(StringView text, Extended& value) { return TryStrToFloat(text, value, FormatSettings()); }

bool TryStrToFloat(StringView text, Double& value, const TFormatSettings& settings)
{
    Extended parsed = 0;
    if (!TryStrToFloat(text, parsed, settings) || std::fabs(parsed) > DBL_MAX) return false;
    value = static_cast<Double>(parsed);
    return true;
}

bool TryStrToFloat(StringView text, Double& value) { return TryStrToFloat(text, value, FormatSettings()); }

Extended StrToFloat(StringView text, const TFormatSettings& settings)
{
    Extended value = 0;
    if (!TryStrToFloat(text, value, settings)) RaiseInvalidFloat(text);
    return value;
}

Extended StrToFloat(StringView text) { return StrToFloat(text, FormatSettings()); }

Extended StrToFloatDef(StringView text, Extended defaultValue, const TFormatSettings& settings)
{
    Extended value = 0;
    return TryStrToFloat(text, value, settings) ? value : defaultValue;
}

Extended StrToFloatDef(StringView text, Extended defaultValue)
{
    return StrToFloatDef(text, defaultValue, FormatSettings());
}
