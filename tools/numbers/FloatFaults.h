#pragma once

#include "platform/rtl/Exceptions.h"

// What went wrong in one floating-point step. The evaluators carry the kind along
// instead of throwing at once, so that the first fault in evaluation order wins.
enum class TFloatFault : Byte { None, Formula, InvalidOp, ZeroDivide, Overflow };

// NaN is an invalid operation; an infinity is InfiniteFault (an overflow unless the
// step divided by zero). Finite values, tiny ones included, are no fault.
TFloatFault ClassifyFloatResult(double value, TFloatFault infiniteFault = TFloatFault::Overflow);

// Throws the exception that stands for Fault: EFormulaException (empty message) for a
// formula fault, the platform's arithmetic exceptions for the others. None does nothing.
void RaiseFloatFault(TFloatFault fault);
