// A record of string fields, each bound to one control: building the record (naming
// and attaching every field), refreshing every control, finding fields by name (the
// record's plain and indexed look-ups against a std::map of the same names), by name
// CRC, and storing and loading every value through one object stream kept in memory.
// Building, freeing, refreshing and finding by name run at three sizes ten times apart,
// so that growth shows in one table; the rest with 1,000. "per_field" is the time of
// one field (one field attached or freed, one control refreshed, one look-up, one
// value stored and read). Attaching also runs on a record with a view format, whose
// fields have formats of their own.
#include "objects/ObjectStream.h"
#include "objects/StrCrc.h"
#include "platform/os/StringTable.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Controls.h"
#include "records/fields/BooleanLetters.h"
#include "records/fields/QNBoundControl.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/StringField.h"
#include "records/viewformats/ViewFormat.h"
#include "resources/ProgramResources.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// A bound control that only counts what its field asks of it.
class TCountingControl : public TControl, public IQNBoundControl {
public:
    TCountingControl() : TControl(nullptr) {}
    void Bind(TCustomQNField* field)
    {
        FField = field;
        field->RegisterControl(this);
    }
    ~TCountingControl() override
    {
        if (FField) FField->UnregisterControl(this);
    }
    void ShowFieldValue() override { ++Values; }
    void ApplyFieldProperties() override { ++Props; }
    void StoreToField() override {}
    bool SkipsWriteBack() const override { return false; }
    void ReleaseField() override
    {
        if (FField) FField->UnregisterControl(this);
        FField = nullptr;
    }

    Integer Values { 0 };
    Integer Props { 0 };

private:
    TCustomQNField* FField { nullptr };
};

class TBenchForm : public TComponent {
public:
    TBenchForm() : TComponent(nullptr) {}
};

String FieldName(Integer i) { return u"FieldNo" + IntToStr(i); }

// Count fields named FieldNo0, FieldNo1, ... on one record, each holding a short text
// and bound to its own control; the probes are every name (and its CRC) once, shuffled.
struct TRecordFixture {
    explicit TRecordFixture(Integer count)
    {
        InstallStringTable(StringTableSource());
        LoadBooleanLetters();
        Rec = new TQNDBRecord(&Form);
        Rec->SetName(u"Rec");
        for (Integer i = 0; i < count; ++i) {
            auto* field = new TDataStringField(&Form);
            field->SetName(FieldName(i));
            field->SetRecord(Rec);
            field->SetAsString(u"Wartość " + IntToStr(i));
            Controls.push_back(std::make_unique<TCountingControl>());
            Controls.back()->Bind(field);
            Fields.push_back(field);
            Map.emplace(field->GetName(), field);
        }
        for (Integer i = 0; i < count; ++i) Probes.push_back(FieldName(i));
        std::shuffle(Probes.begin(), Probes.end(), std::mt19937(42));
        for (const String& name : Probes) CrcProbes.push_back(StrCrc32(name));
        Rec->FindFieldByNameIndexed(Probes.front()); // builds the index
    }
    ~TRecordFixture() { Controls.clear(); }

    TBenchForm Form;
    TQNDBRecord* Rec { nullptr };
    std::vector<TDataStringField*> Fields;
    std::vector<std::unique_ptr<TCountingControl>> Controls;
    std::map<String, TCustomQNField*> Map;
    std::vector<String> Probes;
    std::vector<Integer> CrcProbes;
};

TRecordFixture& Fixture(Integer count)
{
    static std::map<Integer, std::unique_ptr<TRecordFixture>> fixtures;
    auto& fixture = fixtures[count];
    if (!fixture) fixture = std::make_unique<TRecordFixture>(count);
    return *fixture;
}

void PerField(benchmark::State& state, Integer count)
{
    state.counters["per_field"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RefreshFields(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    TRecordFixture& f = Fixture(count);
    for (auto _ : state) f.Rec->RefreshFields(-1);
    benchmark::DoNotOptimize(f.Controls.front()->Values);
    PerField(state, count);
}
BENCHMARK(BM_RefreshFields)->Arg(1000)->Arg(10000);

// Count named fields on a new form, attached to a new record by Attach; only the
// attaching is timed when CreatingTimed is false. Freeing the form is not timed. With
// ViewFormats the record and every field have a view format before the attaching.
template <typename TAttach>
void BuildRecord(benchmark::State& state, bool creatingTimed, TAttach attach, bool viewFormats = false)
{
    const auto count = static_cast<Integer>(state.range(0));
    InstallStringTable(StringTableSource());
    LoadBooleanLetters();
    for (auto _ : state) {
        if (!creatingTimed) state.PauseTiming();
        auto form = std::make_unique<TBenchForm>();
        auto* rec = new TQNDBRecord(form.get());
        rec->SetName(u"Rec");
        rec->SetHasViewFormat(viewFormats);
        std::vector<TDataStringField*> fields;
        for (Integer i = 0; i < count; ++i) {
            fields.push_back(new TDataStringField(form.get()));
            fields.back()->SetName(FieldName(i));
            fields.back()->SetHasViewFormat(viewFormats);
        }
        if (!creatingTimed) state.ResumeTiming();
        for (TDataStringField* field : fields) attach(field, rec);
        benchmark::DoNotOptimize(rec->GetFieldCount());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    PerField(state, count);
}

// Creates, names and attaches every field.
void BM_BuildRecord(benchmark::State& state)
{
    BuildRecord(state, true, [](TDataStringField* field, TQNDBRecord* rec) { field->SetRecord(rec); });
}
BENCHMARK(BM_BuildRecord)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);

// Attaches fields already named.
void BM_AttachFields(benchmark::State& state)
{
    BuildRecord(state, false, [](TDataStringField* field, TQNDBRecord* rec) { field->SetRecord(rec); });
}
// The untimed making and freeing of each round costs far more than the attaching: a
// short minimum time keeps the rounds few.
BENCHMARK(BM_AttachFields)->RangeMultiplier(10)->Range(100, 10000)->MinTime(0.02)->Unit(benchmark::kMillisecond);

// Attaches fields that have their own view formats to a record that has one: each
// attach links the field's format under the record's.
void BM_AttachFieldsWithViewFormat(benchmark::State& state)
{
    BuildRecord(state, false, [](TDataStringField* field, TQNDBRecord* rec) { field->SetRecord(rec); }, true);
}
BENCHMARK(BM_AttachFieldsWithViewFormat)->RangeMultiplier(10)->Range(100, 10000)->MinTime(0.02)->Unit(benchmark::kMillisecond);

// Frees a form of Count named fields attached to its record, the fields first (the
// last made goes first); making the form is not timed.
void BM_FreeRecordFields(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    InstallStringTable(StringTableSource());
    LoadBooleanLetters();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TBenchForm>();
        auto* rec = new TQNDBRecord(form.get());
        rec->SetName(u"Rec");
        for (Integer i = 0; i < count; ++i) {
            auto* field = new TDataStringField(form.get());
            field->SetName(FieldName(i));
            field->SetRecord(rec);
        }
        rec->FindFieldByNameIndexed(FieldName(0)); // builds the index
        state.ResumeTiming();
        form.reset();
    }
    PerField(state, count);
}
BENCHMARK(BM_FreeRecordFields)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);

template <typename TFind>
void RunNameProbes(benchmark::State& state, TFind find)
{
    TRecordFixture& f = Fixture(static_cast<Integer>(state.range(0)));
    for (auto _ : state)
        for (const String& name : f.Probes) benchmark::DoNotOptimize(find(f, name));
    PerField(state, static_cast<Integer>(f.Probes.size()));
}

void BM_FindFieldByName(benchmark::State& state)
{
    RunNameProbes(state, [](TRecordFixture& f, const String& name) { return f.Rec->FindFieldByName(name); });
}
BENCHMARK(BM_FindFieldByName)->RangeMultiplier(10)->Range(100, 10000);

void BM_FindFieldByNameIndexed(benchmark::State& state)
{
    RunNameProbes(state, [](TRecordFixture& f, const String& name) { return f.Rec->FindFieldByNameIndexed(name); });
}
BENCHMARK(BM_FindFieldByNameIndexed)->RangeMultiplier(10)->Range(100, 10000);

void BM_StdMapFind(benchmark::State& state)
{
    RunNameProbes(state, [](TRecordFixture& f, const String& name) { return f.Map.find(name)->second; });
}
BENCHMARK(BM_StdMapFind)->RangeMultiplier(10)->Range(100, 10000);

void BM_FindFieldByNameCrc(benchmark::State& state)
{
    TRecordFixture& f = Fixture(1000);
    for (auto _ : state)
        for (Integer crc : f.CrcProbes) benchmark::DoNotOptimize(f.Rec->FindFieldByNameCrc(crc));
    PerField(state, static_cast<Integer>(f.CrcProbes.size()));
}
BENCHMARK(BM_FindFieldByNameCrc);

String ScratchFile()
{
    const std::string file = (std::filesystem::temp_directory_path() /
        ("kelvo-bench-fields-" + std::to_string(getpid()))).string();
    return String(file.begin(), file.end());
}

// One round: every value stored into a stream kept in memory, which reaches its
// file (in the page cache) on Flush, then every value loaded back into fields
// emptied with the clock stopped, so that each load really sets a text.
void BM_StoreAndLoadValues(benchmark::State& state)
{
    TRecordFixture& f = Fixture(1000);
    const String file = ScratchFile();
    for (auto _ : state) {
        {
            TObjectStream writer(file, ObjectStreamCreateMode, true, true);
            for (const TDataStringField* field : f.Fields) field->StoreToStream(writer);
            writer.Flush();
        }
        state.PauseTiming();
        for (TDataStringField* field : f.Fields) field->SetAsString(String());
        state.ResumeTiming();
        TObjectStream reader(file, 0, true, true);
        for (TDataStringField* field : f.Fields) field->LoadFromStream(reader);
    }
    std::filesystem::remove(std::filesystem::path(std::u16string(file)));
    PerField(state, static_cast<Integer>(f.Fields.size()));
}
BENCHMARK(BM_StoreAndLoadValues)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
