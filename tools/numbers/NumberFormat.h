#pragma once

#include "platform/rtl/Types.h"

// Number texts for edits, fields and tabular output. The no-value markers are
// shown as blanks (Width of them) or, in the short form, as an empty text. The
// decimal point comes out as LocaleDecimalSeparator.

// Decimals >= 0: fixed form padded on the left to Width; when too long, fewer
// decimals are tried once, and the text is never cut. Magnitudes of 1E36 and
// above come out in exponent form.
// Decimals < 0: the short form, or, when that is wider than Width, the shortest
// exponent form that fits, right-aligned; when none fits, the shortest is shown
// whole, wider than Width, since a cut one would read as another number.
// Every Width below 1 means no field.
String FloatToNumText(Integer width, Integer decimals, Double value);
// An integer laid out as FloatToNumText lays out a number; the integer marker
// 0x80000001 gives Width blanks, as every no-value marker does.
String IntToFloatNumText(Integer width, Integer decimals, Integer value);
// The fixed form with Decimals decimals without blanks and without trailing
// zeros after the decimal separator (nor the separator itself when nothing
// follows it); empty for the no-value marker.
String FloatToShortNumText(Byte decimals, Double value);

// Decimal digits with "-" for negatives, padded on the left to at least Width;
// the type's marker (0x80000001, 65535, 255) gives Width blanks.
String IntToNumText(Integer value, Integer width);
String WordToNumText(Word value, Integer width);
String ByteToNumText(Byte value, Integer width);

// A text that is "-0" once trimmed gets a blank for its "-"; its length stays.
void FixMinusZero(String& text);
// A + B when neither is blank and A occurs in B; B otherwise.
String PrefixIfContained(StringView a, StringView b);
