// Feeds arbitrary text to the simple evaluator with its boxes off. It never raises,
// and an accepted text gives a finite value or none.
#include "platform/rtl/Utf.h"
#include "tools/formula/SimpleCalc.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/numbers/NoValues.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (CheckResult == nullptr) CreateCheckResult();
    MessagesEnabled = false;
    double value = 0;
    const bool rejected = SimpleEvaluate(Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size)), value);
    if (rejected && !IsNoFloatValue(value)) __builtin_trap();
    if (!rejected && !std::isfinite(value)) __builtin_trap();
    return 0;
}
