#include "tools/text/Templates.h"

#include "platform/os/StringTable.h"
#include "platform/rtl/CaseMapping.h"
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

bool KeyStartsAt(StringView text, std::size_t index, StringView key)
{
    return !key.empty() && text.substr(index, key.size()) == key;
}

} // namespace

// One pass over the template: at each place the first pair whose key starts there
// puts its value in, and the walk goes on after the key, so no value is searched again.
String FillTemplate(StringView templ, const std::vector<String>& pairs)
{
    // Upper-casing keeps every code unit in place, so folded positions are positions in Templ.
    const String foldedText = AnsiUpperCase(templ);
    std::vector<String> foldedKeys;
    for (std::size_t key = 0; key + 1 < pairs.size(); key += 2)
        foldedKeys.push_back(AnsiUpperCase(pairs[key]));

    auto keyAt = [&](std::size_t i) {
        std::size_t match = 0;
        while (match < foldedKeys.size() && !KeyStartsAt(foldedText, i, foldedKeys[match])) ++match;
        return match;
    };
    String text;
    std::size_t i = 0;
    while (i < templ.size()) {
        const std::size_t match = keyAt(i);
        if (match == foldedKeys.size()) {
            text += templ[i++];
            continue;
        }
        text += pairs[2 * match + 1];
        i += foldedKeys[match].size();
    }
    return WithLineBreaks(text);
}

String FillTemplateId(Integer id, const std::vector<String>& pairs)
{
    return FillTemplate(LoadStr(id & StringIdMask), pairs);
}

String LoadTemplate(Integer id) { return WithLineBreaks(LoadStr(id & StringIdMask)); }
