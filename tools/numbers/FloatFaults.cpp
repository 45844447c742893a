/*
 * Maps a double to a fault kind and a fault kind to its exception, so an evaluator can keep the
 * first fault and raise it later.
 */
#include "tools/numbers/FloatFaults.h"

#include "tools/formula/CalcExpress.h"

#include <cmath>

TFloatFault ClassifyFloatResult(double value, TFloatFault infiniteFault)
{
    if (std::isnan(value)) return TFloatFault::InvalidOp;
    // Tested after NaN, so only a true infinity takes the caller's kind.
    if (std::isinf(value)) return infiniteFault;
    return TFloatFault::None;
}

void RaiseFloatFault(TFloatFault fault)
{
    switch (fault) {
    case TFloatFault::None:
        return;
    case TFloatFault::Formula:
        throw EFormulaException(u"");
    case TFloatFault::InvalidOp:
        throw EInvalidOp(u"Invalid floating point operation");
    case TFloatFault::ZeroDivide:
        throw EZeroDivide(u"Floating point division by zero");
    case TFloatFault::Overflow:
        throw EOverflow(u"Floating point overflow");
    }
}
