#pragma once

#include "objects/LiveGuard.h"
#include "platform/rtl/Types.h"
#include "tools/intset/IntSetBitmap.h"
#include "tools/intset/IntSetChunk.h"
#include "tools/numbers/NoValues.h"

#include <array>
#include <bit>
#include <limits>
#include <memory>
#include <vector>

class TStream;

// A set of 32-bit integers made for small non-negative members: 0..255 sit in a bitmap
// of the set itself, the no-value marker in a flag, every other value in a 256-value
// chunk of a sorted chunk collection that is created on demand. The chunk of base 1
// (256..511) counts as reached once a value has been put into it, which decides
// whether emptying it frees it.
class TIntSet {
public:
    TIntSet() = default;
    // Members 0..255 are those of InitialBitmap.
    explicit TIntSet(const TByteSetBitmap& initialBitmap) : FBitmap(initialBitmap) {}
    ~TIntSet();
    TIntSet(const TIntSet&) = delete;
    TIntSet& operator=(const TIntSet&) = delete;

    // Empty: no flag, no chunk collection, no bits.
    void Clear();

    bool Contains(Integer value) const
    {
        if (static_cast<Cardinal>(value) < 256)
            return FBitmap.Test(value);
        bool member = false;
        if (FChunks && FChunks->TestDense(value, member))
            return member;
        return ContainsOther(value);
    }
    void Include(Integer value);
    // A chunk emptied by Exclude stays, except the one of base 1 (256..511) when
    // it is reached directly; with it the emptied collection goes too.
    void Exclude(Integer value);

    // Dest becomes an independent copy: cleared, or created when there is none.
    void CopyTo(TIntSet& dest) const;
    void CopyTo(std::unique_ptr<TIntSet>& dest) const;

    // Every member of Other added (the union).
    void IncludeSet(const TIntSet& other);
    // Only the members that Other holds too are kept (the intersection); chunks
    // left empty are freed.
    void IntersectSet(const TIntSet& other);

    // A range that holds every member other than the no-value marker; it may be
    // wider than the members need.
    Integer LowBound() const;
    Integer HighBound() const;

    // Visit(value) for every member other than the no-value marker, ascending: the values
    // from LowBound to HighBound that Contains, found chunk by chunk at the cost of the
    // members rather than of the range. Visit may change the set or free it: each value
    // is visited once and only while it is a member, a value it includes may be missed,
    // and the walk ends at once when the set is freed.
    template <typename TVisit>
    void ForEach(TVisit&& visit) const;

    bool GetHasNoValue() const { return FHasNoValue; }
    const TByteSetBitmap& GetBitmap() const { return FBitmap; }
    // The chunks, or nullptr while there is no collection.
    const TByteSetsCollection* GetChunks() const { return FChunks.get(); }

    // The data of the binary property (the bytes after its Int32 size; the size is
    // the stream's length): the short form while there are no chunks and no
    // marker, else the long form. ReadData replaces the members with the stored ones;
    // damaged data raises EReadError and leaves the set as it was.
    void ReadData(TStream& data);
    void WriteData(TStream& data) const;
    // The whole binary value in a form stream: the value type byte 10, the Int32 size
    // and the data, including the older form whose size is minus the chunk count.
    void ReadBinaryValue(TStream& form);
    void WriteBinaryValue(TStream& form) const;

private:
    bool ContainsOther(Integer value) const;
    TByteSetsCollection& EnsureChunks();
    // Base1Reached := whether there is a chunk of base 1.
    void ReachBase1Chunk();
    // The members become Other's; Other is left empty.
    void TakeContentsOf(TIntSet& other);
    // Frees the chunk collection and forgets the chunk of base 1.
    void FreeChunks();

    // The walk of ForEach once Visit changed the set: the members above Last as they
    // are now, each visited while it is still a member.
    template <typename TVisit>
    void VisitMembersAbove(Integer last, TVisit& visit, const TLiveGuard& live) const;
    // The members above Last other than the no-value marker, ascending.
    std::vector<Integer> MembersAbove(Integer last) const;
    // Counts every change of the members, so that a walk sees that its visitor made one.
    void Changed() { ++FVersion; }

    // The values of a chunk of base 0 or below that Contains finds there, ascending.
    template <typename TVisit>
    static void VisitChunk(Integer base, const TByteSetBitmap& bitmap, TVisit& visit);

    // The stored layouts after the Int32 size, read into this empty set; answers the
    // number of bytes read.
    Int64 LoadStored(TStream& stream, Integer size);
    // Count stored chunks, whose bytes the stream holds; a base that is there already
    // gets its bits added.
    void LoadStoredChunks(TStream& stream, Int64 count);

    bool FHasNoValue { false };
    TByteSetBitmap FBitmap;
    bool FBase1Reached { false }; // the own chunk of base 1 is reached: emptying it frees it
    std::unique_ptr<TByteSetsCollection> FChunks;
    UInt64 FVersion { 0 };
    TLiveAnchor FAnchor;
};

template <typename TVisit>
void TIntSet::VisitChunk(Integer base, const TByteSetBitmap& bitmap, TVisit& visit)
{
    // A chunk of base 0 or below counts down from base * 256; stored positive bases
    // beyond the integers hold nothing that Contains finds.
    constexpr Integer MinWholeBase = 1 - std::numeric_limits<Integer>::max() / 256; // holds the marker at 255
    if (base > 0)
        return;
    if (base >= MinWholeBase) {
        TByteSetBitmap below = bitmap;
        if (base == 0)
            below.Clear(0); // 0 lives in the inline bitmap
        const Integer first = base * 256;
        below.ForEachIndexDown([&](Integer index) { visit(first - index); });
    } else {
        bitmap.ForEachIndexDown([&](Integer index) {
            const Int64 value = Int64 { base } * 256 - index;
            if (value >= std::numeric_limits<Integer>::min() && value != NoIntValue)
                visit(static_cast<Integer>(value));
        });
    }
}

template <typename TVisit>
void TIntSet::ForEach(TVisit&& visit) const
{
    // The inline bitmap's 0..255 lie between the chunks of base 0 and base 1. In chunks of
    // positive bases, the common ones, a chunk or word of one value or none, as in a sparse
    // set, is stored into a block without a branch on its bits, and Visit runs over the
    // block in a loop of its own; a word of more values is visited at once, after what the
    // block holds.
    //
    // Every bitmap is read into a copy before its values are visited, and once Visit
    // changed or freed the set nothing of its storage is read again: the walk goes on
    // with VisitMembersAbove, or ends when the set is gone.
    constexpr Integer BlockLength = 1024;
    constexpr Integer MaxWholeBase = std::numeric_limits<Integer>::max() / 256;
    const TLiveGuard live(FAnchor);
    const UInt64 version = FVersion;
    bool changed = false;
    Integer last = 0;
    const auto visitMember = [&](Integer value) {
        if (changed)
            return;
        visit(value);
        if (live.Gone() || FVersion != version) {
            changed = true;
            last = value;
        }
    };
    bool inlineVisited = false;
    const auto visitInline = [&] {
        const TByteSetBitmap inlineBits = FBitmap;
        inlineBits.ForEachIndex(visitMember);
        inlineVisited = true;
    };
    Integer block[BlockLength + 4];
    Integer filled = 0;
    const auto flush = [&] {
        for (Integer i = 0; i < filled; ++i)
            visitMember(block[i]);
        filled = 0;
    };
    const auto visitPositive = [&](Cardinal first, const TByteSetBitmap& bitmap) {
        const std::array<UInt64, 4> words = bitmap.Words;
        const UInt64 any = words[0] | words[1] | words[2] | words[3];
        const unsigned used = unsigned { words[0] != 0 } + (words[1] != 0) + (words[2] != 0) + (words[3] != 0);
        if ((any & (any - 1)) == 0 && used <= 1) {
            // One value or none, as most chunks of a sparse set: its word and bit come
            // from all four words at once.
            const Cardinal slot = Cardinal { words[1] != 0 } + 2u * (words[2] != 0) + 3u * (words[3] != 0);
            block[filled] = static_cast<Integer>(first + slot * 64 + static_cast<Cardinal>(TByteSetBitmap::LowestBit(any)));
            filled += any != 0;
        } else {
            for (std::size_t slot = 0; slot < words.size(); ++slot) {
                const UInt64 word = words[slot];
                const Cardinal at = first + static_cast<Cardinal>(slot * 64);
                if (word & (word - 1)) {
                    flush();
                    for (UInt64 rest = word; rest != 0; rest &= rest - 1)
                        visitMember(static_cast<Integer>(at + static_cast<Cardinal>(std::countr_zero(rest))));
                    continue;
                }
                block[filled] = static_cast<Integer>(at + static_cast<Cardinal>(TByteSetBitmap::LowestBit(word)));
                filled += word != 0;
            }
        }
        if (filled >= BlockLength)
            flush();
    };
    if (FChunks)
        FChunks->ForEachChunk([&](Integer base, const TByteSetBitmap& bitmap) {
            if (base <= 0 || base > MaxWholeBase) {
                VisitChunk(base, TByteSetBitmap(bitmap), visitMember);
                return !changed;
            }
            if (!inlineVisited)
                visitInline();
            if (!changed)
                visitPositive(static_cast<Cardinal>(base) * 256u, bitmap);
            return !changed;
        });
    flush();
    if (!inlineVisited && !changed)
        visitInline();
    if (changed && !live.Gone())
        VisitMembersAbove(last, visit, live);
}

template <typename TVisit>
void TIntSet::VisitMembersAbove(Integer last, TVisit& visit, const TLiveGuard& live) const
{
    for (Integer value : MembersAbove(last)) {
        if (live.Gone())
            return;
        if (Contains(value))
            visit(value);
    }
}
