#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>

// The platform's "set of" an enumeration: a bit set indexed by the enumeration's
// values, which must lie in 0..Size-1 (another value raises std::out_of_range).
// The bits are kept as the platform keeps a set, in the smallest unsigned integer
// that holds them: a set of up to 8 values is a byte, of up to 16 a word.
template <typename E, std::size_t Size = 64>
class TSet {
    static_assert(Size >= 1 && Size <= 64, "a set holds 1 to 64 values");
    using TBits = std::conditional_t<Size <= 8, std::uint8_t,
        std::conditional_t<Size <= 16, std::uint16_t, std::conditional_t<Size <= 32, std::uint32_t, std::uint64_t>>>;
    static constexpr unsigned long long AllBits = Size == 64 ? ~0ULL : (1ULL << Size) - 1;

public:
    constexpr TSet() = default;
    TSet(std::initializer_list<E> items)
    {
        for (E item : items) Include(item);
    }

    bool Contains(E item) const { return (FBits & Bit(item)) != 0; }
    TSet& Include(E item)
    {
        FBits = static_cast<TBits>(FBits | Bit(item));
        return *this;
    }
    TSet& Exclude(E item)
    {
        FBits = static_cast<TBits>(FBits & ~Bit(item));
        return *this;
    }
    bool Empty() const { return FBits == 0; }
    unsigned long long Bits() const { return FBits; }
    // Bits beyond Size are dropped.
    static TSet FromBits(unsigned long long bits)
    {
        TSet set;
        set.FBits = static_cast<TBits>(bits & AllBits);
        return set;
    }

    friend TSet operator+(TSet a, TSet b) { return FromBits(a.FBits | b.FBits); }
    friend TSet operator*(TSet a, TSet b) { return FromBits(a.FBits & b.FBits); }
    friend TSet operator-(TSet a, TSet b) { return FromBits(a.FBits & ~static_cast<unsigned long long>(b.FBits)); }
    friend bool operator==(const TSet& a, const TSet& b) = default;

private:
    static unsigned long long Bit(E item)
    {
        const auto index = static_cast<std::size_t>(item);
        if (index >= Size) throw std::out_of_range("TSet: value outside the set's range");
        return 1ULL << index;
    }

    TBits FBits { 0 };
};
