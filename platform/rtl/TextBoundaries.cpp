#include "platform/rtl/TextBoundaries.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <memory>

namespace {

struct TBreakIteratorClose {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// A character break iterator over Text; nullptr when the library has none to give.
std::unique_ptr<UBreakIterator, TBreakIteratorClose> CharacterBreaks(StringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* iterator = ubrk_open(UBRK_CHARACTER, "", reinterpret_cast<const UChar*>(text.data()),
        static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        if (iterator) ubrk_close(iterator);
        return nullptr;
    }
    return std::unique_ptr<UBreakIterator, TBreakIteratorClose>(iterator);
}

Integer Clamped(StringView text, Integer position)
{
    return std::clamp<Integer>(position, 0, static_cast<Integer>(text.size()));
}

bool IsLowSurrogate(WideChar c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Without a break iterator, at least a surrogate pair stays whole.
bool SplitsPair(StringView text, Integer position)
{
    return position > 0 && position < static_cast<Integer>(text.size())
        && IsLowSurrogate(text[static_cast<std::size_t>(position)]);
}

} // namespace

Integer CharacterStartBefore(StringView text, Integer position)
{
    const Integer at = Clamped(text, position);
    const Integer start = CharacterBoundaryAtOrBefore(text, at);
    if (start < at || at == 0) return start;
    if (const auto breaks = CharacterBreaks(text)) return std::max(0, ubrk_preceding(breaks.get(), at));
    return SplitsPair(text, at - 1) ? at - 2 : at - 1;
}

Integer CharacterEndAfter(StringView text, Integer position)
{
    const auto length = static_cast<Integer>(text.size());
    const Integer at = Clamped(text, position);
    if (at == length) return length;
    if (const auto breaks = CharacterBreaks(text)) {
        const int32_t end = ubrk_following(breaks.get(), at);
        return end == UBRK_DONE ? length : end;
    }
    return SplitsPair(text, at + 1) ? at + 2 : at + 1;
}

Integer CharacterBoundaryAtOrBefore(StringView text, Integer position)
{
    const Integer at = Clamped(text, position);
    if (at == 0 || at == static_cast<Integer>(text.size())) return at;
    if (const auto breaks = CharacterBreaks(text)) {
        // Off a boundary the iterator stands on the next one; the one before is the start.
        if (ubrk_isBoundary(breaks.get(), at)) return at;
        return std::max(0, ubrk_previous(breaks.get()));
    }
    return SplitsPair(text, at) ? at - 1 : at;
}
