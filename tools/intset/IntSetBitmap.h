#pragma once

#include "platform/rtl/Types.h"

#include <array>

// 256 member bits of an integer set's chunk. Bit i is bit i mod 8 of byte i div 8 in
// the stream form; in memory the bits sit in four words so that whole-chunk tests and
// the set operations go a word at a time.
struct TByteSetBitmap {
    static constexpr Integer ByteCount = 32;
    static constexpr Integer BitCount = 256;

    std::array<UInt64, 4> Words {};

    bool Test(Integer index) const { return (Words[Slot(index)] >> Shift(index)) & 1u; }
    void Set(Integer index) { Words[Slot(index)] |= Bit(index); }
    void Clear(Integer index) { Words[Slot(index)] &= ~Bit(index); }
    void Reset() { Words = {}; }
    bool IsEmpty() const { return (Words[0] | Words[1] | Words[2] | Words[3]) == 0; }

    void Unite(const TByteSetBitmap& other)
    {
        for (std::size_t i = 0; i < Words.size(); ++i)
            Words[i] |= other.Words[i];
    }
    void Intersect(const TByteSetBitmap& other)
    {
        for (std::size_t i = 0; i < Words.size(); ++i)
            Words[i] &= other.Words[i];
    }

    // The 32 bytes of the stream form, written out byte by byte whatever the host's order.
    void ToBytes(Byte* bytes) const;
    static TByteSetBitmap FromBytes(const Byte* bytes);

    bool operator==(const TByteSetBitmap&) const = default;

private:
    static std::size_t Slot(Integer index) { return static_cast<std::size_t>(index) >> 6; }
    static unsigned Shift(Integer index) { return static_cast<unsigned>(index) & 63u; }
    static UInt64 Bit(Integer index) { return UInt64 { 1 } << Shift(index); }
};
