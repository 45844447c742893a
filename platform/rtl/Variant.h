#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

#include <variant>

// The platform's variant type codes (VarType), for the kinds this layer holds.
enum TVarType : Word {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varDouble = 0x0005,
    varBoolean = 0x000B,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varExtended = 0x0019,
    varString = 0x0100,
};

KELVO_EXCEPTION(EVariantError, Exception);
// "Could not convert variant of type (Null) into type (Integer)".
KELVO_EXCEPTION(EVariantTypeCastError, EVariantError);
// "Arithmetic overflow occurred": a value outside the target integer type.
KELVO_EXCEPTION(EVariantOverflowError, EVariantError);

namespace kelvo::detail {

// A variant's value as a number: exact when it came from an integer kind, a
// Boolean or an integer text.
struct TVariantNumber {
    bool Exact { true };
    Int64 Int { 0 };
    Extended Float { 0 };

    Extended AsFloat() const { return Exact ? static_cast<Extended>(Int) : Float; }
};

} // namespace kelvo::detail

// A value of one of the kinds above; a default-constructed variant is empty
// (unassigned). Each C++ type makes its own kind and nothing else converts
// implicitly: a bool is a Boolean, a char16_t text a String, and a narrow text, a
// char or a pointer does not compile.
//
// Conversions (AsX, VarAsType):
// - Empty gives 0, False and the empty text; Null raises EVariantTypeCastError for
//   every target but Empty and Null (VarToStr alone answers the empty text).
// - Numbers to an integer kind: floating values round halves to even; a value
//   outside the target (or NaN) raises EVariantOverflowError.
// - Boolean to a number is -1 (True) or 0; to text "True" or "False".
// - Numbers to text: IntToStr and FloatToStr with the program-wide settings (the
//   locale's decimal separator); to Boolean: non-zero is True.
// - Text to a number: an integer text (with "$" for hexadecimal), else a decimal
//   text with the locale's separator (rounded for integer kinds), else "True" or
//   "False" (-1, 0); to Boolean: "True" or "False" in any case, or a number
//   (non-zero is True). Any other text raises EVariantTypeCastError.
class Variant {
public:
    Variant() = default;
    Variant(SmallInt value) : FValue(value) {}
    Variant(Integer value) : FValue(value) {}
    Variant(Int64 value) : FValue(value) {}
    Variant(Byte value) : FValue(value) {}
    Variant(Word value) : FValue(value) {}
    Variant(LongWord value) : FValue(value) {}
    Variant(Double value) : FValue(value) {}
    Variant(Extended value) : FValue(value) {}
    Variant(bool value) : FValue(value) {}
    Variant(String value) : FValue(std::move(value)) {}
    Variant(StringView value) : FValue(String(value)) {}
    Variant(const char16_t* value) : FValue(String(value)) {}
    // No other type: an overload the kinds above do not match exactly is an error.
    template <typename T>
    Variant(T) = delete;

    // The null variant (the platform's Null); Unassigned() is the empty one.
    friend Variant Null();

    TVarType VarType() const;

    Integer AsInteger() const;
    Int64 AsInt64() const;
    Double AsDouble() const;
    Extended AsExtended() const;
    bool AsBoolean() const;
    // As VarToStr, but Null raises like every other conversion.
    String AsString() const;

    // Equality where callers ask whether a value differs:
    // - Empty equals only Empty, Null only Null.
    // - Two texts compare by their code units (case matters).
    // - Numbers compare by value across kinds (a Boolean counts as -1 or 0).
    // - A text and a number compare as numbers, a text and a Boolean as Booleans,
    //   after the text's conversion above; a text that does not convert differs.
    friend bool operator==(const Variant& a, const Variant& b);

private:
    struct TNullValue {};
    using TValue = std::variant<std::monostate, TNullValue, SmallInt, Integer, Int64, Byte, Word, LongWord,
                                Double, Extended, bool, String>;
    // The value as a number for a conversion to Target.
    kelvo::detail::TVariantNumber Number(TVarType target) const;
    friend Variant VarAsType(const Variant& value, TVarType type);

    TValue FValue;
};

Variant Null();
inline Variant Unassigned() { return Variant(); }

inline TVarType VarType(const Variant& value) { return value.VarType(); }
bool VarIsEmpty(const Variant& value);
bool VarIsNull(const Variant& value);
// Empty or Null.
bool VarIsClear(const Variant& value);
// The type's name in the platform's words: "Empty", "Null", "Integer", "String" ...
String VarTypeAsText(TVarType type);

// The text of the value; Empty and Null give the empty text.
String VarToStr(const Variant& value);
// The value converted to Type by the rules above.
Variant VarAsType(const Variant& value, TVarType type);
