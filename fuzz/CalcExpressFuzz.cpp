// Feeds arbitrary text to the formula evaluator. Parsing never raises; evaluating an
// accepted formula gives a finite number or one of the evaluator's exceptions.
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "tools/formula/CalcExpress.h"
#include "tools/numbers/FloatFaults.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TQNCalcExpress calc(nullptr);
    calc.SetFormula(Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (calc.HasError) return 0;
    try {
        if (!std::isfinite(calc.GetValue())) __builtin_trap();
    } catch (const EFormulaException&) {
    } catch (const EInvalidOp&) {
    } catch (const EZeroDivide&) {
    } catch (const EOverflow&) {
    }
    return 0;
}
