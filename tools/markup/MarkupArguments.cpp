#include "tools/markup/MarkupArguments.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "tools/formula/CalcExpress.h"
#include "tools/messages/CheckResult.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberText.h"

namespace {

// Number arguments are colours and point sizes. A longer text is no such number;
// refusing it at once keeps a text full of unended codes from being converted
// over and over.
constexpr std::size_t LongestNumberArgument = 64;

// A rejected argument would leave its failure in the program-wide check result;
// painting a text must not replace what a validation left there for its report.
class TCheckResultKeeper {
public:
    TCheckResultKeeper()
    {
        if (CheckResult)
            FSaved = *CheckResult;
    }
    ~TCheckResultKeeper()
    {
        if (CheckResult)
            *CheckResult = FSaved;
    }
    TCheckResultKeeper(const TCheckResultKeeper&) = delete;
    TCheckResultKeeper& operator=(const TCheckResultKeeper&) = delete;

private:
    TCheckResult FSaved;
};

// The tolerant conversion needs the program-wide evaluator; text drawn before
// the services unit is up (or after it is gone) gets the plain integer form.
bool ConvertNumberArgument(StringView argument, Integer& value)
{
    if (!CalcExpress)
        return TryStrToInt(argument, value);
    const TCheckResultKeeper keeper;
    return NumTextToIntMsg(argument, false, value);
}

} // namespace

bool ReadMarkupNumber(StringView argument, Integer& value)
{
    if (argument.size() > LongestNumberArgument)
        return false;
    Integer converted = NoIntValue;
    try {
        if (!ConvertNumberArgument(argument, converted) || IsNoIntValue(converted))
            return false;
    } catch (const Exception&) {
        // A formula that cannot be computed leaves the code's text visible, as any bad argument.
        return false;
    }
    value = converted;
    return true;
}

bool IsMarkupNameAccepted(StringView argument)
{
    for (WideChar ch : argument) {
        if (ch > u' ')
            return true;
    }
    return false;
}
