#include "tools/text/Templates.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/StrUtils.h"

namespace {

constexpr StringView LineBreakPlaceholder = u"{ENTER}";
constexpr StringView LineBreak = u"\r\n";
constexpr Integer StringIdMask = 0xFFFF;

String ReplaceEveryIgnoringCase(StringView text, StringView key, StringView value)
{
    return StringReplace(text, key, value, rfReplaceAll | rfIgnoreCase);
}

String WithLineBreaks(StringView text) { return ReplaceEveryIgnoringCase(text, LineBreakPlaceholder, LineBreak); }

} // namespace

String FillTemplate(StringView templ, const std::vector<String>& pairs)
{
    String text(templ);
    for (std::size_t key = 0; key + 1 < pairs.size(); key += 2) {
        if (!pairs[key].empty())
            text = ReplaceEveryIgnoringCase(text, pairs[key], pairs[key + 1]);
    }
    return WithLineBreaks(text);
}

String FillTemplateId(Integer id, const std::vector<String>& pairs)
{
    return FillTemplate(LoadStr(id & StringIdMask), pairs);
}

String LoadTemplate(Integer id) { return WithLineBreaks(LoadStr(id & StringIdMask)); }
