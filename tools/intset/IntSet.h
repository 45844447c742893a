#pragma once

#include "platform/rtl/Types.h"
#include "tools/intset/IntSetBitmap.h"
#include "tools/intset/IntSetChunk.h"
#include "tools/numbers/NoValues.h"

#include <memory>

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
    // wider than the members need, so callers test each value with Contains.
    Integer LowBound() const;
    Integer HighBound() const;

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

    // The stored layouts after the Int32 size, read into this empty set; answers the
    // number of bytes read.
    Int64 LoadStored(TStream& stream, Integer size);
    // A stored chunk; a base that is there already gets its bits added.
    void AddStoredChunk(Integer base, const TByteSetBitmap& bitmap);

    bool FHasNoValue { false };
    TByteSetBitmap FBitmap;
    bool FBase1Reached { false }; // the own chunk of base 1 is reached: emptying it frees it
    std::unique_ptr<TByteSetsCollection> FChunks;
};
