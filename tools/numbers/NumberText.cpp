#include "tools/numbers/NumberText.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/StrUtils.h"
#include "tools/formula/CalcExpress.h"
#include "tools/formula/SimpleCalc.h"
#include "tools/messages/Messages.h"
#include "tools/messages/MessagesSwitch.h"
#include "tools/numbers/NoValues.h"
#include "tools/text/TextUtils.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::size_t SkipBlanks(StringView text, std::size_t i)
{
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}


// Longer texts are left to the evaluators.
constexpr std::size_t kMaxPlainNumberLength = 40;

// Copies the digits at I to Out; answers how many there were.
std::size_t CopyDigits(StringView text, std::size_t& i, char*& out)
{
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i]))
        *out++ = static_cast<char>(text[i++]);
    return i - start;
}

// A text that is one number with blanks around it and an optional "-" in front:
//   digits [("." | ",") digit+] [("e" | "E") ["+" | "-"] digit+], one digit at least.
// The formula evaluator would read it as a single number token and give that
// number, so it is read here without building a tree. Both separators mean the
// decimal point, as they do once EvaluateNumText has swapped them.
bool TryPlainNumber(StringView text, Double& value)
{
    const WideChar platformSeparator = FormatSettings().DecimalSeparator;
    if (text.size() > kMaxPlainNumberLength || (platformSeparator != u'.' && platformSeparator != u','))
        return false;
    char ascii[kMaxPlainNumberLength];
    char* out = ascii;
    std::size_t i = SkipBlanks(text, 0);
    if (i < text.size() && text[i] == u'-')
        *out++ = static_cast<char>(text[i++]);
    std::size_t digits = CopyDigits(text, i, out);
    if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
        *out++ = '.';
        ++i;
        if (CopyDigits(text, i, out) == 0)
            return false;
        ++digits;
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        *out++ = 'e';
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            *out++ = static_cast<char>(text[i++]);
        if (CopyDigits(text, i, out) == 0)
            return false;
    }
    if (SkipBlanks(text, i) != text.size())
        return false;
    // Out of range (1e400, 1e-400) is left to the evaluators' own rules.
    const auto result = std::from_chars(ascii, out, value);
    return result.ec == std::errc() && result.ptr == out;
}

// The text the formula evaluator reads: either separator stands for the
// platform's, and every "=" goes.
String FormulaText(StringView text)
{
    const WideChar separator = FormatSettings().DecimalSeparator;
    const WideChar foreign = separator == u'.' ? u',' : u'.';
    String formula;
    formula.reserve(text.size());
    for (WideChar c : text) {
        if (c == u'=')
            continue;
        formula.push_back(c == foreign ? separator : c);
    }
    return formula;
}

// A formula that parses can still fail when computed (1/0, sqrt(-1)); such a text
// then goes to the simple evaluator, which reports it to the user, instead of an
// exception that no caller expects.
bool TryComputeFormula(Double& value)
{
    try {
        value = CalcExpress->GetValue();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// The integer types' reading of a number: the marker for no value, the range's
// ends beyond it, halves rounded to the even neighbour.
template <typename T>
T RoundIntoRange(Double number, T noValue, Double lowest, Double highest)
{
    if (IsNoFloatValue(number) || std::isnan(number))
        return noValue;
    if (number > highest)
        return static_cast<T>(highest);
    if (number < lowest)
        return static_cast<T>(lowest);
    return static_cast<T>(Round(number));
}

// One above the marker, so that only a missing value reads as -2147483647.
constexpr Double kLowestInteger = -2147483646.0;
constexpr Double kHighestInteger = 2147483647.0;

} // namespace

bool EvaluateNumText(StringView text, Double& value)
{
    if (IsBlank(text)) {
        value = NoFloatValue;
        return false;
    }
    if (TryPlainNumber(text, value))
        return false;
    CalcExpress->SetFormula(FormulaText(text));
    if (!CalcExpress->HasError && TryComputeFormula(value))
        return false;
    // The simple evaluator does its own separator and "=" handling on the text as given.
    return SimpleEvaluate(text, value);
}

bool NumTextToFloat(StringView text, Double& value) { return !EvaluateNumText(text, value); }

bool NumTextToInt(StringView text, Integer& value)
{
    Double number = NoFloatValue;
    const bool accepted = NumTextToFloat(text, number);
    value = RoundIntoRange<Integer>(number, NoIntValue, kLowestInteger, kHighestInteger);
    return accepted;
}

bool NumTextToWord(StringView text, Word& value)
{
    Double number = NoFloatValue;
    const bool accepted = NumTextToFloat(text, number);
    value = RoundIntoRange<Word>(number, NoWordValue, 0, NoWordValue);
    return accepted;
}

bool NumTextToByte(StringView text, Byte& value)
{
    Double number = NoFloatValue;
    const bool accepted = NumTextToFloat(text, number);
    value = RoundIntoRange<Byte>(number, NoByteValue, 0, NoByteValue);
    return accepted;
}

bool NumTextToFloatMsg(StringView text, bool showMessages, Double& value)
{
    const TMessagesSwitch messages(showMessages);
    return NumTextToFloat(text, value);
}

bool NumTextToIntMsg(StringView text, bool showMessages, Integer& value)
{
    const TMessagesSwitch messages(showMessages);
    return NumTextToInt(text, value);
}

bool NumTextToInt64(StringView text, Int64& value)
{
    value = NoInt64Value;
    std::size_t i = SkipBlanks(text, 0);
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    if (i == text.size())
        return false;
    // The magnitude may reach 2^63 only for a negative number.
    const UInt64 limit = static_cast<UInt64>(std::numeric_limits<Int64>::max()) + (negative ? 1 : 0);
    UInt64 magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return false;
        const UInt64 digit = static_cast<UInt64>(text[i] - u'0');
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    value = negative ? static_cast<Int64>(0 - magnitude) : static_cast<Int64>(magnitude);
    return true;
}
