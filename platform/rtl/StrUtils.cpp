#include "platform/rtl/StrUtils.h"

#include "platform/rtl/CaseMapping.h"

#include <algorithm>

namespace {

bool IsTrimmed(WideChar c) { return c <= u' '; }

Integer ToPosition(std::size_t index) { return index == StringView::npos ? 0 : static_cast<Integer>(index) + 1; }

} // namespace

Integer Pos(StringView sub, StringView s) { return PosEx(sub, s, 1); }

Integer PosEx(StringView sub, StringView s, Integer offset)
{
    if (sub.empty() || offset < 1 || static_cast<std::size_t>(offset) > s.size()) return 0;
    return ToPosition(s.find(sub, static_cast<std::size_t>(offset) - 1));
}

String Copy(StringView s, Integer index, Integer count)
{
    const Int64 start = std::max<Int64>(index, 1) - 1;
    const auto length = static_cast<Int64>(s.size());
    if (count <= 0 || start >= length) return {};
    const Int64 taken = std::min<Int64>(count, length - start);
    return String(s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(taken)));
}

void Delete(String& s, Integer index, Integer count)
{
    const auto length = static_cast<Int64>(s.size());
    if (index < 1 || index > length || count <= 0) return;
    const Int64 start = index - 1;
    const Int64 removed = std::min<Int64>(count, length - start);
    s.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(removed));
}

void Insert(StringView source, String& s, Integer index)
{
    const Int64 start = std::clamp<Int64>(Int64(index) - 1, 0, static_cast<Int64>(s.size()));
    s.insert(static_cast<std::size_t>(start), source);
}

Integer Length(StringView s) { return static_cast<Integer>(s.size()); }

String TrimLeft(StringView s)
{
    const auto first = std::find_if_not(s.begin(), s.end(), IsTrimmed);
    return String(first, s.end());
}

String TrimRight(StringView s)
{
    const auto last = std::find_if_not(s.rbegin(), s.rend(), IsTrimmed).base();
    return String(s.begin(), last);
}

String Trim(StringView s) { return TrimRight(TrimLeft(s)); }

String StringOfChar(WideChar c, Integer count) { return count <= 0 ? String() : String(static_cast<std::size_t>(count), c); }

String StringReplace(StringView s, StringView oldPattern, StringView newPattern, TReplaceFlags flags)
{
    if (oldPattern.empty()) return String(s);
    // Locale upper-casing keeps every code unit in place, so positions found in the
    // folded copies are positions in the originals.
    const bool ignoreCase = (flags & rfIgnoreCase) != 0;
    const String foldedText = ignoreCase ? AnsiUpperCase(s) : String();
    const String foldedPattern = ignoreCase ? AnsiUpperCase(oldPattern) : String();
    const StringView searchText = ignoreCase ? StringView(foldedText) : s;
    const StringView searchPattern = ignoreCase ? StringView(foldedPattern) : oldPattern;

    String result;
    std::size_t done = 0;
    for (std::size_t found = searchText.find(searchPattern); found != StringView::npos;
         found = searchText.find(searchPattern, done)) {
        result.append(s.substr(done, found - done));
        result.append(newPattern);
        done = found + oldPattern.size();
        if ((flags & rfReplaceAll) == 0) break;
    }
    result.append(s.substr(done));
    return result;
}

bool StartsText(StringView subText, StringView text)
{
    return subText.size() <= text.size() && SameText(subText, text.substr(0, subText.size()));
}

bool EndsText(StringView subText, StringView text)
{
    return subText.size() <= text.size() && SameText(subText, text.substr(text.size() - subText.size()));
}
