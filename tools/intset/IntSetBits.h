#pragma once

#include "platform/rtl/Types.h"

// Bit and flag helpers for 64-bit masks and 16- and 32-bit flag words.

// -1 when A < B, 1 when A > B, else 0.
Integer CompareInt(Integer a, Integer b);

// Bit 0..63 of Mask; a bit of 64 or more is never set.
bool IsBitSet64(Byte bit, UInt64 mask);
// A bit of 64 or more leaves Mask as it is.
void SetBit64(UInt64& mask, Byte bit);
void ClearBit64(UInt64& mask, Byte bit);

// Value sets the Mask bits in Flags, otherwise clears them.
void SetWordFlags(Word& flags, Word mask, bool value);
void SetFlags(LongWord& flags, LongWord mask, bool value);
