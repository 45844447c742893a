#pragma once

#include "platform/rtl/Types.h"

// Which data types of a checked value a message row applies to.
enum class TDataTypes : Byte { Any, Text, TextOrList, Boolean, Symbol, List };

// Data types 0 and 1 are texts, 6 a boolean, 8 and 9 symbols, 11 a list.
constexpr bool Matches(TDataTypes types, Byte dataType)
{
    switch (types) {
    case TDataTypes::Any: return true;
    case TDataTypes::Text: return dataType < 2;
    case TDataTypes::TextOrList: return dataType < 2 || dataType == 11;
    case TDataTypes::Boolean: return dataType == 6;
    case TDataTypes::Symbol: return dataType == 8 || dataType == 9;
    case TDataTypes::List: return dataType == 11;
    }
    return false;
}
