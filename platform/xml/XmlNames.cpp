#include "platform/xml/XmlNames.h"

namespace {

bool IsNameStart(WideChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u':' || c > 0x7F;
}

bool IsNameChar(WideChar c)
{
    return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

} // namespace

bool IsValidXmlName(StringView name)
{
    if (name.empty() || !IsNameStart(name.front())) return false;
    for (WideChar c : name.substr(1))
        if (!IsNameChar(c)) return false;
    return true;
}
