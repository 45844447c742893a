#include "tools/text/TextUtils.h"

#include "platform/rtl/StrUtils.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr WideChar BarSeparator = u'|';

Integer LengthOf(StringView text) { return static_cast<Integer>(text.size()); }

// The text padded with blanks to N characters, or cut to its first N when Cut is
// set and it is not shorter than N.
enum class TPadSide { Left, Right };

// Blanks that bring Length up to N, counted in 64 bits: N may be the no-value
// -2147483647, and a negative surplus adds nothing.
String Surplus(Int64 n, Int64 length) { return n > length ? BlankText(static_cast<Integer>(n - length)) : String(); }

String PadOrCut(StringView text, Integer n, bool cut, TPadSide blanksGo)
{
    const Integer length = LengthOf(text);
    if (cut && n >= 1 && length >= n)
        return String(text.substr(0, static_cast<std::size_t>(n)));
    const String blanks = Surplus(n, length);
    return blanksGo == TPadSide::Right ? String(text) + blanks : blanks + String(text);
}

} // namespace

String GetShortText(StringView text)
{
    return String(text.substr(0, text.find(BarSeparator)));
}

String GetLongText(StringView text)
{
    const std::size_t bar = text.find(BarSeparator);
    return Trim(bar == StringView::npos ? text : text.substr(bar + 1));
}

String GetBarSeparatedItem(StringView text, Integer index)
{
    std::size_t start = 0;
    for (Integer item = 0; item < index; ++item) {
        const std::size_t bar = text.find(BarSeparator, start);
        if (bar == StringView::npos)
            return {};
        start = bar + 1;
    }
    const std::size_t end = text.find(BarSeparator, start);
    return String(text.substr(start, end == StringView::npos ? StringView::npos : end - start));
}

bool IsBlank(StringView text)
{
    return std::all_of(text.begin(), text.end(), [](WideChar c) { return c <= u' '; });
}

void TrimInPlace(String& text) { text = Trim(text); }

String TrimRightBlanks(StringView text)
{
    const std::size_t last = text.find_last_not_of(u' ');
    return String(text.substr(0, last == StringView::npos ? 0 : last + 1));
}

String BlankText(Integer n) { return StringOfChar(u' ', n); }

String AlignTextLeft(StringView text, Integer n, bool cut)
{
    if (n > 0 && IsBlank(text))
        return BlankText(n);
    return PadOrCut(Trim(text), n, cut, TPadSide::Right);
}

String AlignTextRight(StringView text, Integer n, bool cut)
{
    if (n > 0 && IsBlank(text))
        return BlankText(n);
    return PadOrCut(Trim(text), n, cut, TPadSide::Left);
}

String AlignTextCenter(StringView text, Integer n)
{
    if (n > 0 && IsBlank(text))
        return BlankText(n);
    const String trimmed = Trim(text);
    const Integer length = LengthOf(trimmed);
    if (n >= 1 && length >= n)
        return trimmed.substr(0, static_cast<std::size_t>(n));
    // The extra blank of an odd surplus goes after the text.
    const Int64 before = n > length ? (Int64(n) - length) / 2 : 0;
    return Surplus(before, 0) + trimmed + Surplus(Int64(n) - before, length);
}

String FitTextToWidth(StringView text, Integer n)
{
    if (n > 0 && IsBlank(text))
        return BlankText(n);
    return PadOrCut(text, n, true, TPadSide::Right);
}

// Kept characters move down over the removed marks in one pass; erasing each
// mark in place would move the rest of the text once a mark.
void StripHotkeyMarks(String& text)
{
    std::size_t kept = 0;
    for (std::size_t read = 0; read < text.size(); ++read) {
        // The character after an "&" is kept whatever it is, so "&&" leaves one.
        if (text[read] == u'&' && ++read == text.size())
            break;
        text[kept++] = text[read];
    }
    text.resize(kept);
}

String RemoveAmpersands(StringView text)
{
    String result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [](WideChar c) { return c != u'&'; });
    return result;
}

Integer CountOccurrences(StringView subText, StringView text)
{
    if (subText.empty())
        return 0;
    Integer count = 0;
    for (std::size_t found = text.find(subText); found != StringView::npos;
         found = text.find(subText, found + subText.size()))
        ++count;
    return count;
}

String IfThenText(bool condition, StringView trueText, StringView falseText)
{
    return String(condition ? trueText : falseText);
}

String StripCaretPrefix(StringView text)
{
    if (!text.empty() && text.front() == u'^')
        text.remove_prefix(1);
    return String(text);
}
