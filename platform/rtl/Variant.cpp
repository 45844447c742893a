#include "platform/rtl/Variant.h"

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/FloatConversions.h"
#include "platform/rtl/IntConversions.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// The type code of each alternative, in TValue's order.
constexpr TVarType VariantKindCodes[] = { varEmpty, varNull, varSmallint, varInteger, varInt64, varByte, varWord,
                                   varLongWord, varDouble, varExtended, varBoolean, varString };

struct TTypeName {
    TVarType Type;
    const char16_t* Name;
};

constexpr TTypeName VariantTypeNames[] = {
    { varEmpty, u"Empty" }, { varNull, u"Null" }, { varSmallint, u"SmallInt" }, { varInteger, u"Integer" },
    { varDouble, u"Double" }, { varBoolean, u"Boolean" }, { varByte, u"Byte" }, { varWord, u"Word" },
    { varLongWord, u"LongWord" }, { varInt64, u"Int64" }, { varExtended, u"Extended" }, { varString, u"String" },
};

[[noreturn]] void VariantCastError(TVarType from, TVarType to)
{
    throw EVariantTypeCastError(u"Could not convert variant of type (" + VarTypeAsText(from) + u") into type ("
                                + VarTypeAsText(to) + u")");
}

[[noreturn]] void VariantOverflow()
{
    throw EVariantOverflowError(u"Arithmetic overflow occurred");
}

using TNumber = kelvo::detail::TVariantNumber;

TNumber ExactNumber(Int64 value)
{
    return { true, value, 0 };
}

bool BooleanWord(StringView text, bool& value)
{
    if (SameText(text, u"True")) value = true;
    else if (SameText(text, u"False")) value = false;
    else return false;
    return true;
}

// An integer text, a decimal text with the locale's separator, or a Boolean word.
bool TextToNumber(StringView text, TNumber& number)
{
    Int64 integer = 0;
    if (TryStrToInt64(text, integer)) {
        number = ExactNumber(integer);
        return true;
    }
    Extended value = 0;
    if (TryStrToFloat(text, value)) {
        number = { false, 0, value };
        return true;
    }
    bool word = false;
    if (!BooleanWord(text, word)) return false;
    number = ExactNumber(word ? -1 : 0);
    return true;
}

bool TextToBoolean(StringView text, bool& value)
{
    if (BooleanWord(text, value)) return true;
    TNumber number;
    if (!TryStrToInt64(text, number.Int)) {
        Extended parsed = 0;
        if (!TryStrToFloat(text, parsed)) return false;
        number = { false, 0, parsed };
    }
    value = number.AsFloat() != 0;
    return true;
}

template <typename T>
T Narrow(const TNumber& number)
{
    constexpr Int64 Low = static_cast<Int64>(std::numeric_limits<T>::min());
    constexpr Int64 High = static_cast<Int64>(std::numeric_limits<T>::max());
    if (number.Exact) {
        if (number.Int < Low || number.Int > High) VariantOverflow();
        return static_cast<T>(number.Int);
    }
    // Halves go to the even neighbour, as the platform's rounding; NaN fails both tests.
    const Extended rounded = std::nearbyint(number.Float);
    if (!(rounded >= static_cast<Extended>(Low) && rounded <= static_cast<Extended>(High))) VariantOverflow();
    return static_cast<T>(rounded);
}

bool SameNumber(const TNumber& a, const TNumber& b)
{
    if (a.Exact && b.Exact) return a.Int == b.Int;
    return a.AsFloat() == b.AsFloat();
}

} // namespace

Variant Null()
{
    Variant value;
    value.FValue = Variant::TNullValue {};
    return value;
}

TVarType Variant::VarType() const
{
    return VariantKindCodes[FValue.index()];
}

// Empty is 0; Null and texts that are no number cannot convert.
TNumber Variant::Number(TVarType target) const
{
    return std::visit([&](const auto& value) -> TNumber {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
            return ExactNumber(0);
        } else if constexpr (std::is_same_v<V, TNullValue>) {
            VariantCastError(varNull, target);
        } else if constexpr (std::is_same_v<V, bool>) {
            return ExactNumber(value ? -1 : 0);
        } else if constexpr (std::is_same_v<V, String>) {
            TNumber number;
            if (!TextToNumber(value, number)) VariantCastError(varString, target);
            return number;
        } else if constexpr (std::is_floating_point_v<V>) {
            return TNumber { false, 0, static_cast<Extended>(value) };
        } else {
            return ExactNumber(static_cast<Int64>(value));
        }
    }, FValue);
}

Integer Variant::AsInteger() const
{
    return Narrow<Integer>(Number(varInteger));
}

Int64 Variant::AsInt64() const
{
    return Narrow<Int64>(Number(varInt64));
}

Double Variant::AsDouble() const
{
    const Extended value = Number(varDouble).AsFloat();
    if (std::isfinite(value) && std::fabs(value) > DBL_MAX) VariantOverflow();
    return static_cast<Double>(value);
}

Extended Variant::AsExtended() const
{
    return Number(varExtended).AsFloat();
}

bool Variant::AsBoolean() const
{
    if (const String* text = std::get_if<String>(&FValue)) {
        bool value = false;
        if (!TextToBoolean(*text, value)) VariantCastError(varString, varBoolean);
        return value;
    }
    return Number(varBoolean).AsFloat() != 0;
}

String Variant::AsString() const
{
    return std::visit([](const auto& value) -> String {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, std::monostate>) return String();
        else if constexpr (std::is_same_v<V, TNullValue>) VariantCastError(varNull, varString);
        else if constexpr (std::is_same_v<V, bool>) return value ? u"True" : u"False";
        else if constexpr (std::is_same_v<V, String>) return value;
        else if constexpr (std::is_floating_point_v<V>) return FloatToStr(static_cast<Extended>(value));
        else return IntToStr(static_cast<Int64>(value));
    }, FValue);
}

bool operator==(const Variant& a, const Variant& b)
{
    const TVarType kindA = a.VarType();
    const TVarType kindB = b.VarType();
    if (kindA == varEmpty || kindB == varEmpty || kindA == varNull || kindB == varNull) return kindA == kindB;
    const String* textA = std::get_if<String>(&a.FValue);
    const String* textB = std::get_if<String>(&b.FValue);
    if (textA && textB) return *textA == *textB;
    if (!textA && !textB) return SameNumber(a.Number(kindB), b.Number(kindA));
    // One text, one number or Boolean: the text converts to the other's kind.
    const String& text = textA ? *textA : *textB;
    const Variant& other = textA ? b : a;
    if (const bool* flag = std::get_if<bool>(&other.FValue)) {
        bool value = false;
        return TextToBoolean(text, value) && value == *flag;
    }
    TNumber number;
    return TextToNumber(text, number) && SameNumber(number, other.Number(varString));
}

bool VarIsEmpty(const Variant& value)
{
    return value.VarType() == varEmpty;
}

bool VarIsNull(const Variant& value)
{
    return value.VarType() == varNull;
}

bool VarIsClear(const Variant& value)
{
    return VarIsEmpty(value) || VarIsNull(value);
}

String VarTypeAsText(TVarType type)
{
    for (const TTypeName& entry : VariantTypeNames)
        if (entry.Type == type) return entry.Name;
    return u"$" + IntToHex(static_cast<Integer>(type), 4);
}

String VarToStr(const Variant& value)
{
    return VarIsNull(value) ? String() : value.AsString();
}

Variant VarAsType(const Variant& value, TVarType type)
{
    if (value.VarType() == type) return value;
    switch (type) {
    case varEmpty: return Unassigned();
    case varNull: return Null();
    case varSmallint: return Variant(Narrow<SmallInt>(value.Number(type)));
    case varInteger: return Variant(value.AsInteger());
    case varInt64: return Variant(value.AsInt64());
    case varByte: return Variant(Narrow<Byte>(value.Number(type)));
    case varWord: return Variant(Narrow<Word>(value.Number(type)));
    case varLongWord: return Variant(Narrow<LongWord>(value.Number(type)));
    case varDouble: return Variant(value.AsDouble());
    case varExtended: return Variant(value.AsExtended());
    case varBoolean: return Variant(value.AsBoolean());
    case varString: return Variant(value.AsString());
    }
    VariantCastError(value.VarType(), type);
}
