#pragma once

#include "platform/rtl/Types.h"

// Markers that stand for "no value" in numeric fields and stored data.
constexpr Integer NoIntValue = static_cast<Integer>(0x80000001u);           // -2147483647
constexpr Int64 NoInt64Value = static_cast<Int64>(0x8000000000000001ull);
constexpr Double NoFloatValue = -1E17;
constexpr Word NoWordValue = 65535;
constexpr Byte NoByteValue = 255;

bool IsNoIntValue(Integer value);
// Exact comparison: only the marker itself is no value, not its neighbours.
bool IsNoFloatValue(Double value);

// The value rounded half to even; the float marker becomes the integer marker.
// Raises ERangeError when the result does not fit an Integer (NaN included).
Integer FloatValueToInt(Double value);

// Remainder of a division by 1000 with the sign of Value; the marker passes through.
Integer IntRemainder1000(Integer value);

// A 32-bit CRC read as a signed integer, bit for bit.
Integer IdFromCrc(Cardinal crc);

// Base 36 ("0"-"9", "A"-"Z") of the absolute value, left-aligned in Width blanks;
// only the first Width digits are written. Width 0 means a field of 5, trimmed
// at the end. The integer marker gives the blank field; the sign is never shown.
String IntToBase36Text(Integer value, Integer width);
// As IntToBase36Text, with the word marker 65535 giving the blank field.
String WordToBase36Text(Word value, Integer width);
