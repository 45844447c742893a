// Matching in a lookup list of 100,000 items by id string and by caption, in a
// list sorted by that key and in an unsorted one, beside what a C++ user would
// write over the same strings in the same run: std::lower_bound over a vector
// sorted by the same locale compare, and a linear std::find_if with the same
// comparison without case that the unsorted list makes. Every probe names an
// item that is there; "per_lookup" is the time of one look-up, and
// "key_bytes_per_item" what a sorted list's copy of its keys takes. The rows
// "OverItems" run std::lower_bound over the list's own items, to tell the search
// apart from the way to each item's text. BM_FillAndSortLookUp adds items to an
// unsorted list and sorts it by caption at three sizes ten times apart, per item;
// BM_SubLookUpUpdate rebuilds a sub-lookup of every id of an unsorted source, and
// BM_FillUnderSubLookUp fills a source under a sub-lookup of 100 ids, item by item and
// in one batch of the source ("per_item"); BM_FreeLookUpWithClients frees a source
// that many sub-lookups show ("per_client").
// (Opening the pop-up list is not here:
// that control is not built yet.)
#include "platform/rtl/CaseMapping.h"
#include "records/LookUpCtrls.h"
#include "tools/intset/IntSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr Integer ItemCount = 100000;
// A sorted search is quick, a linear one is not: fewer probes keep the runs short.
constexpr int SortedProbeCount = 1024;
constexpr int LinearProbeCount = 16;

String Numbered(const char16_t* prefix, Integer n)
{
    String digits = u"000000";
    for (Integer i = 5; i >= 0 && n > 0; --i, n /= 10) digits[static_cast<std::size_t>(i)] = u'0' + n % 10;
    return prefix + digits;
}

const char16_t* const kWords[] = {
    u"Łąka", u"zielona", u"Ósemka", u"jabłko", u"Żółw", u"ćma", u"Śliwa", u"dąb",
};

String CaptionOf(Integer n) { return kWords[n % 8] + String(u" ") + Numbered(u"nr ", n); }
String IdStrOf(Integer n) { return Numbered(u"K", n); }

// The keys of one kind: in the unsorted list's order, sorted by the lists' own
// compare, and the probes (present keys, shuffled).
struct TKeys {
    std::vector<String> InListOrder;
    std::vector<String> Sorted;
    std::vector<String> SortedProbes;
    std::vector<String> LinearProbes;
};

TKeys MakeKeys(const std::vector<Integer>& order, String (*keyOf)(Integer))
{
    TKeys keys;
    for (const Integer n : order) keys.InListOrder.push_back(keyOf(n));
    keys.Sorted = keys.InListOrder;
    std::ranges::sort(keys.Sorted, [](const String& a, const String& b) { return AnsiCompareStr(a, b) < 0; });
    std::mt19937 random(7);
    std::uniform_int_distribution<Integer> pick(0, ItemCount - 1);
    for (int i = 0; i < SortedProbeCount; ++i) keys.SortedProbes.push_back(keys.InListOrder[pick(random)]);
    for (int i = 0; i < LinearProbeCount; ++i) keys.LinearProbes.push_back(keys.InListOrder[pick(random)]);
    return keys;
}

struct TFixture {
    TFixture()
    {
        InitializeLookUpUnit();
        std::vector<Integer> order(ItemCount);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::shuffle(order, std::mt19937(42));
        for (TLookUp* lookUp : { &Unsorted, &ByIdStr, &ByCaption })
            for (const Integer n : order) lookUp->AddItem(CaptionOf(n), IdStrOf(n), n, String());
        ByIdStr.SetRuntimeSortMethod(lsSortByIdStr);
        ByCaption.SetRuntimeSortMethod(lsSortByCaption);
        IdStrs = MakeKeys(order, IdStrOf);
        Captions = MakeKeys(order, CaptionOf);
    }

    TLookUp Unsorted { nullptr };
    TLookUp ByIdStr { nullptr };
    TLookUp ByCaption { nullptr };
    TKeys IdStrs;
    TKeys Captions;
};

TFixture& Fixture()
{
    static TFixture fixture;
    return fixture;
}

// Runs Lookup over every probe once an iteration; a probe not found stops the run.
template <typename TLookup>
void RunProbes(benchmark::State& state, const std::vector<String>& probes, TLookup lookup)
{
    for (auto _ : state)
        for (const String& probe : probes) {
            const bool found = lookup(probe);
            benchmark::DoNotOptimize(found);
            if (!found) {
                state.SkipWithError("a probe was not found");
                return;
            }
        }
    state.counters["per_lookup"] = benchmark::Counter(static_cast<double>(probes.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void CountKeyBytes(benchmark::State& state, const TLookUp& lookUp)
{
    state.counters["key_bytes_per_item"] =
        static_cast<double>(lookUp.GetItems()->KeyCacheByteSize()) / static_cast<double>(lookUp.GetCount());
}

bool LowerBoundFinds(const std::vector<String>& sorted, const String& probe)
{
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), probe,
        [](const String& a, const String& b) { return AnsiCompareStr(a, b) < 0; });
    return at != sorted.end() && AnsiCompareStr(*at, probe) == 0;
}

bool FindIfFinds(const std::vector<String>& keys, const String& probe)
{
    return std::find_if(keys.begin(), keys.end(), [&](const String& key) { return AnsiSameText(key, probe); })
        != keys.end();
}

// std::lower_bound over the list's own items, comparing in place as the list does:
// the cost of reaching each probe's text through its item.
template <TCustomLookUpItem::TShownText Text>
bool LowerBoundOverItemsFinds(const TLookUp& lookUp, const String& probe)
{
    static const std::vector<const TCustomLookUpItem*> items = [&] {
        std::vector<const TCustomLookUpItem*> all;
        for (Integer i = 0; i < lookUp.GetCount(); ++i) all.push_back(lookUp.GetItem(i));
        return all;
    }();
    String buffer;
    const auto at = std::lower_bound(items.begin(), items.end(), probe,
        [&](const TCustomLookUpItem* item, const String& key) {
            return AnsiCompareStr(item->ShownText(Text, buffer), key) < 0;
        });
    return at != items.end() && AnsiCompareStr((*at)->ShownText(Text, buffer), probe) == 0;
}

// --- by id string

void BM_IdStrSortedLookUp(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.IdStrs.SortedProbes, [&](const String& p) { return f.ByIdStr.IndexOfIdStr(p) >= 0; });
    CountKeyBytes(state, f.ByIdStr);
}
BENCHMARK(BM_IdStrSortedLookUp);

void BM_IdStrSortedLowerBound(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.IdStrs.SortedProbes, [&](const String& p) { return LowerBoundFinds(f.IdStrs.Sorted, p); });
}
BENCHMARK(BM_IdStrSortedLowerBound);

void BM_IdStrSortedLowerBoundOverItems(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.IdStrs.SortedProbes, [&](const String& p) {
        return LowerBoundOverItemsFinds<TCustomLookUpItem::TShownText::IdStr>(f.ByIdStr, p);
    });
}
BENCHMARK(BM_IdStrSortedLowerBoundOverItems);

void BM_IdStrUnsortedLookUp(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.IdStrs.LinearProbes, [&](const String& p) { return f.Unsorted.IndexOfIdStr(p) >= 0; });
}
BENCHMARK(BM_IdStrUnsortedLookUp)->Unit(benchmark::kMillisecond);

void BM_IdStrUnsortedFindIf(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.IdStrs.LinearProbes, [&](const String& p) { return FindIfFinds(f.IdStrs.InListOrder, p); });
}
BENCHMARK(BM_IdStrUnsortedFindIf)->Unit(benchmark::kMillisecond);

// --- by caption

void BM_CaptionSortedLookUp(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.Captions.SortedProbes, [&](const String& p) { return f.ByCaption.IndexOfCaption(p) >= 0; });
    CountKeyBytes(state, f.ByCaption);
}
BENCHMARK(BM_CaptionSortedLookUp);

void BM_CaptionSortedLowerBound(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.Captions.SortedProbes, [&](const String& p) { return LowerBoundFinds(f.Captions.Sorted, p); });
}
BENCHMARK(BM_CaptionSortedLowerBound);

void BM_CaptionSortedLowerBoundOverItems(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.Captions.SortedProbes, [&](const String& p) {
        return LowerBoundOverItemsFinds<TCustomLookUpItem::TShownText::Caption>(f.ByCaption, p);
    });
}
BENCHMARK(BM_CaptionSortedLowerBoundOverItems);

void BM_CaptionUnsortedLookUp(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.Captions.LinearProbes, [&](const String& p) { return f.Unsorted.IndexOfCaption(p) >= 0; });
}
BENCHMARK(BM_CaptionUnsortedLookUp)->Unit(benchmark::kMillisecond);

void BM_CaptionUnsortedFindIf(benchmark::State& state)
{
    const TFixture& f = Fixture();
    RunProbes(state, f.Captions.LinearProbes, [&](const String& p) { return FindIfFinds(f.Captions.InListOrder, p); });
}
BENCHMARK(BM_CaptionUnsortedFindIf)->Unit(benchmark::kMillisecond);

// --- filling and sorting

// 0..Count-1 shuffled, the same every run.
std::vector<Integer> ShuffledNumbers(Integer count)
{
    std::vector<Integer> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    std::ranges::shuffle(numbers, std::mt19937(42));
    return numbers;
}

void BM_FillAndSortLookUp(benchmark::State& state)
{
    InitializeLookUpUnit();
    const auto count = static_cast<Integer>(state.range(0));
    const std::vector<Integer> order = ShuffledNumbers(count);
    std::vector<String> captions;
    for (const Integer n : order) captions.push_back(CaptionOf(n));
    for (auto _ : state) {
        TLookUp lookUp { nullptr };
        for (std::size_t i = 0; i < order.size(); ++i) lookUp.AddItem(captions[i], String(), order[i], String());
        lookUp.SetRuntimeSortMethod(lsSortByCaption);
        benchmark::DoNotOptimize(lookUp.GetItem(0));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FillAndSortLookUp)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

// A sub-lookup holding every id of an unsorted source of Count items (ids shuffled).
void BM_SubLookUpUpdate(benchmark::State& state)
{
    InitializeLookUpUnit();
    const auto count = static_cast<Integer>(state.range(0));
    const std::vector<Integer> ids = ShuffledNumbers(count);
    TLookUp source { nullptr };
    for (const Integer id : ids) source.AddItem(CaptionOf(id), String(), id, String());
    TSubLookUp sub { nullptr };
    TSubSetItems subset { nullptr };
    for (const Integer id : ids) subset.Set().Include(id);
    sub.SetLookUp(&source);
    sub.SetItemsSubSet(&subset);
    for (auto _ : state) {
        sub.UpdateItems();
        benchmark::DoNotOptimize(sub.GetCount());
    }
    if (sub.GetCount() != count) state.SkipWithError("the sub-lookup lost items");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SubLookUpUpdate)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Count items added one by one to a source that a sub-lookup of ids 0..99 shows,
// plainly or in one batch of the source.
void FillUnderSubLookUp(benchmark::State& state, bool inBatch)
{
    InitializeLookUpUnit();
    const auto count = static_cast<Integer>(state.range(0));
    for (auto _ : state) {
        TLookUp source { nullptr };
        TSubLookUp sub { nullptr };
        sub.SetLookUp(&source);
        TSubSetItems subset { nullptr };
        for (Integer id = 0; id < 100; ++id) subset.Set().Include(id);
        sub.SetItemsSubSet(&subset);
        if (inBatch) source.BeginUpdate();
        for (Integer id = 0; id < count; ++id) source.AddItem(CaptionOf(id), String(), id, String());
        if (inBatch) source.EndUpdate();
        if (sub.GetCount() != std::min<Integer>(count, 100)) state.SkipWithError("the sub-lookup lost items");
        sub.SetLookUp(nullptr);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_item"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FillUnderSubLookUp(benchmark::State& state) { FillUnderSubLookUp(state, false); }
BENCHMARK(BM_FillUnderSubLookUp)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FillUnderSubLookUpInBatch(benchmark::State& state) { FillUnderSubLookUp(state, true); }
BENCHMARK(BM_FillUnderSubLookUpInBatch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Freeing a source that many sub-lookups show, per client told.
void BM_FreeLookUpWithClients(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto source = std::make_unique<TLookUp>(nullptr);
        std::vector<std::unique_ptr<TSubLookUp>> subs;
        for (Integer i = 0; i < count; ++i) {
            subs.push_back(std::make_unique<TSubLookUp>(nullptr));
            subs.back()->SetLookUp(source.get());
        }
        state.ResumeTiming();
        source.reset();
        state.PauseTiming();
        if (subs.back()->GetLookUp() != nullptr) state.SkipWithError("a sub-lookup kept the freed source");
        subs.clear();
        state.ResumeTiming();
    }
    state.counters["per_client"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FreeLookUpWithClients)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
