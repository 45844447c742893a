#include "tools/startup/CommandLineSwitches.h"

#include "platform/os/CommandLine.h"
#include "platform/os/Environment.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/StrUtils.h"

#include <limits>

bool SwitchValue(StringView switchText, String& value)
{
    const String wanted = LowerCase(switchText);
    for (Integer index = 1; index <= ParamCount(); ++index) {
        const String argument = ParamStr(index);
        const Integer found = Pos(wanted, LowerCase(argument));
        if (found == 0)
            continue;
        // The character right after the switch separates it from its value.
        const Integer valueStart = found + Length(wanted) + 1;
        value = Copy(argument, valueStart, std::numeric_limits<Integer>::max());
        return true;
    }
    return false;
}

String GetEnvVar(StringView name) { return GetEnvironmentVariable(name); }
