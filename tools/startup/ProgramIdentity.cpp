#include "tools/startup/ProgramIdentity.h"

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/StrUtils.h"

TProgramIdentity ProgramIdentity;

String FitTo15(StringView text)
{
    constexpr std::size_t kWidth = 15;
    String fitted = Trim(AnsiUpperCase(text));
    fitted.resize(kWidth, u' ');
    return fitted;
}
