#include "tools/intset/IntSetBits.h"

namespace {

// Shifting by 64 or more is undefined, so such bits get the empty mask.
UInt64 BitMask64(Byte bit) { return bit < 64 ? UInt64 { 1 } << bit : 0; }

} // namespace

Integer CompareInt(Integer a, Integer b)
{
    if (a < b)
        return -1;
    return a > b ? 1 : 0;
}

bool IsBitSet64(Byte bit, UInt64 mask) { return (mask & BitMask64(bit)) != 0; }

void SetBit64(UInt64& mask, Byte bit) { mask |= BitMask64(bit); }

void ClearBit64(UInt64& mask, Byte bit) { mask &= ~BitMask64(bit); }

void SetWordFlags(Word& flags, Word mask, bool value)
{
    flags = static_cast<Word>(value ? flags | mask : flags & ~mask);
}

void SetFlags(LongWord& flags, LongWord mask, bool value) { flags = value ? flags | mask : flags & ~mask; }
