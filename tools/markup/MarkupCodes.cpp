/*
 * Scans marked-up text for the two-character codes "!x". IsMarkupCodeAt decides where one starts.
 * MarkupEscapeMask and TMarkupArgumentEnds walk the text from the left and step over each code
 * whole, so a code's second character is never taken as the start of another.
 */
#include "tools/markup/MarkupCodes.h"

#include <algorithm>

bool IsMarkupCodeAt(StringView text, std::size_t index)
{
    // Guards a trailing "!", which has no code character after it.
    if (index + 1 >= text.size() || text[index] != MarkupCodeStart)
        return false;
    const WideChar code = text[index + 1];
    return (code >= 33 && code <= 126) || code == MarkupArgumentEnd;
}

std::vector<bool> MarkupEscapeMask(StringView text)
{
    std::vector<bool> mask(text.size(), false);
    for (std::size_t i = 0; i < text.size();) {
        if (!IsMarkupCodeAt(text, i)) {
            ++i;
            continue;
        }
        if (IsMarkupEscape(text[i + 1]))
            mask[i] = mask[i + 1] = true;
        // Both characters are passed: in "!!!" the first two form an escape and the third is a
        // lone "!", not a code.
        i += 2;
    }
    return mask;
}

bool IsArgumentCode(WideChar code)
{
    return code == u'C' || code == u'G' || code == u'P' || code == u'F' || code == u'L';
}

bool HasMarkup(StringView text)
{
    return text.find(MarkupCodeStart) != StringView::npos;
}

TMarkupArgumentEnds::TMarkupArgumentEnds(StringView text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == MarkupArgumentEnd)
            FPositions.push_back(i);
        else if (IsMarkupCodeAt(text, i))
            ++i; // the code's second character: the "¤" of "!¤" ends nothing
    }
}

std::size_t TMarkupArgumentEnds::From(std::size_t from) const
{
    // Positions were pushed while scanning forward, so they ascend and lower_bound applies.
    const auto found = std::lower_bound(FPositions.begin(), FPositions.end(), from);
    return found == FPositions.end() ? None : *found;
}
