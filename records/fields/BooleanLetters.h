#pragma once

#include "platform/rtl/Types.h"

// The letters by which a string field keeps a boolean: the letter text (string
// 1946) holds the letters that read as True, then those that read as False. True
// is written as its first character and False as its fifth.

// Loads the letter text and builds the set of true letters; the record-model
// unit runs it once at start-up.
void LoadBooleanLetters();
void FreeBooleanLetters();

// The letter text as loaded; empty before LoadBooleanLetters.
const String& BooleanLetterText();
// Case-sensitive; characters from 256 on are never true letters.
bool IsTrueLetter(WideChar letter);
// The one-character text written for Value; empty when the letter text is too short.
String BooleanLetterFor(bool value);
