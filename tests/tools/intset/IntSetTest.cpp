/*
 * Tests TIntSet, which keeps values 0 to 255 in an inline bitmap, the marker NoIntValue in a flag,
 * and every other value in 256-wide chunks placed by truncating division, with chunk base 0
 * holding -1 to -255. MembersOf rebuilds the contents from those three stores, so each test can
 * compare the set with a std::set model. The chunk tests pin down placement, the single base each
 * chunk takes, copying, and the error raised for a value from another chunk. The set tests cover
 * lookup, removal of emptied chunks, copies, bounds, union, intersection and ForEach. Chunks added
 * below the highest base wait out of order until they are folded in, and two tests check that such
 * sets answer and store exactly as sets filled in order do.
 */
#include "tools/intset/IntSet.h"

#include "IntSetTestSupport.h"
#include "platform/classes/Streams.h"
#include "platform/rtl/Utf.h"
#include "tools/intset/IntSetBits.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace {


// The members as the set holds them: the inline bitmap, every chunk, the marker flag.
std::set<Integer> MembersOf(const TIntSet& set)
{
    std::set<Integer> members;
    for (Integer i = 0; i < 256; ++i)
        if (set.GetBitmap().Test(i))
            members.insert(i);
    if (set.GetHasNoValue())
        members.insert(NoIntValue);
    const TByteSetsCollection* chunks = set.GetChunks();
    for (Integer c = 0; chunks && c < chunks->GetCount(); ++c) {
        const TIntSetByteSubSet& chunk = *chunks->Chunk(c);
        for (Integer i = 0; i < 256; ++i) {
            if (!chunk.Bitmap.Test(i))
                continue;
            // A chunk value is base·256 plus the index, or minus it for negative bases, worked in
            // 64 bits so no intermediate result overflows; for example, base -1 with index 44
            // gives -256 - 44 = -300.
            const Int64 value = Int64 { chunk.Base } * 256 + (chunk.Base < 0 ? -i : i);
            // Base 0 is read apart: its indices count down from zero, so index 5 is -5, because 0
            // to 255 live in the inline bitmap.
            members.insert(chunk.Base == 0 ? -i : static_cast<Integer>(value));
        }
    }
    return members;
}

// Zero when the set has no chunk collection at all.
Integer ChunkCount(const TIntSet& set) { return set.GetChunks() ? set.GetChunks()->GetCount() : 0; }

TEST(IntSetByteSubSetTest, PlacesValuesByTruncatingDivision)
{
    struct Case {
        Integer Value, Base, Index;
    };
    // Division truncates toward zero and the index is the remainder's magnitude: -511 / 256 gives
    // base -1 and remainder 255, IntMax gives 8388607 with 255, and IntMin lands on index 0 of
    // base -8388608.
    const Case cases[] = {
        { 256, 1, 0 }, { 511, 1, 255 }, { 512, 2, 0 }, { -1, 0, 1 }, { -255, 0, 255 },
        { -256, -1, 0 }, { -511, -1, 255 }, { -512, -2, 0 }, { IntMax, 8388607, 255 },
        { IntMin, -8388608, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TIntSetByteSubSet::BaseOf(c.Value), c.Base) << c.Value;
        EXPECT_EQ(TIntSetByteSubSet::IndexOf(c.Value), c.Index) << c.Value;
    }
}

TEST(IntSetByteSubSetTest, FirstValueFixesTheBase)
{
    TIntSetByteSubSet chunk;
    // A fresh chunk is unbased, its base equal to the marker, until its first value fixes the
    // base.
    EXPECT_EQ(chunk.Base, NoIntValue);
    chunk.Include(-300);
    // -300 truncates to base -1, index 44.
    EXPECT_EQ(chunk.Base, -1);
    EXPECT_TRUE(chunk.Contains(-300));
    chunk.Exclude(-300);
    EXPECT_FALSE(chunk.Contains(-300));
    EXPECT_TRUE(chunk.Bitmap.IsEmpty());
}

TEST(IntSetByteSubSetTest, ValueOfAnotherChunkRaises)
{
    TIntSetByteSubSet based;
    based.Include(300);
    TIntSetByteSubSet unbased;
    try {
        // 10 belongs to base 0, not to the base 1 that 300 fixed.
        based.Include(10);
        FAIL() << "no exception";
    } catch (const EIntSetError& error) {
        EXPECT_EQ(error.Message(), u"Item value 10 not in ByteSet range.");
    }
    EXPECT_THROW(based.Exclude(-5), EIntSetError);
    // An unbased chunk refuses an exclusion rather than taking its base from it.
    EXPECT_THROW(unbased.Exclude(5), EIntSetError);
    EXPECT_TRUE(based.Contains(300)); // a refused value changes nothing
    EXPECT_EQ(unbased.Base, NoIntValue);
}

TEST(IntSetByteSubSetTest, CopyToCreatesOrFillsTheDestination)
{
    TIntSetByteSubSet chunk;
    chunk.Include(1000);
    // A null destination makes CopyTo allocate the chunk, and the unique_ptr below takes ownership
    // of it.
    TStreamableObject* created = nullptr;
    chunk.CopyTo(created);
    std::unique_ptr<TStreamableObject> owner(created);
    auto& copy = static_cast<TIntSetByteSubSet&>(*created);
    // 1000 / 256 truncates to base 3.
    EXPECT_EQ(copy.Base, 3);
    EXPECT_EQ(copy.Bitmap, chunk.Bitmap);
    // A change to the copy must leave the source's bitmap untouched.
    copy.Include(1001);
    EXPECT_FALSE(chunk.Contains(1001));
}

TEST(IntSetTest, HoldsExactlyWhatWasIncluded)
{
    TIntSet set;
    // One value for each store: the inline bitmap, chunk base 1, chunk base 0 and the marker flag.
    const Integer members[] = { 5, 300, -5, NoIntValue };
    for (Integer value : members)
        set.Include(value);
    EXPECT_EQ(MembersOf(set), std::set<Integer>(std::begin(members), std::end(members)));
    // 44 and -300 share index 44 with 300 but lie in other chunks, 4, 6, -4 and -6 sit beside
    // members, and NoIntValue + 1 sits next to the marker.
    const Integer others[] = { 0, 4, 6, -4, -6, 299, 301, 44, -300, -256, 256, IntMin, IntMax, NoIntValue + 1 };
    for (Integer value : others)
        EXPECT_FALSE(set.Contains(value)) << value;
    for (Integer value : members)
        EXPECT_TRUE(set.Contains(value)) << value;
}

TEST(IntSetTest, NeighbouringChunksStaySeparate)
{
    TIntSet set;
    set.Include(-256);
    // -256 and 256 both sit at index 0, of bases -1 and 1.
    EXPECT_FALSE(set.Contains(256));
    set.Include(-255);
    set.Include(-1);
    EXPECT_EQ(ChunkCount(set), 2); // bases -1 and 0
    EXPECT_EQ(MembersOf(set), (std::set<Integer> { -256, -255, -1 }));
}

TEST(IntSetTest, ExcludedBase1ChunkGoesButOtherEmptyChunksStay)
{
    TIntSet set;
    set.Include(300);
    set.Exclude(300);
    // Emptying the only chunk, of base 1, leaves no chunk collection at all.
    EXPECT_EQ(set.GetChunks(), nullptr);
    set.Include(1000);
    set.Exclude(1000);
    // An emptied chunk of base 3 stays, with an empty bitmap.
    ASSERT_EQ(ChunkCount(set), 1);
    EXPECT_EQ(set.GetChunks()->Chunk(0)->Base, 3);
    EXPECT_TRUE(set.GetChunks()->Chunk(0)->Bitmap.IsEmpty());
}

TEST(IntSetTest, RepeatedIncludeAndAbsentExcludeChangeNothing)
{
    TIntSet set;
    set.Include(700);
    set.Include(700);
    set.Exclude(701);
    set.Exclude(-9000);
    set.Exclude(NoIntValue);
    EXPECT_EQ(MembersOf(set), (std::set<Integer> { 700 }));
    EXPECT_EQ(ChunkCount(set), 1); // the absent value's chunk was not created
}

TEST(IntSetTest, InitialBitmapGivesTheLowMembers)
{
    TByteSetBitmap bitmap;
    bitmap.Set(0);
    bitmap.Set(255);
    // The bitmap constructor fills only the inline part, so its bits become the members 0 to 255.
    TIntSet set(bitmap);
    EXPECT_EQ(MembersOf(set), (std::set<Integer> { 0, 255 }));
    set.Clear();
    EXPECT_TRUE(MembersOf(set).empty());
}

TEST(IntSetTest, CopyIsIndependentOfItsSource)
{
    TIntSet source;
    source.Include(300);
    // -70000 truncates to base -273, a chunk of its own.
    source.Include(-70000);
    std::unique_ptr<TIntSet> copy;
    // CopyTo into an empty unique_ptr creates the copy.
    source.CopyTo(copy);
    ASSERT_TRUE(copy);
    EXPECT_EQ(MembersOf(*copy), MembersOf(source));
    copy->Exclude(300); // the copy reaches its own chunk of base 1
    copy->Include(301);
    source.Include(12);
    EXPECT_EQ(MembersOf(source), (std::set<Integer> { 12, 300, -70000 }));
    EXPECT_EQ(MembersOf(*copy), (std::set<Integer> { 301, -70000 }));

    TIntSet filled;
    filled.Include(99999);
    // Filling an existing set replaces what it held, so 99999 goes.
    source.CopyTo(filled);
    EXPECT_EQ(MembersOf(filled), MembersOf(source));
}

TEST(IntSetTest, BoundsCoverEveryChunk)
{
    struct Case {
        const char* Name;
        std::vector<Integer> Members;
        Integer Low, High;
    };
    // The expected bounds follow (lowest base - 1)·256 - 1 and (highest base + 1)·256 - 1, with 0
    // to 255 when there are no chunks: bases -1 and 2 give -513 and 767, and base 1 alone gives -1
    // and 511.
    const Case cases[] = {
        { "inline only", { 5 }, 0, 255 },
        { "base -1 and 2", { -300, 600 }, -513, 767 },
        { "lowest chunk of base 1", { 300 }, -1, 511 },
        { "extremes clamp to the integers", { IntMin, IntMax }, IntMin, IntMax },
    };
    for (const Case& c : cases) {
        TIntSet set;
        for (Integer value : c.Members)
            set.Include(value);
        EXPECT_EQ(set.LowBound(), c.Low) << c.Name;
        EXPECT_EQ(set.HighBound(), c.High) << c.Name;
    }
}

TEST(IntSetTest, UnionAndIntersection)
{
    TIntSet a;
    TIntSet b;
    for (Integer value : { 1, 300, -5, 5000, NoIntValue })
        a.Include(value);
    for (Integer value : { 1, 2, 301, -5, 9000 })
        b.Include(value);
    TIntSet both;
    a.CopyTo(both);
    both.IncludeSet(b);
    EXPECT_EQ(MembersOf(both), (std::set<Integer> { 1, 2, 300, 301, -5, 5000, 9000, NoIntValue }));
    // Chunks left empty by the intersection are dropped, and the marker goes because b lacks it.
    a.IntersectSet(b);
    EXPECT_EQ(MembersOf(a), (std::set<Integer> { 1, -5 }));
    EXPECT_EQ(ChunkCount(a), 1); // only the chunk of -5 keeps a member
    EXPECT_FALSE(a.Contains(300));
}

// Random operations against a std::set model, with the contents compared after each.
TEST(IntSetTest, AgreesWithAStdSetModel)
{
    struct Range {
        const char* Name;
        Integer Low, High;
    };
    const Range ranges[] = {
        { "around the inline bitmap", -600, 800 },
        { "chunk edges", -1030, 1030 },
        { "wide", -5000000, 5000000 },
        { "the integer extremes", IntMin, IntMin + 1000 },
        { "top", IntMax - 1000, IntMax },
    };
    // A fixed seed makes each failure repeat with the same steps.
    std::mt19937 random(20240611);
    for (const Range& range : ranges) {
        std::uniform_int_distribution<Integer> values(range.Low, range.High);
        std::uniform_int_distribution<int> operations(0, 99);
        TIntSet set;
        std::set<Integer> model;
        for (int step = 0; step < 3000; ++step) {
            Integer value = values(random);
            // Every 97th step works on the marker, which lives outside the bitmaps.
            if (step % 97 == 0)
                value = NoIntValue;
            const int operation = operations(random);
            if (operation < 50) {
                set.Include(value);
                model.insert(value);
            } else if (operation < 90) {
                // Mostly members, so that chunks empty out again.
                if (!model.empty() && operation < 80)
                    value = *std::next(model.begin(), static_cast<long>(random() % model.size()));
                set.Exclude(value);
                model.erase(value);
            } else if (operation < 95) {
                TIntSet copy;
                set.CopyTo(copy);
                // A round trip through a copy and Clear must give back the same members.
                set.Clear();
                copy.CopyTo(set);
            } else {
                TIntSet other;
                std::set<Integer> otherModel;
                for (int i = 0; i < 20; ++i) {
                    // Odd-numbered members lie just above the smallest model member, so the other
                    // set overlaps this one.
                    const Integer member = i % 2 && !model.empty() ? *model.begin() + i : values(random);
                    other.Include(member);
                    otherModel.insert(member);
                }
                if (operation < 98) {
                    set.IncludeSet(other);
                    model.insert(otherModel.begin(), otherModel.end());
                } else {
                    set.IntersectSet(other);
                    std::erase_if(model, [&](Integer m) { return !otherModel.contains(m); });
                }
            }
            ASSERT_EQ(MembersOf(set), model) << range.Name << ", step " << step;
            std::vector<Integer> visited;
            // ForEach must visit in ascending order and never visit the marker, hence the erase
            // below.
            set.ForEach([&visited](Integer member) { visited.push_back(member); });
            std::vector<Integer> ascending(model.begin(), model.end());
            std::erase(ascending, NoIntValue);
            ASSERT_EQ(visited, ascending) << range.Name << ", step " << step;
            ASSERT_EQ(set.Contains(value), model.contains(value)) << range.Name << ", step " << step;
            for (Integer member : model) {
                if (member == NoIntValue)
                    continue;
                ASSERT_TRUE(set.Contains(member)) << range.Name << ": " << member;
                // Every member lies within the bounds.
                ASSERT_LE(set.LowBound(), member) << range.Name;
                ASSERT_GE(set.HighBound(), member) << range.Name;
            }
        }
    }
}

// A chunk below the highest base waits unsorted until an operation needs the order;
// descending bases make every chunk after the first wait, and 1500 of them pass the
// point where the waiting ones are folded in more than once.
TEST(IntSetTest, OutOfOrderChunksAreMembersBeforeAndAfterTheyFoldIn)
{
    TIntSet set;
    std::set<Integer> model;
    Integer chunkCount = 0;
    for (Integer base = 1500; base > 0; --base) {
        // The index base % 256 puts each chunk's member at a different position, and base·256 plus
        // it stays in that base's chunk.
        const Integer value = base * 256 + base % 256;
        set.Include(value);
        model.insert(value);
        ++chunkCount;
        if (base % 3 == 0)
            set.Include(value); // a repeat makes no second chunk
        // Base 1 is left out because an emptied base-1 chunk is removed, which would put
        // chunkCount off by one.
        if (base % 5 == 0 && base != 1) {
            set.Exclude(value); // the emptied chunk stays
            model.erase(value);
        }
        if (base % 7 == 0) {
            // -value truncates to base -base, so every seventh step adds a negative chunk; the
            // last of these, base 1498, gives the lowest base, -1498.
            set.Include(-value);
            model.insert(-value);
            ++chunkCount;
        }
        ASSERT_EQ(set.Contains(value), model.contains(value)) << value;
        // (base + 128) % 256 never equals base % 256, so this probes another index of a waiting
        // chunk.
        const Integer neighbour = base * 256 + (base + 128) % 256; // same chunk, another index
        ASSERT_FALSE(set.Contains(neighbour)) << neighbour;
    }
    for (Integer member : model)
        ASSERT_TRUE(set.Contains(member)) << member;
    EXPECT_EQ(set.LowBound(), -1499 * 256 - 1); // lowest base -1498
    EXPECT_EQ(set.HighBound(), 1501 * 256 - 1);
    EXPECT_EQ(MembersOf(set), model);
    ASSERT_EQ(ChunkCount(set), chunkCount);
    // After the folds, the chunks sit in strictly ascending base order.
    for (Integer i = 1; i < chunkCount; ++i)
        ASSERT_LT(set.GetChunks()->Chunk(i - 1)->Base, set.GetChunks()->Chunk(i)->Base) << i;
}

std::vector<Byte> StoredData(const TIntSet& set)
{
    // The bytes WriteData puts into a fresh memory stream, for comparing stored forms.
    TMemoryStream stream;
    set.WriteData(stream);
    return std::vector<Byte>(stream.Memory(), stream.Memory() + stream.GetSize());
}

// Each operation on sets whose chunks still wait gives what it gives on sets filled in
// order, down to the stored bytes.
TEST(IntSetTest, OperationsOnWaitingChunksMatchOrderedSets)
{
    struct Case {
        const char* Name;
        void (*Apply)(TIntSet& set, const TIntSet& other);
    };
    const Case cases[] = {
        { "nothing", [](TIntSet&, const TIntSet&) {} },
        { "copy", [](TIntSet& set, const TIntSet& other) { other.CopyTo(set); } },
        { "union", [](TIntSet& set, const TIntSet& other) { set.IncludeSet(other); } },
        { "intersection", [](TIntSet& set, const TIntSet& other) { set.IntersectSet(other); } },
    };
    std::vector<Integer> mine;
    std::vector<Integer> theirs;
    // Multiples of 300, negated when divisible by 900, spread over many chunks of both signs.
    for (Integer value = 300; value <= 600000; value += 300)
        mine.push_back(value % 900 ? value : -value);
    // Multiples of 700 overlap some of those, so union and intersection both have work to do.
    for (Integer value = 700; value <= 700000; value += 700)
        theirs.push_back(value);
    const auto filled = [](const std::vector<Integer>& values, bool descending, TIntSet& set) {
        if (descending)
            for (auto value = values.rbegin(); value != values.rend(); ++value)
                set.Include(*value);
        else
            for (Integer value : values)
                set.Include(value);
    };
    for (const Case& c : cases) {
        TIntSet waiting;
        TIntSet waitingOther;
        TIntSet ordered;
        TIntSet orderedOther;
        // Descending inserts leave chunks waiting; ascending ones keep them in order.
        filled(mine, true, waiting);
        filled(theirs, true, waitingOther);
        filled(mine, false, ordered);
        filled(theirs, false, orderedOther);
        c.Apply(waiting, waitingOther);
        c.Apply(ordered, orderedOther);
        // Equal stored bytes show that the waiting chunks were folded into the same order.
        EXPECT_EQ(StoredData(waiting), StoredData(ordered)) << c.Name;
        EXPECT_EQ(MembersOf(waiting), MembersOf(ordered)) << c.Name;
        // The other operand must be left as it was.
        EXPECT_EQ(MembersOf(waitingOther), MembersOf(orderedOther)) << c.Name;
    }
}

TEST(IntSetTest, LookupsWorkWithoutTheSharedChunk)
{
    // Start without the shared chunk, so that Include and Contains run with none present.
    FreeSharedByteSubSet();
    TIntSet set;
    set.Include(-70000);
    EXPECT_TRUE(set.Contains(-70000));
    TIntSetByteSubSet* shared = &SharedByteSubSet();
    // CreateSharedByteSubSet keeps a chunk that already exists, as the unchanged address shows.
    CreateSharedByteSubSet(); // there already: kept
    EXPECT_EQ(&SharedByteSubSet(), shared);
    FreeSharedByteSubSet();
}

TEST(IntSetBitsTest, CompareAndBitHelpers)
{
    // CompareInt answers -1, 0 or 1, and holds at the extremes.
    EXPECT_EQ(CompareInt(IntMin, IntMax), -1);
    EXPECT_EQ(CompareInt(IntMax, IntMin), 1);
    EXPECT_EQ(CompareInt(7, 7), 0);

    const UInt64 top = UInt64 { 1 } << 63;
    EXPECT_TRUE(IsBitSet64(63, top));
    EXPECT_FALSE(IsBitSet64(62, top));
    // Bit indices from 64 up read as clear rather than wrapping around.
    EXPECT_FALSE(IsBitSet64(64, ~UInt64 { 0 }));
    EXPECT_FALSE(IsBitSet64(255, ~UInt64 { 0 }));

    UInt64 mask = 0x0123456789ABCDEFull;
    // The original has bit 40 clear, so setting and then clearing it must give it back exactly.
    const UInt64 original = mask & ~(UInt64 { 1 } << 40);
    mask = original;
    SetBit64(mask, 40);
    EXPECT_TRUE(IsBitSet64(40, mask));
    ClearBit64(mask, 40);
    EXPECT_EQ(mask, original);
    SetBit64(mask, 64); // beyond the mask: nothing
    EXPECT_EQ(mask, original);

    Word flags = 0x0F;
    // The bool chooses between clearing and setting: 0x0F without 0x03 is 0x0C, and 0x0C with
    // 0x8001 is 0x800D.
    SetWordFlags(flags, 0x03, false);
    EXPECT_EQ(flags, 0x0C);
    SetWordFlags(flags, 0x8001, true);
    EXPECT_EQ(flags, 0x800D);
    LongWord flags32 = 0xF0000000u;
    // The same holds for 32 bits: 0xF0000000 gains bit 0, then loses bit 31, giving 0x70000001.
    SetFlags(flags32, 0x1u, true);
    SetFlags(flags32, 0x80000000u, false);
    EXPECT_EQ(flags32, 0x70000001u);
}

TEST(IntSetTest, ForEachVisitsOnlyMembersWhateverItsVisitorChanges)
{
    struct TVisitorCase {
        const char* Name;
        std::vector<Integer> Members;
        // What the visitor does at a value; it may free the set, then answers True.
        std::function<bool(TIntSet*& set, Integer value)> Act;
        std::vector<Integer> Visits;
    };
    const TVisitorCase cases[] = {
        { "excludes the next member", { 3, 5, 7, 300, 301, 700 },
            [](TIntSet*& set, Integer value) {
                // At 3 it excludes 5, and at 300 it excludes 301, so neither of those is visited.
                if (value == 3 || value == 300)
                    set->Exclude(value + 2 - (value == 300));
                return false;
            },
            { 3, 7, 300, 700 } },
        { "excludes each member it visits", { -5, 3, 300, 700 },
            [](TIntSet*& set, Integer value) {
                set->Exclude(value);
                return false;
            },
            { -5, 3, 300, 700 } },
        { "clears the set", { 3, 300, 700 },
            [](TIntSet*& set, Integer) {
                // After Clear, nothing past 3 is visited.
                set->Clear();
                return false;
            },
            { 3 } },
        { "frees the set", { 3, 300, 700 },
            [](TIntSet*& set, Integer value) {
                if (value != 300)
                    return false;
                // The set is gone after 300, so the visits must stop there; the nulled pointer
                // makes the delete below harmless.
                delete set;
                set = nullptr;
                return true;
            },
            { 3, 300 } },
    };
    for (const TVisitorCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* set = new TIntSet();
        for (Integer value : c.Members)
            set->Include(value);
        std::vector<Integer> visits;
        set->ForEach([&](Integer value) {
            // Each visited value must still be a member when it is reached.
            EXPECT_TRUE(set->Contains(value)) << value << " is no member";
            visits.push_back(value);
            c.Act(set, value);
        });
        EXPECT_EQ(visits, c.Visits);
        delete set;
    }
}

} // namespace
