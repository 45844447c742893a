/*
 * Implements the changes, copies, set operations and bounds of TIntSet. Each value goes to one of
 * three stores: 0..255 to the inline bitmap, the no-value marker to a flag, and any other value to
 * bit IndexOf of the chunk BaseOf in a chunk collection created on first need. For example, 300
 * lands in base 1 at index 44, and -5 in base 0 at index 5. Every call that actually alters the
 * members bumps the version through Changed, so that a running ForEach notices. FBase1Reached
 * records whether the chunk of base 1 exists, and so whether Exclude may free it once it is empty.
 */
#include "tools/intset/IntSet.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr Integer Base1 = 1;

bool IsInlineValue(Integer value) { return value >= 0 && value <= 255; }

// The extremes of a wide chunk base lie outside the integers: the bounds stop there.
Integer ClampToInteger(Int64 value)
{
    // Chunk bases near the ends of the integers give bounds past the Integer range; these are cut
    // to the type's limits.
    return static_cast<Integer>(std::clamp<Int64>(value, std::numeric_limits<Integer>::min(),
        std::numeric_limits<Integer>::max()));
}

} // namespace

TIntSet::~TIntSet() { Clear(); }

void TIntSet::Clear()
{
    // Counts as a change even when the set was already empty.
    Changed();
    FHasNoValue = false;
    FreeChunks();
    FBitmap.Reset();
}

void TIntSet::FreeChunks()
{
    FBase1Reached = false;
    FChunks.reset();
}

bool TIntSet::ContainsOther(Integer value) const
{
    if (value == NoIntValue)
        return FHasNoValue;
    // LookUp rather than FindBitmap, so repeated reads pay off the folding of pending chunks.
    const TByteSetBitmap* bits = FChunks ? FChunks->LookUp(TIntSetByteSubSet::BaseOf(value)) : nullptr;
    return bits && bits->Test(TIntSetByteSubSet::IndexOf(value));
}

TByteSetsCollection& TIntSet::EnsureChunks()
{
    if (!FChunks)
        FChunks = std::make_unique<TByteSetsCollection>();
    return *FChunks;
}

void TIntSet::ReachBase1Chunk() { FBase1Reached = FChunks && FChunks->FindBitmap(Base1); }

void TIntSet::Include(Integer value)
{
    // The marker test must come before BaseOf, or the marker would be stored as an ordinary chunk
    // member.
    if (IsInlineValue(value)) {
        if (!FBitmap.Test(value))
            Changed();
        FBitmap.Set(value);
        return;
    }
    if (value == NoIntValue) {
        FHasNoValue = true;
        return;
    }
    const Integer base = TIntSetByteSubSet::BaseOf(value);
    const Integer index = TIntSetByteSubSet::IndexOf(value);
    TByteSetsCollection& chunks = EnsureChunks();
    if (TByteSetBitmap* bits = chunks.FindBitmap(base)) {
        if (bits->Test(index))
            return;
        Changed();
        bits->Set(index);
    } else {
        Changed();
        TByteSetBitmap fresh;
        fresh.Set(index);
        chunks.Add(base, fresh);
    }
    if (base == Base1)
        FBase1Reached = true;
}

void TIntSet::Exclude(Integer value)
{
    if (IsInlineValue(value)) {
        if (FBitmap.Test(value))
            Changed();
        FBitmap.Clear(value);
        return;
    }
    if (value == NoIntValue) {
        FHasNoValue = false;
        return;
    }
    const Integer base = TIntSetByteSubSet::BaseOf(value);
    const Integer index = TIntSetByteSubSet::IndexOf(value);
    TByteSetBitmap* bits = FChunks ? FChunks->FindBitmap(base) : nullptr;
    // A non-member changes nothing, not even an empty chunk of base 1.
    if (!bits || !bits->Test(index))
        return;
    Changed();
    bits->Clear(index);
    // Only a reached base-1 chunk is freed; every other emptied chunk stays in the collection.
    if (!FBase1Reached || base != Base1 || !bits->IsEmpty())
        return;
    FChunks->Remove(base);
    FBase1Reached = false;
    if (FChunks->GetCount() == 0)
        FChunks.reset();
}

void TIntSet::CopyTo(TIntSet& dest) const
{
    // Without this guard the source would be cleared before it was read.
    if (&dest == this)
        return;
    dest.Clear();
    dest.FHasNoValue = FHasNoValue;
    dest.FBitmap = FBitmap;
    if (!FChunks)
        return;
    dest.FChunks = std::make_unique<TByteSetsCollection>(*FChunks);
    // Clear reset the flag, so it is derived again from the copied collection.
    dest.ReachBase1Chunk();
}

void TIntSet::CopyTo(std::unique_ptr<TIntSet>& dest) const
{
    if (!dest)
        dest = std::make_unique<TIntSet>();
    CopyTo(*dest);
}

void TIntSet::IncludeSet(const TIntSet& other)
{
    if (&other == this)
        return;
    // Counted as a change even when Other adds nothing.
    Changed();
    FHasNoValue = FHasNoValue || other.FHasNoValue;
    FBitmap.Unite(other.FBitmap);
    if (!other.FChunks)
        return;
    if (FChunks)
        FChunks->Unite(*other.FChunks);
    else
        FChunks = std::make_unique<TByteSetsCollection>(*other.FChunks);
    if (!FBase1Reached)
        ReachBase1Chunk();
}

void TIntSet::IntersectSet(const TIntSet& other)
{
    if (&other == this)
        return;
    Changed();
    FHasNoValue = FHasNoValue && other.FHasNoValue;
    FBitmap.Intersect(other.FBitmap);
    if (!FChunks)
        return;
    if (other.FChunks)
        FChunks->Intersect(*other.FChunks);
    // When Other has no chunks, no chunk member can survive; an empty result frees the collection.
    if (!other.FChunks || FChunks->GetCount() == 0) {
        FreeChunks();
        return;
    }
    // The intersection may have dropped the base-1 chunk, so a reached flag is checked again.
    if (FBase1Reached)
        ReachBase1Chunk();
}

std::vector<Integer> TIntSet::MembersAbove(Integer last) const
{
    std::vector<Integer> members;
    // ForEach visits in ascending order, so the result comes out sorted.
    ForEach([&members, last](Integer value) {
        if (value > last)
            members.push_back(value);
    });
    return members;
}

Integer TIntSet::LowBound() const
{
    if (!FChunks)
        return 0;
    // With a first base of -2 (values -512..-767) this gives (-3)*256-1 = -769; with first base 1
    // it gives -1. Either way the bound never rises above 0, which covers the inline bitmap.
    const Int64 lowest = (Int64 { FChunks->FirstBase() } - 1) * 256 - 1;
    return ClampToInteger(std::min<Int64>(0, lowest));
}

Integer TIntSet::HighBound() const
{
    if (!FChunks)
        return 255;
    // With a last base of 3 (values 768..1023) this gives 4*256-1 = 1023; the bound never falls
    // below 255.
    const Int64 highest = (Int64 { FChunks->LastBase() } + 1) * 256 - 1;
    return ClampToInteger(std::max<Int64>(255, highest));
}

void TIntSet::TakeContentsOf(TIntSet& other)
{
    // Other's version counter and live anchor stay with Other; only its members move, and each of
    // its fields is reset so that it ends up empty.
    Clear();
    FHasNoValue = std::exchange(other.FHasNoValue, false);
    FBitmap = other.FBitmap;
    other.FBitmap.Reset();
    FChunks = std::move(other.FChunks);
    FBase1Reached = std::exchange(other.FBase1Reached, false);
}
