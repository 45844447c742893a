#pragma once

#include "platform/rtl/Types.h"
#include "tools/numbers/FloatFaults.h"

// The formula evaluator's named functions (node codes 10 to 27); angles in radians.
struct TCalcFunction {
    Integer Code;
    double (*Apply)(double);
    // The fault an infinite result stands for: a pole (ln 0, ctg 0) divides by zero.
    TFloatFault InfiniteFault;
};

// The function of a lower-case name ("sin", "arctan", "h"...), or nullptr when the
// name is no function.
const TCalcFunction* FindCalcFunction(StringView name);
// The function of a node code 10..27, or nullptr for any other code.
const TCalcFunction* CalcFunctionByCode(Integer code);
