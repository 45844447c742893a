// The number and boolean conversions over any text a user could type, messages off.
#include "fuzz/FuzzText.h"
#include "tools/formula/CalcExpress.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/messages/RangeChecks.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/numbers/NumberText.h"
#include "tools/text/BooleanText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

void CreateProgramObjects()
{
    static const bool created = [] {
        CreateCheckResult();
        CreateCalcExpress();
        MessagesEnabled = false;
        return true;
    }();
    (void)created;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CreateProgramObjects();
    const String text = FuzzTextOf(data, size);

    Double number = 0;
    // An accepted text always stands for a finite number (or the marker).
    if (NumTextToFloat(text, number) && !std::isfinite(number))
        __builtin_trap();
    Integer integer = 0;
    NumTextToInt(text, integer);
    Word word = 0;
    NumTextToWord(text, word);
    Byte byte = 0;
    NumTextToByte(text, byte);
    Int64 int64 = 0;
    NumTextToInt64(text, int64);
    CheckNumTextInRange(text, -1, 0, 100);
    bool flag = false;
    CheckBooleanText(text, { u"Fałsz", u"Prawda" }, flag);

    const Integer width = size > 1 ? data[size - 1] % 40 : 8;
    const Integer decimals = size > 2 ? static_cast<Integer>(data[size - 2] % 24) - 4 : 2;
    FloatToNumText(width, decimals, number);
    FloatToShortNumText(static_cast<Byte>(decimals < 0 ? 0 : decimals), number);
    return 0;
}
