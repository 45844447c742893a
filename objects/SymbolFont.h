#pragma once

#include "platform/rtl/Types.h"

// The character that a code written in the Symbol font shows, as Unicode, with
// the replacements for characters that ordinary fonts lack. Codes below 32 and
// codes above 255 come back unchanged; codes the encoding leaves undefined give U+00BF.
// This one-argument form is the one the canvas takes as its symbol map.
WideChar SymbolFontChar(WideChar code);
// As above; without ApplyOverrides the bare encoding table answers.
WideChar SymbolFontChar(WideChar code, bool applyOverrides);

// The replacement list alone: Ch (the bare table's answer for Code) or its override.
WideChar ApplySymbolOverrides(WideChar code, WideChar ch);

// "0".."9" as superscript digits for Direction > 0, as subscript digits for
// Direction < 0; every other character, and any character with Direction 0, unchanged.
WideChar ShiftDigit(WideChar ch, Integer direction);

// Unit initialisation: text in the "Symbol" font is drawn and measured through
// SymbolFontChar from here on; finalisation gives the canvas its identity map back.
void InitializeSymbolFontUnit();
void FinalizeSymbolFontUnit();
