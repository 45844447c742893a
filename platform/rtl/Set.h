#pragma once

#include <bitset>
#include <initializer_list>

// The platform's "set of" an enumeration: a bit set indexed by the enumeration's
// values, which must lie in 0..Size-1.
template <typename E, std::size_t Size = 64>
class TSet {
public:
    constexpr TSet() = default;
    TSet(std::initializer_list<E> items)
    {
        for (E item : items) Include(item);
    }

    bool Contains(E item) const { return FBits.test(Index(item)); }
    TSet& Include(E item)
    {
        FBits.set(Index(item));
        return *this;
    }
    TSet& Exclude(E item)
    {
        FBits.reset(Index(item));
        return *this;
    }
    bool Empty() const { return FBits.none(); }
    unsigned long long Bits() const { return FBits.to_ullong(); }
    static TSet FromBits(unsigned long long bits)
    {
        TSet set;
        set.FBits = std::bitset<Size>(bits);
        return set;
    }

    friend TSet operator+(TSet a, TSet b) { return FromRaw(a.FBits | b.FBits); }
    friend TSet operator*(TSet a, TSet b) { return FromRaw(a.FBits & b.FBits); }
    friend TSet operator-(TSet a, TSet b) { return FromRaw(a.FBits & ~b.FBits); }
    friend bool operator==(const TSet& a, const TSet& b) = default;

private:
    static std::size_t Index(E item) { return static_cast<std::size_t>(item); }
    static TSet FromRaw(std::bitset<Size> bits)
    {
        TSet set;
        set.FBits = bits;
        return set;
    }

    std::bitset<Size> FBits;
};
