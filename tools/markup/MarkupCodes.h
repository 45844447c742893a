#pragma once

#include "platform/rtl/Types.h"

#include <cstddef>
#include <vector>

// The pieces of the mark-up that both the drawing engine and the plain-text
// converter recognise.
constexpr WideChar MarkupCodeStart = u'!';
// Ends the argument of "!C", "!G", "!P", "!F" and "!L".
constexpr WideChar MarkupArgumentEnd = 0x00A4;

// True when Text[Index] is "!" and a character from 33 to 126, or "¤", follows it.
bool IsMarkupCodeAt(StringView text, std::size_t index);
// "!!" and "!¤" stand for the plain "!" and "¤".
constexpr bool IsMarkupEscape(WideChar code) { return code == MarkupCodeStart || code == MarkupArgumentEnd; }
// Per character of a marked-up text: True for both characters of each "!!" and "!¤",
// read from the left as the engine reads codes.
std::vector<bool> MarkupEscapeMask(StringView text);
// The codes that are followed by an argument ending in "¤".
bool IsArgumentCode(WideChar code);
// A text with "!" in it goes through the mark-up engine, any other through the plain calls.
bool HasMarkup(StringView text);

// The positions of every "¤" of a text that ends an argument (not the "¤" of "!¤"), so that finding the end of an argument
// costs a binary search instead of a scan to the end of the text.
class TMarkupArgumentEnds {
public:
    explicit TMarkupArgumentEnds(StringView text);

    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    // Index of the first "¤" at or after From; None when there is none.
    std::size_t From(std::size_t from) const;

private:
    std::vector<std::size_t> FPositions;
};
