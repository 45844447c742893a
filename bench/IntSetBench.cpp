// Integer sets against CRoaring and std::set<int>: insert, membership, union and
// intersection, iteration over the members, and saving and loading the stored form
// (CRoaring's portable form), for 10,000, 100,000 and 1,000,000 members, dense (drawn
// from 0..2N) and sparse (drawn from 0..2^30). "per_item" is the time of one member (of
// one probe for membership); save and load also give the time of one stored byte, since
// the stored forms differ in size: a sparse set stores 36 bytes a member, CRoaring's
// about 2. Union and intersection produce a new set from two
// inputs; the sets that are iterated, saved or loaded are built before the timing.
#include "platform/classes/Streams.h"
#include "tools/intset/IntSet.h"

#include <benchmark/benchmark.h>
#include <roaring/roaring.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Half of these probes are drawn from A and half from the whole range.
constexpr int ProbeCount = 4096;

struct TValues {
    std::vector<Integer> A, B, Probes;
};

// Two member lists and probes of which about half are members of A.
const TValues& ValuesFor(Integer count, bool dense)
{
    // Each size and density is generated once and then shared by all three libraries, so every
    // library gets the same inputs; the returned reference stays valid because a std::map never
    // moves its elements when others are inserted.
    static std::map<std::pair<Integer, bool>, TValues> cache;
    auto [slot, created] = cache.try_emplace({ count, dense });
    if (!created)
        return slot->second;
    // The seed differs for each size and density; 10000 dense members give seed 20001.
    std::mt19937 random(static_cast<unsigned>(count) * 2 + dense);
    // The range is inclusive, and draws can repeat, so a set built from A may hold fewer members
    // than A.size().
    std::uniform_int_distribution<Integer> value(0, dense ? 2 * count : (1 << 30));
    TValues& values = slot->second;
    for (Integer i = 0; i < count; ++i) {
        values.A.push_back(value(random));
        values.B.push_back(value(random));
    }
    // Odd i take a random element of A, so they are always members; even i draw from the whole
    // range and may hit A too, which makes at least half of the probes members.
    for (int i = 0; i < ProbeCount; ++i)
        values.Probes.push_back(i % 2 ? values.A[static_cast<std::size_t>(random()) % values.A.size()] : value(random));
    return values;
}

// The wrapper owns one bitmap and frees it on destruction; copying is deleted so that no bitmap is
// freed twice.
struct TRoaring {
    roaring_bitmap_t* Bitmap { roaring_bitmap_create() };
    TRoaring() = default;
    explicit TRoaring(roaring_bitmap_t* bitmap) : Bitmap(bitmap) {}
    ~TRoaring() { roaring_bitmap_free(Bitmap); }
    TRoaring(const TRoaring&) = delete;
    TRoaring& operator=(const TRoaring&) = delete;
};

// What each library does, so that every benchmark is written once.
struct TIntSetOps {
    using Set = TIntSet;
    static void Add(Set& set, Integer value) { set.Include(value); }
    static bool Has(const Set& set, Integer value) { return set.Contains(value); }
    static void Union(const Set& a, const Set& b, Set& out)
    {
        // Out becomes a copy of a, and then b is merged into it in place.
        a.CopyTo(out);
        out.IncludeSet(b);
    }
    static void Intersection(const Set& a, const Set& b, Set& out)
    {
        a.CopyTo(out);
        out.IntersectSet(b);
    }
    static Int64 SumOfMembers(const Set& set)
    {
        Int64 sum = 0;
        set.ForEach([&sum](Integer value) { sum += value; });
        return sum;
    }

    // The stream is reused, so that its memory is there already, as CRoaring's buffer is.
    struct TStored {
        TMemoryStream Stream;
        Int64 Size() { return Stream.GetSize(); }
    };
    static void Save(const Set& set, TStored& stored)
    {
        // Writing starts from position 0, so each save overwrites the last one.
        stored.Stream.SetPosition(0);
        set.WriteData(stored.Stream);
    }
    static void Load(TStored& stored, Set& set)
    {
        stored.Stream.SetPosition(0);
        set.ReadData(stored.Stream);
    }
};

struct TRoaringOps {
    using Set = TRoaring;
    static void Add(Set& set, Integer value) { roaring_bitmap_add(set.Bitmap, static_cast<uint32_t>(value)); }
    static bool Has(const Set& set, Integer value)
    {
        return roaring_bitmap_contains(set.Bitmap, static_cast<uint32_t>(value));
    }
    static void Union(const Set& a, const Set& b, Set& out)
    {
        // roaring_bitmap_or returns a new bitmap, so the one out held is freed first.
        roaring_bitmap_free(out.Bitmap);
        out.Bitmap = roaring_bitmap_or(a.Bitmap, b.Bitmap);
    }
    static void Intersection(const Set& a, const Set& b, Set& out)
    {
        roaring_bitmap_free(out.Bitmap);
        out.Bitmap = roaring_bitmap_and(a.Bitmap, b.Bitmap);
    }
    static Int64 SumOfMembers(const Set& set)
    {
        Int64 sum = 0;
        // The callback adds each value to the sum passed through the void pointer and returns true
        // so that iteration goes on.
        roaring_iterate(
            set.Bitmap,
            [](uint32_t value, void* total) {
                *static_cast<Int64*>(total) += static_cast<Integer>(value);
                return true;
            },
            &sum);
        return sum;
    }

    struct TStored {
        std::vector<char> Buffer;
        Int64 Size() { return static_cast<Int64>(Buffer.size()); }
    };
    static void Save(const Set& set, TStored& stored)
    {
        // The buffer is resized to the exact portable size before serializing, so Size reports
        // that size.
        stored.Buffer.resize(roaring_bitmap_portable_size_in_bytes(set.Bitmap));
        roaring_bitmap_portable_serialize(set.Bitmap, stored.Buffer.data());
    }
    static void Load(TStored& stored, Set& set)
    {
        roaring_bitmap_free(set.Bitmap);
        // The previous bitmap is freed, and the new one is read with the bounded deserializer,
        // limited to the buffer's length.
        set.Bitmap = roaring_bitmap_portable_deserialize_safe(stored.Buffer.data(), stored.Buffer.size());
    }
};

// There is no TStored, Save or Load here, so std::set is registered only for the insert,
// membership, union, intersection and iterate benchmarks.
struct TStdSetOps {
    using Set = std::set<int>;
    static void Add(Set& set, Integer value) { set.insert(value); }
    static bool Has(const Set& set, Integer value) { return set.contains(value); }
    static void Union(const Set& a, const Set& b, Set& out)
    {
        out.clear();
        // Both inputs are std::set and so already sorted, as set_union requires.
        std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    }
    static void Intersection(const Set& a, const Set& b, Set& out)
    {
        out.clear();
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    }
    static Int64 SumOfMembers(const Set& set)
    {
        Int64 sum = 0;
        for (int value : set)
            sum += value;
        return sum;
    }
};

template <typename Ops>
void Fill(typename Ops::Set& set, const std::vector<Integer>& values)
{
    for (Integer value : values)
        Ops::Add(set, value);
}

// The time of one of Count things an iteration handles.
void SetPerItem(benchmark::State& state, const char* name, Int64 count)
{
    // The rate is iterations times count over elapsed time, inverted into seconds per item: 100
    // iterations of 10000 members in 0.5 s give 0.5 microseconds.
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations() * count),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const TValues& ValuesOf(const benchmark::State& state)
{
    return ValuesFor(static_cast<Integer>(state.range(0)), state.range(1) != 0);
}

template <typename Ops>
void Insert(benchmark::State& state)
{
    const TValues& values = ValuesOf(state);
    for (auto _ : state) {
        // A fresh set each iteration, so building it from empty and freeing it are both timed.
        typename Ops::Set set;
        Fill<Ops>(set, values.A);
        benchmark::DoNotOptimize(&set);
    }
    SetPerItem(state, "per_item", static_cast<Int64>(values.A.size()));
}

template <typename Ops>
void Membership(benchmark::State& state)
{
    const TValues& values = ValuesOf(state);
    typename Ops::Set set;
    Fill<Ops>(set, values.A);
    for (auto _ : state) {
        int found = 0;
        for (Integer probe : values.Probes)
            found += Ops::Has(set, probe);
        benchmark::DoNotOptimize(found);
    }
    SetPerItem(state, "per_item", ProbeCount);
}

// The inputs are built once, outside the loop; each iteration makes a fresh out, and per_item
// divides by the sizes of both input lists.
template <typename Ops, void (*Combine)(const typename Ops::Set&, const typename Ops::Set&, typename Ops::Set&)>
void Combined(benchmark::State& state)
{
    const TValues& values = ValuesOf(state);
    typename Ops::Set a;
    typename Ops::Set b;
    Fill<Ops>(a, values.A);
    Fill<Ops>(b, values.B);
    for (auto _ : state) {
        typename Ops::Set out;
        Combine(a, b, out);
        benchmark::DoNotOptimize(&out);
    }
    SetPerItem(state, "per_item", static_cast<Int64>(values.A.size() + values.B.size()));
}

template <typename Ops>
void Union(benchmark::State& state)
{
    Combined<Ops, &Ops::Union>(state);
}

template <typename Ops>
void Intersection(benchmark::State& state)
{
    Combined<Ops, &Ops::Intersection>(state);
}

template <typename Ops>
void Iterate(benchmark::State& state)
{
    const TValues& values = ValuesOf(state);
    typename Ops::Set set;
    Fill<Ops>(set, values.A);
    for (auto _ : state)
        benchmark::DoNotOptimize(Ops::SumOfMembers(set));
    // Per_item divides by the distinct members, not by A.size(), since repeated draws collapse in
    // the set.
    const auto members = static_cast<Int64>(std::set<Integer>(values.A.begin(), values.A.end()).size());
    SetPerItem(state, "per_item", members);
}

template <typename Ops>
void SetStoredCounters(benchmark::State& state, typename Ops::TStored& stored)
{
    // The bytes counter is the stored size; per_byte and per_item use the same elapsed time.
    const Int64 bytes = stored.Size();
    state.counters["bytes"] = static_cast<double>(bytes);
    SetPerItem(state, "per_byte", bytes);
    SetPerItem(state, "per_item", static_cast<Int64>(ValuesOf(state).A.size()));
}

template <typename Ops>
void Save(benchmark::State& state)
{
    const TValues& values = ValuesOf(state);
    typename Ops::Set set;
    Fill<Ops>(set, values.A);
    typename Ops::TStored stored;
    // One save before the loop grows the stream or buffer to full size, so the timed saves reuse
    // memory that is already allocated.
    Ops::Save(set, stored);
    for (auto _ : state) {
        Ops::Save(set, stored);
        benchmark::ClobberMemory();
    }
    SetStoredCounters<Ops>(state, stored);
}

template <typename Ops>
void Load(benchmark::State& state)
{
    const TValues& values = ValuesOf(state);
    typename Ops::TStored stored;
    {
        typename Ops::Set set;
        Fill<Ops>(set, values.A);
        Ops::Save(set, stored);
    }
    for (auto _ : state) {
        typename Ops::Set set;
        Ops::Load(stored, set);
        benchmark::DoNotOptimize(&set);
    }
    SetStoredCounters<Ops>(state, stored);
}

// Members, dense (1) or sparse (0).
void Sizes(benchmark::internal::Benchmark* benchmark)
{
    // This gives six runs for each benchmark: three sizes, each first dense and then sparse.
    for (Int64 count : { 10000, 100000, 1000000 })
        for (Int64 dense : { 1, 0 })
            benchmark->Args({ count, dense });
    benchmark->ArgNames({ "n", "dense" })->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK_TEMPLATE(Insert, TIntSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Insert, TRoaringOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Insert, TStdSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Membership, TIntSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Membership, TRoaringOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Membership, TStdSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Union, TIntSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Union, TRoaringOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Union, TStdSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Intersection, TIntSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Intersection, TRoaringOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Intersection, TStdSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Iterate, TIntSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Iterate, TRoaringOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Iterate, TStdSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Save, TIntSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Save, TRoaringOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Load, TIntSetOps)->Apply(Sizes);
BENCHMARK_TEMPLATE(Load, TRoaringOps)->Apply(Sizes);

BENCHMARK_MAIN();
