#pragma once

#include "platform/rtl/Types.h"
#include "tools/errors/ParamsObject.h"

// How many parameters each list of a params object holds.
struct TParamCounts {
    Integer Strings { 0 };
    Integer Integers { 0 };
    Integer Doubles { 0 };
    Integer Idents { 0 };
    friend bool operator==(const TParamCounts&, const TParamCounts&) = default;
};

// The lengths of the four parameter lists of Source.
TParamCounts CountParams(const TParamsObject& source);

// Appends every parameter of Source to Dest's lists, list by list, in order.
void AppendParams(TParamsObject& dest, const TParamsObject& source);
