#pragma once

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Types.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

// One argument of Format, of the kinds the platform's "array of const" holds.
// A text argument is a view: the TVarRec must not outlive the text it was made
// from, which holds for arguments written in the call itself.
class TVarRec {
public:
    enum TVarType : Byte { vtInteger, vtInt64, vtUInt64, vtExtended, vtString, vtChar, vtPointer, vtBoolean };

    TVarRec(int value) : FType(vtInteger) { FValue.Int = value; }
    TVarRec(short value) : TVarRec(static_cast<int>(value)) {}
    TVarRec(signed char value) : TVarRec(static_cast<int>(value)) {}
    TVarRec(unsigned short value) : TVarRec(static_cast<int>(value)) {}
    TVarRec(unsigned char value) : TVarRec(static_cast<int>(value)) {}
    // A Cardinal travels as a 64-bit value, so that it keeps its magnitude.
    TVarRec(unsigned int value) : FType(vtInt64) { FValue.Int = value; }
    TVarRec(long value) : FType(vtInt64) { FValue.Int = value; }
    TVarRec(long long value) : FType(vtInt64) { FValue.Int = value; }
    TVarRec(unsigned long value) : FType(vtUInt64) { FValue.UInt = value; }
    TVarRec(unsigned long long value) : FType(vtUInt64) { FValue.UInt = value; }
    TVarRec(float value) : FType(vtExtended) { FValue.Float = value; }
    TVarRec(double value) : FType(vtExtended) { FValue.Float = value; }
    TVarRec(long double value) : FType(vtExtended) { FValue.Float = value; }
    TVarRec(const String& value) : FType(vtString), FText(value) {}
    TVarRec(StringView value) : FType(vtString), FText(value) {}
    // A null text pointer is an empty text, as a nil PWideChar is on the platform.
    TVarRec(const char16_t* value) : FType(vtString), FText(value == nullptr ? StringView() : StringView(value)) {}
    TVarRec(char16_t value) : FType(vtChar) { FValue.Char = value; }
    TVarRec(const void* value) : FType(vtPointer) { FValue.Pointer = value; }
    TVarRec(std::nullptr_t) : FType(vtPointer) { FValue.Pointer = nullptr; }
    TVarRec(bool value) : FType(vtBoolean) { FValue.Int = value ? 1 : 0; }
    // Narrow text has no code page here; pass UTF-16 text instead.
    TVarRec(const char*) = delete;
    TVarRec(char) = delete;

    TVarType VType() const { return FType; }
    // Integer, Int64 and Boolean values (a Cardinal included).
    Int64 AsInt64() const { return FValue.Int; }
    UInt64 AsUInt64() const { return FValue.UInt; }
    Extended AsExtended() const { return FValue.Float; }
    StringView AsString() const { return FText; }
    WideChar AsChar() const { return FValue.Char; }
    const void* AsPointer() const { return FValue.Pointer; }

private:
    TVarType FType;
    union {
        Int64 Int;
        UInt64 UInt;
        Extended Float;
        WideChar Char;
        const void* Pointer;
    } FValue {};
    StringView FText;
};

// An argument list built at run time; keep the texts it refers to alive.
using TVarRecs = std::vector<TVarRec>;

// The platform's Format: text with specifiers
//   "%" [index ":"] ["-"] [width] ["." precision] type
// where index, width and precision are decimal numbers or "*" (taken from the next
// argument, which must be an integer), "-" aligns left within the width, and
// type (either case) is one of
//   d  signed decimal of an integer; the precision is the minimum digit count
//   u  unsigned decimal (a negative Integer reads as a Cardinal)
//   x  upper-case hexadecimal of an integer; the precision as for d
//   e  FloatToStrF ffExponent, precision (default 15) digits, exponent of at least 3
//   f  FloatToStrF ffFixed with precision (default 2) decimals
//   g  FloatToStrF ffGeneral, precision (default 15) digits, exponent of at least 3
//   n  FloatToStrF ffNumber with precision (default 2) decimals
//   m  FloatToStrF ffCurrency with precision (default CurrencyDecimals) decimals
//   p  a pointer as 16 upper-case hexadecimal digits
//   s  a text or a character; the precision is the maximum length
// and "%%" stands for "%". An index sets the position of the next argument taken,
// so later specifiers go on from it. A malformed specifier, a missing argument or
// an argument of a kind its specifier does not take (a Boolean takes none) raises
// EConvertError "Format '<format>' invalid or incompatible with argument".
// Width and precision above MaxFormatNumber are malformed too, so that no text of
// the string table can make one specifier claim gigabytes.
constexpr Integer MaxFormatNumber = 65535;

String Format(StringView format, std::span<const TVarRec> args, const TFormatSettings& settings);
String Format(StringView format, std::span<const TVarRec> args);
String Format(StringView format, std::initializer_list<TVarRec> args, const TFormatSettings& settings);
String Format(StringView format, std::initializer_list<TVarRec> args);
