#pragma once

#include "platform/rtl/Types.h"

#include <array>
#include <bit>
#include <cstring>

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

    // Visit(index) for every set bit, ascending or descending.
    template <typename TVisit>
    void ForEachIndex(TVisit&& visit) const
    {
        for (std::size_t slot = 0; slot < Words.size(); ++slot)
            for (UInt64 word = Words[slot]; word != 0; word &= word - 1)
                visit(static_cast<Integer>(slot * 64 + static_cast<std::size_t>(std::countr_zero(word))));
    }
    template <typename TVisit>
    void ForEachIndexDown(TVisit&& visit) const
    {
        for (std::size_t slot = Words.size(); slot-- > 0;)
            for (UInt64 word = Words[slot]; word != 0;) {
                const int top = 63 - std::countl_zero(word);
                word &= ~(UInt64 { 1 } << top);
                visit(static_cast<Integer>(slot * 64 + static_cast<std::size_t>(top)));
            }
    }

    // The lowest set bit of Word, 63 for none: defined for every word without a branch.
    static int LowestBit(UInt64 word) { return std::countr_zero(word | TopBit); }

    // The 32 bytes of the stream form. Its byte order is the words' own on a
    // little-endian host, so the words are copied whole there.
    void ToBytes(Byte* bytes) const
    {
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(bytes, Words.data(), ByteCount);
        else
            for (Integer i = 0; i < ByteCount; ++i)
                bytes[i] = static_cast<Byte>(Words[static_cast<std::size_t>(i / 8)] >> (8 * (i % 8)));
    }
    static TByteSetBitmap FromBytes(const Byte* bytes)
    {
        TByteSetBitmap bitmap;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(bitmap.Words.data(), bytes, ByteCount);
        else
            for (Integer i = 0; i < ByteCount; ++i)
                bitmap.Words[static_cast<std::size_t>(i / 8)] |= UInt64 { bytes[i] } << (8 * (i % 8));
        return bitmap;
    }

    bool operator==(const TByteSetBitmap&) const = default;

private:
    static constexpr UInt64 TopBit = UInt64 { 1 } << 63;

    static std::size_t Slot(Integer index) { return static_cast<std::size_t>(index) >> 6; }
    static unsigned Shift(Integer index) { return static_cast<unsigned>(index) & 63u; }
    static UInt64 Bit(Integer index) { return UInt64 { 1 } << Shift(index); }
};
