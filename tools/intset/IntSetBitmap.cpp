/*
 * Converts a chunk bitmap to and from its 32-byte stream form, byte by byte: bit i is bit i mod 8
 * of byte i div 8.
 */
#include "tools/intset/IntSetBitmap.h"

void TByteSetBitmap::ToBytes(Byte* bytes) const
{
    for (Integer i = 0; i < ByteCount; ++i)
        bytes[i] = static_cast<Byte>(Words[static_cast<std::size_t>(i / 8)] >> (8 * (i % 8)));
}

TByteSetBitmap TByteSetBitmap::FromBytes(const Byte* bytes)
{
    TByteSetBitmap bitmap;
    for (Integer i = 0; i < ByteCount; ++i)
        bitmap.Words[static_cast<std::size_t>(i / 8)] |= UInt64 { bytes[i] } << (8 * (i % 8));
    return bitmap;
}
