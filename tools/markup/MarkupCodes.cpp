#include "tools/markup/MarkupCodes.h"

#include <algorithm>

bool IsMarkupCodeAt(StringView text, std::size_t index)
{
    if (index + 1 >= text.size() || text[index] != MarkupCodeStart)
        return false;
    const WideChar code = text[index + 1];
    return code >= 33 && code <= 126;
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
    for (std::size_t i = text.find(MarkupArgumentEnd); i != StringView::npos; i = text.find(MarkupArgumentEnd, i + 1))
        FPositions.push_back(i);
}

std::size_t TMarkupArgumentEnds::From(std::size_t from) const
{
    const auto found = std::lower_bound(FPositions.begin(), FPositions.end(), from);
    return found == FPositions.end() ? None : *found;
}
