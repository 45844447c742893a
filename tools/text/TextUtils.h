#pragma once

#include "platform/rtl/Types.h"

// Stateless text helpers. "|" packs a short and a long text (caption and hint) into
// one string. "Blank" means the character #32; trimming strips every code up to #32.

// "|" texts.
String GetShortText(StringView text);                      // before the first "|", untrimmed
String GetLongText(StringView text);                       // after the first "|", trimmed
String GetBarSeparatedItem(StringView text, Integer index); // 0-based; negative gives item 0

// Blanks, trimming and alignment (N is a character count).
bool IsBlank(StringView text);
void TrimInPlace(String& text);
String TrimRightBlanks(StringView text);
String BlankText(Integer n);
String AlignTextLeft(StringView text, Integer n, bool cut);
String AlignTextRight(StringView text, Integer n, bool cut);
String AlignTextCenter(StringView text, Integer n);
// As AlignTextLeft with Cut, but the text is not trimmed first.
String FitTextToWidth(StringView text, Integer n);

// Marks and small text operations.
// Each "&" goes and the character after it stays as it is, so "&&" becomes "&".
void StripHotkeyMarks(String& text);
String RemoveAmpersands(StringView text);
// Non-overlapping occurrences counted from the left; 0 for an empty SubText.
Integer CountOccurrences(StringView subText, StringView text);
String IfThenText(bool condition, StringView trueText, StringView falseText);
// Stored captions may start with one "^" that is not shown.
String StripCaretPrefix(StringView text);
