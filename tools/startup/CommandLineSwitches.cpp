#include "tools/startup/CommandLineSwitches.h"

#include "platform/os/CommandLine.h"
#include "platform/os/Environment.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/StrUtils.h"

#include <algorithm>

namespace {

// Characters that go on a file or folder name: after the switch they make the
// argument a path.
bool ContinuesName(WideChar ch)
{
    const bool asciiLetter = (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
    return asciiLetter || IsDigit(ch) || ch == u'/' || ch == u'\\' || ch == u'.' || ch == u'_' || ch == u'-' || ch > 127;
}

bool IsSwitchArgument(StringView wanted, StringView argument)
{
    if (wanted.empty() || argument.size() < wanted.size()) return false;
    if (LowerCase(argument.substr(0, wanted.size())) != wanted) return false;
    return argument.size() == wanted.size() || !ContinuesName(argument[wanted.size()]);
}

} // namespace

bool SwitchValue(StringView switchText, String& value)
{
    const String wanted = LowerCase(switchText);
    for (Integer index = 1; index <= ParamCount(); ++index) {
        const String argument = ParamStr(index);
        if (!IsSwitchArgument(wanted, argument))
            continue;
        // The character right after the switch separates it from its value.
        value = argument.substr(std::min(argument.size(), wanted.size() + 1));
        return true;
    }
    return false;
}

String GetEnvVar(StringView name) { return GetEnvironmentVariable(name); }
