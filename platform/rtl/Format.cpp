#include "platform/rtl/Format.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatConversions.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

// The float specifiers: which FloatToStrF form they use, and whether their
// precision counts significant digits (with the exponent's minimum digits fixed)
// or the decimals of a fixed form.
struct TFloatSpecifier {
    WideChar Type;
    TFloatFormat Form;
    bool PrecisionIsSignificant;
};

constexpr TFloatSpecifier kFloatSpecifiers[] = {
    { u'e', ffExponent, true }, { u'g', ffGeneral, true }, { u'f', ffFixed, false },
    { u'n', ffNumber, false },  { u'm', ffCurrency, false },
};

constexpr Integer kDefaultSignificant = 15;
constexpr Integer kDefaultDecimals = 2;
constexpr Integer kFloatExponentDigits = 3;
// Fixed forms keep every integral digit the value has.
constexpr Integer kFixedPrecision = 18;

const TFloatSpecifier* FindFloatSpecifier(WideChar type)
{
    for (const TFloatSpecifier& specifier : kFloatSpecifiers)
        if (specifier.Type == type) return &specifier;
    return nullptr;
}

String Digits(UInt64 value, unsigned base)
{
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    String reversed;
    do {
        reversed.push_back(kDigits[value % base]);
        value /= base;
    } while (value > 0);
    return String(reversed.rbegin(), reversed.rend());
}

void PadLeft(String& text, Integer length, WideChar fill)
{
    if (static_cast<Integer>(text.size()) < length)
        text.insert(0, static_cast<std::size_t>(length) - text.size(), fill);
}

struct TSpecifier {
    bool LeftAlign { false };
    Integer Width { 0 };
    std::optional<Integer> Precision;
    WideChar Type { 0 };
};

class TFormatter {
public:
    TFormatter(StringView format, std::span<const TVarRec> args, const TFormatSettings& settings)
        : FFormat(format), FArgs(args), FSettings(settings)
    {
    }

    String Run()
    {
        String out;
        std::size_t i = 0;
        while (i < FFormat.size()) {
            const std::size_t percent = FFormat.find(u'%', i);
            if (percent == StringView::npos) {
                out.append(FFormat.substr(i));
                break;
            }
            out.append(FFormat.substr(i, percent - i));
            i = percent + 1;
            if (At(i) == u'%') {
                out.push_back(u'%');
                ++i;
                continue;
            }
            const TSpecifier specifier = ReadSpecifier(i);
            String text = Convert(specifier);
            if (static_cast<Integer>(text.size()) < specifier.Width) {
                const std::size_t padding = static_cast<std::size_t>(specifier.Width) - text.size();
                text.insert(specifier.LeftAlign ? text.size() : 0, padding, u' ');
            }
            out += text;
        }
        return out;
    }

private:
    [[noreturn]] void Fail() const
    {
        throw EConvertError(u"Format '" + String(FFormat) + u"' invalid or incompatible with argument");
    }

    // The character at I, or 0 past the end.
    WideChar At(std::size_t i) const { return i < FFormat.size() ? FFormat[i] : WideChar(0); }

    const TVarRec& NextArg()
    {
        if (FArgIndex >= FArgs.size()) Fail();
        return FArgs[FArgIndex++];
    }

    // An integer argument that fits an Integer, for "*".
    Integer NextIntegerArg()
    {
        const TVarRec& arg = NextArg();
        switch (arg.VType()) {
        case TVarRec::vtInteger:
        case TVarRec::vtInt64: {
            const Int64 value = arg.AsInt64();
            if (value >= std::numeric_limits<Integer>::min() && value <= std::numeric_limits<Integer>::max())
                return static_cast<Integer>(value);
            break;
        }
        case TVarRec::vtUInt64:
            if (arg.AsUInt64() <= static_cast<UInt64>(std::numeric_limits<Integer>::max()))
                return static_cast<Integer>(arg.AsUInt64());
            break;
        default: break;
        }
        Fail();
    }

    // Decimal digits or "*" at I; nothing when neither is there.
    std::optional<Integer> ReadNumber(std::size_t& i)
    {
        if (At(i) == u'*') {
            ++i;
            const Integer value = NextIntegerArg();
            if (value > MaxFormatNumber) Fail();
            return value;
        }
        if (At(i) < u'0' || At(i) > u'9') return std::nullopt;
        Integer value = 0;
        while (At(i) >= u'0' && At(i) <= u'9') {
            value = value * 10 + (At(i) - u'0');
            if (value > MaxFormatNumber) Fail();
            ++i;
        }
        return value;
    }

    TSpecifier ReadSpecifier(std::size_t& i)
    {
        TSpecifier specifier;
        std::optional<Integer> number = ReadNumber(i);
        if (number && At(i) == u':') {
            if (*number < 0) Fail();
            FArgIndex = static_cast<std::size_t>(*number);
            ++i;
            number.reset();
        }
        if (!number && At(i) == u'-') {
            specifier.LeftAlign = true;
            ++i;
        }
        if (!number) number = ReadNumber(i);
        // A negative width from "*" asks for no padding.
        specifier.Width = number.value_or(0);
        if (At(i) == u'.') {
            ++i;
            const Integer precision = ReadNumber(i).value_or(0);
            // A negative precision from "*" leaves the specifier's default.
            if (precision >= 0) specifier.Precision = precision;
        }
        const WideChar type = At(i);
        if (type == 0) Fail();
        ++i;
        specifier.Type = (type >= u'A' && type <= u'Z') ? static_cast<WideChar>(type + (u'a' - u'A')) : type;
        return specifier;
    }

    String Convert(const TSpecifier& specifier)
    {
        switch (specifier.Type) {
        case u'd': return ConvertInteger(specifier, 10, true);
        case u'u': return ConvertInteger(specifier, 10, false);
        case u'x': return ConvertInteger(specifier, 16, false);
        case u'p': return ConvertPointer();
        case u's': return ConvertString(specifier);
        default: break;
        }
        const TFloatSpecifier* floatSpecifier = FindFloatSpecifier(specifier.Type);
        if (floatSpecifier == nullptr) Fail();
        return ConvertFloat(specifier, *floatSpecifier);
    }

    // Signed shows a minus sign; unsigned reads an Integer as a Cardinal and an
    // Int64 as its 64-bit pattern.
    String ConvertInteger(const TSpecifier& specifier, unsigned base, bool isSigned)
    {
        const TVarRec& arg = NextArg();
        bool negative = false;
        UInt64 magnitude = 0;
        switch (arg.VType()) {
        case TVarRec::vtInteger:
        case TVarRec::vtInt64: {
            const Int64 value = arg.AsInt64();
            if (isSigned) {
                negative = value < 0;
                magnitude = negative ? UInt64(0) - static_cast<UInt64>(value) : static_cast<UInt64>(value);
            } else if (arg.VType() == TVarRec::vtInteger) {
                magnitude = static_cast<std::uint32_t>(value);
            } else {
                magnitude = static_cast<UInt64>(value);
            }
            break;
        }
        case TVarRec::vtUInt64: magnitude = arg.AsUInt64(); break;
        default: Fail();
        }
        String digits = Digits(magnitude, base);
        PadLeft(digits, specifier.Precision.value_or(0), u'0');
        return negative ? u"-" + digits : digits;
    }

    String ConvertPointer()
    {
        const TVarRec& arg = NextArg();
        if (arg.VType() != TVarRec::vtPointer) Fail();
        String digits = Digits(reinterpret_cast<std::uintptr_t>(arg.AsPointer()), 16);
        PadLeft(digits, static_cast<Integer>(sizeof(void*) * 2), u'0');
        return digits;
    }

    String ConvertString(const TSpecifier& specifier)
    {
        const TVarRec& arg = NextArg();
        String text;
        if (arg.VType() == TVarRec::vtString) text = String(arg.AsString());
        else if (arg.VType() == TVarRec::vtChar) text = String(1, arg.AsChar());
        else Fail();
        if (specifier.Precision && static_cast<Integer>(text.size()) > *specifier.Precision)
            text.resize(static_cast<std::size_t>(*specifier.Precision));
        return text;
    }

    String ConvertFloat(const TSpecifier& specifier, const TFloatSpecifier& floatSpecifier)
    {
        const TVarRec& arg = NextArg();
        if (arg.VType() != TVarRec::vtExtended) Fail();
        if (floatSpecifier.PrecisionIsSignificant)
            return FloatToStrF(arg.AsExtended(), floatSpecifier.Form, specifier.Precision.value_or(kDefaultSignificant),
                               kFloatExponentDigits, FSettings);
        const Integer defaultDecimals =
            floatSpecifier.Form == ffCurrency ? Integer(FSettings.CurrencyDecimals) : kDefaultDecimals;
        return FloatToStrF(arg.AsExtended(), floatSpecifier.Form, kFixedPrecision,
                           specifier.Precision.value_or(defaultDecimals), FSettings);
    }

    StringView FFormat;
    std::span<const TVarRec> FArgs;
    const TFormatSettings& FSettings;
    std::size_t FArgIndex { 0 };
};

} // namespace

String Format(StringView format, std::span<const TVarRec> args, const TFormatSettings& settings)
{
    return TFormatter(format, args, settings).Run();
}

String Format(StringView format, std::span<const TVarRec> args) { return Format(format, args, FormatSettings()); }

String Format(StringView format, std::initializer_list<TVarRec> args, const TFormatSettings& settings)
{
    return Format(format, std::span<const TVarRec>(args.begin(), args.size()), settings);
}

String Format(StringView format, std::initializer_list<TVarRec> args)
{
    return Format(format, args, FormatSettings());
}
