#include "platform/os/Environment.h"

#include "platform/rtl/Utf.h"

#include <cstdlib>

namespace {

bool IsValidName(StringView name)
{
    return !name.empty() && name.find_first_of(u"=\0", 0, 2) == StringView::npos;
}

} // namespace

String GetEnvironmentVariable(StringView name)
{
    if (!IsValidName(name))
        return {};
    const char* value = std::getenv(StringToUtf8(name).c_str());
    return value ? Utf8ToString(value) : String();
}

bool SetEnvironmentVariable(StringView name, StringView value)
{
    if (!IsValidName(name) || value.find(u'\0') != StringView::npos)
        return false;
    return setenv(StringToUtf8(name).c_str(), StringToUtf8(value).c_str(), 1) == 0;
}

bool UnsetEnvironmentVariable(StringView name)
{
    if (!IsValidName(name))
        return false;
    return unsetenv(StringToUtf8(name).c_str()) == 0;
}
