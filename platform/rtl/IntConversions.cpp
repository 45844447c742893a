#include "platform/rtl/IntConversions.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <limits>
#include <optional>

namespace {

// Digit value of C in the given base, or -1.
int DigitValue(WideChar c, int base)
{
    int value = -1;
    if (c >= u'0' && c <= u'9') value = c - u'0';
    else if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
    return value < base ? value : -1;
}

// Skips a "$", "0x" or "0X" prefix; true when one was there.
bool SkipHexPrefix(StringView s, std::size_t& i)
{
    if (i < s.size() && s[i] == u'$') {
        i += 1;
        return true;
    }
    if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        i += 2;
        return true;
    }
    return false;
}

// The platform's Val for a signed integer of Bits bits. Decimal text must fit the
// signed range; hexadecimal text may use the whole unsigned range and is taken as
// the two's-complement bit pattern ("$FFFFFFFF" is -1 for 32 bits).
std::optional<Int64> ParseInteger(StringView s, int bits)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negative = s[i] == u'-';
        ++i;
    }
    const bool hex = SkipHexPrefix(s, i);
    const int base = hex ? 16 : 10;
    if (i == s.size()) return std::nullopt;

    const UInt64 unsignedMax = bits == 64 ? std::numeric_limits<UInt64>::max() : (UInt64(1) << bits) - 1;
    const UInt64 signedMax = unsignedMax >> 1;
    const UInt64 limit = hex ? unsignedMax : (negative ? signedMax + 1 : signedMax);
    UInt64 magnitude = 0;
    for (; i < s.size(); ++i) {
        const int digit = DigitValue(s[i], base);
        if (digit < 0) return std::nullopt;
        if (magnitude > (limit - UInt64(digit)) / UInt64(base)) return std::nullopt;
        magnitude = magnitude * UInt64(base) + UInt64(digit);
    }

    // Sign-extend the bit pattern to 64 bits, then apply the sign in unsigned
    // arithmetic so that the most negative value needs no special case.
    UInt64 pattern = negative ? (~magnitude + 1) & unsignedMax : magnitude;
    if (bits < 64 && (pattern >> (bits - 1)) != 0) pattern |= ~unsignedMax;
    return static_cast<Int64>(pattern);
}

[[noreturn]] void RaiseNotInteger(StringView s)
{
    throw EConvertError(u"'" + String(s) + u"' is not a valid integer value");
}

} // namespace

String IntToStr(Int64 value) { return Str(std::to_string(value)); }

String UIntToStr(UInt64 value) { return Str(std::to_string(value)); }

String IntToHex(UInt64 value, Integer digits)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    String reversed;
    do {
        reversed.push_back(kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    while (static_cast<Integer>(reversed.size()) < digits) reversed.push_back(u'0');
    return String(reversed.rbegin(), reversed.rend());
}

String IntToHex(Int64 value, Integer digits) { return IntToHex(static_cast<UInt64>(value), digits); }
String IntToHex(Integer value, Integer digits) { return IntToHex(static_cast<UInt64>(static_cast<Cardinal>(value)), digits); }
String IntToHex(Cardinal value, Integer digits) { return IntToHex(static_cast<UInt64>(value), digits); }

bool TryStrToInt64(StringView s, Int64& value)
{
    const std::optional<Int64> parsed = ParseInteger(s, 64);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

bool TryStrToInt(StringView s, Integer& value)
{
    const std::optional<Int64> parsed = ParseInteger(s, 32);
    if (parsed) value = static_cast<Integer>(*parsed);
    return parsed.has_value();
}

Int64 StrToInt64(StringView s)
{
    Int64 value = 0;
    if (!TryStrToInt64(s, value)) RaiseNotInteger(s);
    return value;
}

Integer StrToInt(StringView s)
{
    Integer value = 0;
    if (!TryStrToInt(s, value)) RaiseNotInteger(s);
    return value;
}

Int64 StrToInt64Def(StringView s, Int64 defaultValue)
{
    Int64 value = 0;
    return TryStrToInt64(s, value) ? value : defaultValue;
}

Integer StrToIntDef(StringView s, Integer defaultValue)
{
    Integer value = 0;
    return TryStrToInt(s, value) ? value : defaultValue;
}
