#include "tools/formula/CalcExpress.h"

#include "tools/formula/CalcFunctions.h"
#include "tools/formula/FormulaPower.h"
#include "tools/numbers/FloatFaults.h"

namespace {

// The first fault in the original evaluation order: the left operand before the right.
TFloatFault FirstFault(TFloatFault first, TFloatFault second)
{
    return first != TFloatFault::None ? first : second;
}

double Combine(Integer code, double left, double right)
{
    switch (code) {
    case ccPlus:
        return left + right;
    case ccMinus:
        return left - right;
    case ccTimes:
        return left * right;
    default:
        return left / right;
    }
}

} // namespace

double TQNCalcExpress::GetValue()
{
    if (HasError || FRoot < 0) throw EFormulaException(u"");
    if (FIsPlainNumber) return FPlainValue;
    return EvaluateTree();
}

// The nodes are stored children first, so one pass computes every node. A fault
// travels up as a value would, and the root's fault is raised: so the fault that a
// recursive evaluation would meet first wins, without recursion on deep trees.
double TQNCalcExpress::EvaluateTree()
{
    const std::size_t count = FNodes.size();
    FValues.assign(count, 0);
    FFaults.assign(count, static_cast<std::uint8_t>(TFloatFault::None));
    auto fault = [this](Integer index) { return static_cast<TFloatFault>(FFaults[static_cast<std::size_t>(index)]); };
    auto value = [this](Integer index) { return FValues[static_cast<std::size_t>(index)]; };

    for (std::size_t i = 0; i < count; ++i) {
        const TCalcNode& node = FNodes[i];
        TFloatFault nodeFault = TFloatFault::None;
        double result = 0;
        switch (node.Code) {
        case ccNumber:
            result = node.Number;
            break;
        case ccNegate:
            nodeFault = fault(node.Left);
            result = -value(node.Left);
            break;
        case ccPlus:
        case ccMinus:
        case ccTimes:
            nodeFault = FirstFault(fault(node.Left), fault(node.Right));
            result = Combine(node.Code, value(node.Left), value(node.Right));
            break;
        case ccDivide:
            // The divisor is computed and tested first.
            nodeFault = fault(node.Right);
            if (nodeFault == TFloatFault::None && value(node.Right) == 0) nodeFault = TFloatFault::Formula;
            nodeFault = FirstFault(nodeFault, fault(node.Left));
            if (nodeFault == TFloatFault::None) result = Combine(node.Code, value(node.Left), value(node.Right));
            break;
        case ccPower:
            nodeFault = fault(node.Left);
            if (nodeFault == TFloatFault::None && value(node.Left) < 0) nodeFault = TFloatFault::Formula;
            if (nodeFault == TFloatFault::None) nodeFault = FormulaPower(value(node.Left), value(node.Right), result);
            break;
        default: {
            const TCalcFunction* function = CalcFunctionByCode(node.Code);
            nodeFault = fault(node.Left);
            if (nodeFault == TFloatFault::None) {
                result = function->Apply(value(node.Left));
                nodeFault = ClassifyFloatResult(result, function->InfiniteFault);
            }
            break;
        }
        }
        if (nodeFault == TFloatFault::None) nodeFault = ClassifyFloatResult(result);
        FFaults[i] = static_cast<std::uint8_t>(nodeFault);
        FValues[i] = result;
    }

    const TFloatFault rootFault = fault(FRoot);
    if (rootFault == TFloatFault::Formula) HasError = true;
    RaiseFloatFault(rootFault);
    return value(FRoot);
}
