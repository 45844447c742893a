// Every list operation a user of a design program runs on long lists (catalogues of
// pipes, fittings, rooms), each at three sizes a hundred times apart, timed per item
// ("per_item": per item added, removed, found or shown, per key typed). The table at
// the end gives each operation's largest time per item over its smallest; an
// operation that costs what its list costs stays near 1, and one above 3 is marked.
// What each iteration builds before its timed step and frees after it is not timed.
#include "bench/BenchUnits.h"
#include "bench/GrowthReporter.h"
#include "controls/tabs/QNTabs.h"
#include "objects/ObjectCollection.h"
#include "objects/StreamableObject.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/IntConversions.h"
#include "platform/stdctrls/CustomMemo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "records/LookUpCtrls.h"
#include "records/fields/BooleanLetters.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/StringField.h"
#include "resources/ProgramResources.h"
#include "tools/intset/IntSet.h"

#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The first benchmark argument is the list size, one of the three sizes that Sizes registers.
Integer Count(const benchmark::State& state) { return static_cast<Integer>(state.range(0)); }

// 0..Count-1 shuffled, the same every run.
std::vector<Integer> Shuffled(Integer count)
{
    std::vector<Integer> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    std::ranges::shuffle(numbers, std::mt19937(42));
    return numbers;
}

// The prefix repeats every 97 numbers, so many captions start alike and only the " nr " part tells
// them apart; 100 gives "Rura 3 nr 100".
String CaptionOf(Integer n) { return u"Rura " + IntToStr(n % 97) + u" nr " + IntToStr(n); }

// Runs Step on a new world made by Make each iteration; only Step is timed.
template <typename TMake, typename TStep>
void TimeStep(benchmark::State& state, double items, TMake make, TStep step)
{
    // Building and freeing the world are bracketed by PauseTiming and ResumeTiming, so only the
    // call to step is timed, even though the world is rebuilt from scratch every iteration.
    for (auto _ : state) {
        state.PauseTiming();
        auto world = make();
        state.ResumeTiming();
        step(*world);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    // Items is the count handled in one iteration; with 1000 items and 2 ms an iteration, per_item
    // is 2 microseconds.
    SetPerItem(state, items);
}

void Sizes(benchmark::internal::Benchmark* bench, Integer smallest)
{
    // Each operation runs at smallest, ten times and a hundred times that size: 100, 1000 and
    // 10000 for From100, and 50, 500 and 5000 for From50.
    bench->Arg(smallest)->Arg(smallest * 10)->Arg(smallest * 100)->Unit(benchmark::kMillisecond);
}
void From100(benchmark::internal::Benchmark* bench) { Sizes(bench, 100); }
void From50(benchmark::internal::Benchmark* bench) { Sizes(bench, 50); }

// --- lookup lists

void FillLookUp(TLookUp& lookUp, const std::vector<Integer>& ids)
{
    // Each id gives a distinct caption and a distinct id string "K" followed by the id; the fourth
    // argument is an empty string for every item.
    for (const Integer id : ids) lookUp.AddItem(CaptionOf(id), u"K" + IntToStr(id), id, String());
}

struct TLookUpWorld {
    // The constructor body runs after Source has been built, but before any item is added to it.
    TLookUpWorld() { InitializeLookUpUnit(); }
    TLookUp Source { nullptr };
};

void BM_LookUpFill(benchmark::State& state)
{
    const auto ids = Shuffled(Count(state));
    TimeStep(state, Count(state), [] { return std::make_unique<TLookUpWorld>(); },
        [&](TLookUpWorld& w) { FillLookUp(w.Source, ids); });
}
BENCHMARK(BM_LookUpFill)->Apply(From100);

// The sort method is set on the empty list, so the fill adds each shuffled item to a list that is
// already sorted; BM_LookUpFillThenSort sets the same method only after the fill, for comparison.
void BM_LookUpFillSorted(benchmark::State& state)
{
    const auto ids = Shuffled(Count(state));
    TimeStep(state, Count(state),
        [] {
            auto w = std::make_unique<TLookUpWorld>();
            w->Source.SetRuntimeSortMethod(lsSortByCaption);
            return w;
        },
        [&](TLookUpWorld& w) { FillLookUp(w.Source, ids); });
}
BENCHMARK(BM_LookUpFillSorted)->Apply(From100);

void BM_LookUpFillThenSort(benchmark::State& state)
{
    const auto ids = Shuffled(Count(state));
    TimeStep(state, Count(state), [] { return std::make_unique<TLookUpWorld>(); },
        [&](TLookUpWorld& w) {
            FillLookUp(w.Source, ids);
            w.Source.SetRuntimeSortMethod(lsSortByCaption);
        });
}
BENCHMARK(BM_LookUpFillThenSort)->Apply(From100);

// The world arrives filled and sorted by caption, and only the switch to sorting by id string is
// timed.
void BM_LookUpResort(benchmark::State& state)
{
    const auto ids = Shuffled(Count(state));
    TimeStep(state, Count(state),
        [&] {
            auto w = std::make_unique<TLookUpWorld>();
            FillLookUp(w->Source, ids);
            w->Source.SetRuntimeSortMethod(lsSortByCaption);
            return w;
        },
        [&](TLookUpWorld& w) { w.Source.SetRuntimeSortMethod(lsSortByIdStr); });
}
BENCHMARK(BM_LookUpResort)->Apply(From100);

void BM_LookUpFindEveryCaption(benchmark::State& state)
{
    const auto ids = Shuffled(Count(state));
    // The lookup is built once, outside the timed loop, and every iteration searches for all
    // captions; the CaptionOf call that builds each key is inside the timed loop.
    TLookUpWorld w;
    FillLookUp(w.Source, ids);
    w.Source.SetRuntimeSortMethod(lsSortByCaption);
    for (auto _ : state)
        for (const Integer id : ids) benchmark::DoNotOptimize(w.Source.IndexOfCaption(CaptionOf(id)));
    SetPerItem(state, Count(state));
}
BENCHMARK(BM_LookUpFindEveryCaption)->Apply(From100);

void BM_LookUpRemoveEveryItem(benchmark::State& state)
{
    const auto ids = Shuffled(Count(state));
    TimeStep(state, Count(state),
        [&] {
            auto w = std::make_unique<TLookUpWorld>();
            FillLookUp(w->Source, ids);
            return w;
        },
        [&](TLookUpWorld& w) {
            // Items are removed in the same shuffled order they were added in.
            for (const Integer id : ids) w.Source.RemoveItemById(id);
        });
}
BENCHMARK(BM_LookUpRemoveEveryItem)->Apply(From100);

// A source that a sub-lookup shows, of the ids 0..SubsetSize-1 (-1: all ids).
struct TSubLookUpWorld : TLookUpWorld {
    // With a subset size of 100 the subset holds ids 0 to 99 whatever size Source grows to.
    explicit TSubLookUpWorld(Integer subsetSize)
    {
        for (Integer id = 0; id < subsetSize; ++id) Subset.Set().Include(id);
        Sub.SetLookUp(&Source);
        Sub.SetItemsSubSet(&Subset);
    }
    // The body runs before Sub, Subset and the base's Source are destroyed, so the sub-lookup is
    // detached from Source while both still exist.
    ~TSubLookUpWorld() { Sub.SetLookUp(nullptr); }
    TSubSetItems Subset { nullptr };
    TSubLookUp Sub { nullptr };
};

// The sub-lookup shows a fixed 100 ids while the sorted source grows to the benchmark size, so
// per_item shows how the source's growth alone affects each added item.
void BM_FillSortedUnderSubLookUpOf100(benchmark::State& state)
{
    const auto ids = Shuffled(Count(state));
    TimeStep(state, Count(state),
        [] {
            auto w = std::make_unique<TSubLookUpWorld>(100);
            w->Source.SetRuntimeSortMethod(lsSortByCaption);
            return w;
        },
        [&](TSubLookUpWorld& w) { FillLookUp(w.Source, ids); });
}
BENCHMARK(BM_FillSortedUnderSubLookUpOf100)->Apply(From100);

void BM_AppendUnderSubLookUpOfAll(benchmark::State& state)
{
    const Integer count = Count(state);
    // The ids here are in order and the subset holds every one of them, so each added item lands
    // at the end of the source and is also shown by the sub-lookup.
    std::vector<Integer> ids(static_cast<std::size_t>(count));
    std::iota(ids.begin(), ids.end(), 0);
    TimeStep(state, count, [&] { return std::make_unique<TSubLookUpWorld>(count); },
        [&](TSubLookUpWorld& w) { FillLookUp(w.Source, ids); });
}
BENCHMARK(BM_AppendUnderSubLookUpOfAll)->Apply(From100);

// Count sub-lookups show one source; they leave in the order they joined, or last first.
void RemoveClients(benchmark::State& state, bool joinOrder)
{
    // Each sub-lookup is owned by Subs and joined to Source during the untimed build; Count(state)
    // is both their number and the item count.
    struct TWorld : TLookUpWorld {
        std::vector<std::unique_ptr<TSubLookUp>> Subs;
    };
    TimeStep(state, Count(state),
        [&] {
            auto w = std::make_unique<TWorld>();
            for (Integer i = 0; i < Count(state); ++i) {
                w->Subs.push_back(std::make_unique<TSubLookUp>(nullptr));
                w->Subs.back()->SetLookUp(&w->Source);
            }
            return w;
        },
        [&](TWorld& w) {
            // In join order each pointer is reset where it stands and the vector keeps its null
            // entries until the untimed reset; otherwise pop_back destroys the last joined first.
            if (joinOrder)
                for (auto& sub : w.Subs) sub.reset();
            else
                while (!w.Subs.empty()) w.Subs.pop_back();
        });
}
void BM_RemoveClientsInJoinOrder(benchmark::State& state) { RemoveClients(state, true); }
BENCHMARK(BM_RemoveClientsInJoinOrder)->Apply(From100);
void BM_RemoveClientsLastFirst(benchmark::State& state) { RemoveClients(state, false); }
BENCHMARK(BM_RemoveClientsLastFirst)->Apply(From100);

// A shown form with a lookup combo and a lookup list box on one lookup.
struct TLookUpControlsWorld {
    TLookUpControlsWorld()
    {
        // Combo and List are created with Form as their owner; the destructor deletes only Form,
        // and does so before the Source member is destroyed.
        Form = new TForm(Application);
        Form->SetBounds(0, 0, 400, 300);
        Combo = new TLookUpComboBox0(Form);
        Combo->SetParent(Form);
        Combo->SetLookUp(&Source);
        List = new TLookUpListBox0(Form);
        List->SetParent(Form);
        List->SetBounds(0, 40, 200, 200);
        List->SetLookUp(&Source);
        // The form is shown and pending messages handled during the untimed build, so the timed
        // step starts with both controls already on screen.
        Form->Show();
        Application->ProcessMessages();
    }
    ~TLookUpControlsWorld() { delete Form; }
    TBenchUnits Units;
    TLookUp Source { nullptr };
    TForm* Form;
    TLookUpComboBox0* Combo;
    TLookUpListBox0* List;
};

void FillShownLookUp(benchmark::State& state, bool inBatch)
{
    const auto ids = Shuffled(Count(state));
    TimeStep(state, Count(state), [] { return std::make_unique<TLookUpControlsWorld>(); },
        [&](TLookUpControlsWorld& w) {
            // In batch mode the whole fill is bracketed by BeginUpdate and EndUpdate; the
            // ProcessMessages that follows is timed in both modes, so the controls' handling of
            // the fill counts toward the per-item time.
            if (inBatch) w.Source.BeginUpdate();
            FillLookUp(w.Source, ids);
            if (inBatch) w.Source.EndUpdate();
            Application->ProcessMessages();
        });
}
void BM_FillLookUpShownByComboAndList(benchmark::State& state) { FillShownLookUp(state, false); }
BENCHMARK(BM_FillLookUpShownByComboAndList)->Apply(From50);
void BM_FillLookUpShownByComboAndListInBatch(benchmark::State& state) { FillShownLookUp(state, true); }
BENCHMARK(BM_FillLookUpShownByComboAndListInBatch)->Apply(From50);

// --- tab strips

struct TStripsWorld {
    TStripsWorld()
    {
        Form = new TForm(Application);
        // Both strips are created with Form as owner and parented to it, so deleting Form in the
        // destructor is the only cleanup.
        for (auto*& strip : Strips) {
            strip = new TQNTabSetExt(Form);
            strip->SetParent(Form);
        }
    }
    ~TStripsWorld() { delete Form; }
    TBenchUnits Units;
    TForm* Form;
    TQNTabSetExt* Strips[2];
};

// Count tabs, each given an id of its own, to one strip or to two in turn.
void AddTabsWithIds(benchmark::State& state, int strips)
{
    TimeStep(state, Count(state), [] { return std::make_unique<TStripsWorld>(); },
        [&](TStripsWorld& w) {
            for (Integer i = 0; i < Count(state); ++i) {
                // With one strip every tab goes to Strips[0]; with two, even i go to strip 0 and
                // odd i to strip 1, so i = 5 lands on strip 1 with id 1005.
                TTabs* tabs = w.Strips[i % strips]->GetTabs();
                const Integer at = tabs->Add(u"Zakładka " + IntToStr(i));
                tabs->TabObject(at)->Id = 1000 + i;
            }
        });
}
void BM_AddTabsWithOwnIds(benchmark::State& state) { AddTabsWithIds(state, 1); }
BENCHMARK(BM_AddTabsWithOwnIds)->Apply(From100);
void BM_AddTabsToTwoStripsInTurn(benchmark::State& state) { AddTabsWithIds(state, 2); }
BENCHMARK(BM_AddTabsToTwoStripsInTurn)->Apply(From100);

// Each step deletes index 0 of the remaining tabs until none are left, so every deletion is from
// the front of the strip.
void BM_DeleteTabsFromTheFront(benchmark::State& state)
{
    TimeStep(state, Count(state),
        [&] {
            auto w = std::make_unique<TStripsWorld>();
            for (Integer i = 0; i < Count(state); ++i) w->Strips[0]->GetTabs()->Add(u"Zakładka " + IntToStr(i));
            return w;
        },
        [&](TStripsWorld& w) {
            while (w.Strips[0]->GetTabs()->Count() > 0) w.Strips[0]->GetTabs()->Delete(0);
        });
}
BENCHMARK(BM_DeleteTabsFromTheFront)->Apply(From100);

// --- records with view formats

class TBenchForm : public TComponent {
public:
    // A component with no owner, used as the owner of the record and of its fields.
    TBenchForm() : TComponent(nullptr) {}
};

// A record with a view format and Count attached fields that have formats of their own.
struct TFormattedRecordWorld {
    explicit TFormattedRecordWorld(Integer count)
    {
        // The string table and boolean letters are installed in every build, before the record and
        // fields are created.
        InstallStringTable(StringTableSource());
        LoadBooleanLetters();
        Form = std::make_unique<TBenchForm>();
        Rec = new TQNDBRecord(Form.get());
        Rec->SetName(u"Rec");
        Rec->SetHasViewFormat(true);
        // Fields are named Pole0 to Pole(count-1), each owned by Form and attached to Rec; Fields
        // keeps raw pointers to them, in attach order.
        for (Integer i = 0; i < count; ++i) {
            auto* field = new TDataStringField(Form.get());
            field->SetName(u"Pole" + IntToStr(i));
            field->SetHasViewFormat(true);
            field->SetRecord(Rec);
            Fields.push_back(field);
        }
    }
    std::unique_ptr<TBenchForm> Form;
    TQNDBRecord* Rec;
    std::vector<TDataStringField*> Fields;
};

void BM_DetachFormattedFields(benchmark::State& state)
{
    TimeStep(state, Count(state), [&] { return std::make_unique<TFormattedRecordWorld>(Count(state)); },
        [](TFormattedRecordWorld& w) {
            // Fields are detached in the order they were attached, each by setting its record to
            // null.
            for (TDataStringField* field : w.Fields) field->SetRecord(nullptr);
        });
}
BENCHMARK(BM_DetachFormattedFields)->Apply(From50);

void BM_FreeFormattedRecordForm(benchmark::State& state)
{
    TimeStep(state, Count(state), [&] { return std::make_unique<TFormattedRecordWorld>(Count(state)); },
        [](TFormattedRecordWorld& w) { w.Form.reset(); });
}
BENCHMARK(BM_FreeFormattedRecordForm)->Apply(From50);

// --- memo

struct TMemoWorld {
    TMemoWorld()
    {
        Form = new TForm(Application);
        Form->SetBounds(100, 100, 420, 260);
        Memo = new TMemo(Form);
        Memo->SetParent(Form);
        Memo->SetBounds(10, 10, 380, 200);
        Form->Show();
        // The form is shown and the memo focused before any use of the world, and pending messages
        // are processed so the memo is on screen.
        Memo->SetFocus();
        Application->ProcessMessages();
    }
    ~TMemoWorld() { delete Form; }
    TBenchUnits Units;
    TForm* Form;
    TMemo* Memo;
};

void BM_MemoLinesAdd(benchmark::State& state)
{
    TimeStep(state, Count(state), [] { return std::make_unique<TMemoWorld>(); },
        [&](TMemoWorld& w) {
            // Each iteration appends Count lines to a fresh, empty memo.
            for (Integer i = 0; i < Count(state); ++i) w.Memo->GetLines()->Add(u"Wiersz " + IntToStr(i));
        });
}
BENCHMARK(BM_MemoLinesAdd)->Apply(From100);

void BM_MemoLinesRead(benchmark::State& state)
{
    TMemoWorld w;
    // The memo is filled once, outside the timed loop, and every iteration reads each line by its
    // index.
    for (Integer i = 0; i < Count(state); ++i) w.Memo->GetLines()->Add(u"Wiersz " + IntToStr(i));
    for (auto _ : state)
        for (Integer i = 0; i < Count(state); ++i) benchmark::DoNotOptimize(w.Memo->GetLines()->Strings(i));
    SetPerItem(state, Count(state));
}
BENCHMARK(BM_MemoLinesRead)->Apply(From100);

// One key typed and taken back in the middle of one wrapped paragraph of Count words.
void BM_TypeIntoWrappedParagraph(benchmark::State& state)
{
    TMemoWorld w;
    String text;
    // Each word is seven characters ("słowo", a digit, a space), so with 50 words the text has 350
    // characters and the caret goes to 175, the start of the 26th word.
    for (Integer i = 0; i < Count(state); ++i) text += u"słowo" + IntToStr(i % 10) + u" ";
    w.Memo->SetText(text);
    w.Memo->SetSelStart(static_cast<Integer>(text.size() / 2));
    Application->ProcessMessages();
    // Each iteration types '7' and takes it back with Backspace, updating the memo after each key,
    // so every iteration starts from the same text and caret.
    for (auto _ : state) {
        InjectChar(u'7');
        Application->ProcessMessages();
        w.Memo->Update();
        InjectKeyDown(VK_BACK);
        InjectKeyUp(VK_BACK);
        Application->ProcessMessages();
        w.Memo->Update();
    }
    // Per key: a growth here is the cost of one key growing with the paragraph.
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeIntoWrappedParagraph)->Apply(From50);

// --- integer sets

// A set of Count chunks (every 256th value); one chunk is emptied and filled again.
void BM_EmptyAndRefillOneChunk(benchmark::State& state)
{
    TIntSet set;
    for (Integer chunk = 0; chunk < Count(state); ++chunk) set.Include(chunk * 256);
    // With 100 chunks this is 50 * 256 = 12800; the Exclude and Include pair restores the set, so
    // every iteration sees the same set.
    const Integer middle = Count(state) / 2 * 256;
    for (auto _ : state) {
        set.Exclude(middle);
        set.Include(middle);
    }
    // Each iteration is one Exclude and one Include, so per_item is the time of that pair.
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmptyAndRefillOneChunk)->Apply(From100);

// --- object collections

class TSmallItem : public TStreamableObject {
public:
    explicit TSmallItem(Integer key) : Key(key) {}
    Integer Key;
};

struct TCollectionWorld {
    explicit TCollectionWorld(Integer filled)
    {
        // The collection is filled with keys 0 to filled-1, in that order.
        for (Integer i = 0; i < filled; ++i) Items.Insert(new TSmallItem(i));
    }
    TObjectCollection Items;
};

void BM_CollectionInsertInTheMiddle(benchmark::State& state)
{
    TimeStep(state, Count(state), [] { return std::make_unique<TCollectionWorld>(0); },
        [&](TCollectionWorld& w) {
            // The index is half the current count, so the first two items go in at 0 and the third
            // at 1.
            for (Integer i = 0; i < Count(state); ++i) w.Items.InsertAt(w.Items.GetCount() / 2, new TSmallItem(i));
        });
}
BENCHMARK(BM_CollectionInsertInTheMiddle)->Apply(From100);

void BM_CollectionFreeFromTheFront(benchmark::State& state)
{
    TimeStep(state, Count(state), [&] { return std::make_unique<TCollectionWorld>(Count(state)); },
        [](TCollectionWorld& w) {
            while (w.Items.GetCount() > 0) w.Items.FreeAt(0);
        });
}
BENCHMARK(BM_CollectionFreeFromTheFront)->Apply(From100);

void BM_CollectionFreeAll(benchmark::State& state)
{
    TimeStep(state, Count(state), [&] { return std::make_unique<TCollectionWorld>(Count(state)); },
        [](TCollectionWorld& w) { w.Items.FreeAll(); });
}
BENCHMARK(BM_CollectionFreeAll)->Apply(From100);


} // namespace

// The main function reports through TGrowthReporter, so only runs that set a per_item counter
// appear in the growth table.
KELVO_GROWTH_BENCH_MAIN();
