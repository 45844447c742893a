#pragma once

#include "platform/rtl/Types.h"

// What an edit does with the data-type code of its value.
constexpr bool IsTextValueType(Byte valueType) { return valueType < 2; }
constexpr bool IsBooleanValueType(Byte valueType) { return valueType == 6 || valueType == 12; }
constexpr bool IsLookUpValueType(Byte valueType) { return valueType == 11; }
constexpr bool IsWholeNumberValueType(Byte valueType) { return valueType >= 2 && valueType <= 5; }
// The number kinds the spin buttons, the wheel and the Up and Down keys step.
constexpr bool IsSteppedValueType(Byte valueType)
{
    return IsWholeNumberValueType(valueType) || valueType == 7 || valueType == 10;
}
