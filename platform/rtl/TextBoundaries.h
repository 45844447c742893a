#pragma once

#include "platform/rtl/Types.h"

// Whole characters of a UTF-16 text as a reader sees them: a surrogate pair,
// and a letter with its combining marks, make one character, so a caret never
// stands inside one and no edit keeps half of one. Positions are code units,
// 0..length; one out of range is brought into the text first.

// The start of the character before Position; 0 at the start.
Integer CharacterStartBefore(StringView text, Integer position);
// The end of the character that starts at or holds Position; the length at the end.
Integer CharacterEndAfter(StringView text, Integer position);
// Position when it lies between two characters, else the start of the character it lies in.
Integer CharacterBoundaryAtOrBefore(StringView text, Integer position);

// Position moved out of the character it lies in to whichever end XOf (a
// position's X) puts nearer X; of two equally near ends the start.
template <class TXOf>
Integer NearestCharacterBoundary(StringView text, Integer position, Integer x, TXOf xOf)
{
    const Integer start = CharacterBoundaryAtOrBefore(text, position);
    if (start == position) return position;
    const Integer end = CharacterEndAfter(text, start);
    return x - xOf(start) <= xOf(end) - x ? start : end;
}
