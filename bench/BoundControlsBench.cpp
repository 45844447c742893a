// A shown form of field-bound controls over one record, each control on a field of
// its own: edits, labels and memos on text fields, check boxes on yes/no fields and
// lookup combos on fields that pick from a list. Measured at 50, 500 and 5,000
// controls ("per_control"): building the form, showing it and freeing it, each timed
// alone; one field's change (it refreshes only the one control bound to it; what grows
// with the form is the paint queue's walk over every window), RefreshFields of the
// whole record ("per_control" is one control's share) and painting the whole form
// into the screen image.
#include "bench/BenchUnits.h"
#include "controls/ControlUnits.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScreenImage.h"
#include "records/LookUpCtrls.h"
#include "records/QNDBControls.h"
#include "records/RecordUnits.h"
#include "records/fields/BooleanField.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/StringField.h"
#include "records/lookups/LookUpField.h"
#include "tools/startup/ProgramUnits.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr Integer Columns = 10;
constexpr Integer CellWidth = 150;
constexpr Integer CellHeight = 26;

class TBoundForm {
public:
    // The program's units must stand while the form does.
    explicit TBoundForm(Integer count, bool shown = true)
    {
        FForm = new TForm(Application);
        FForm->SetBounds(0, 0, Columns * CellWidth + 16, (count / Columns + 1) * CellHeight + 16);
        FRecord = new TQNDBRecord(FForm);
        FColours = new TLookUp(FForm);
        for (const char16_t* colour : { u"Czerwony", u"Zielony", u"Niebieski" }) FColours->AddItem(colour, {}, 0, {});
        for (Integer i = 0; i < count; ++i) AddBoundControl(i);
        FChanged = As<TDataStringField>(FRecord->GetField(0));
        if (shown) Show();
    }

    void Show()
    {
        FForm->Show();
        Application->ProcessMessages();
    }

    ~TBoundForm() { delete FForm; }

    TDataStringField& ChangedField() { return *FChanged; }
    TQNDBRecord& Record() { return *FRecord; }
    TForm& Form() { return *FForm; }

private:
    template <typename Control, typename Field>
    void Bind(Integer i, Field* field)
    {
        field->SetName(u"Pole" + IntToStr(i));
        field->SetRecord(FRecord);
        auto* control = new Control(FForm);
        control->SetParent(FForm);
        control->SetBounds(8 + i % Columns * CellWidth, 8 + i / Columns * CellHeight, CellWidth - 4, CellHeight - 4);
        control->SetQNField(field);
    }

    TDataStringField* TextField(Integer i)
    {
        auto* field = new TDataStringField(FForm);
        field->SetCaption(u"Pole " + IntToStr(i));
        field->SetAsString(u"Wartość " + IntToStr(i));
        return field;
    }

    void AddBoundControl(Integer i)
    {
        switch (i % 5) {
        case 0: return Bind<TQNDBEdit>(i, TextField(i));
        case 1: return Bind<TQNDBLabel>(i, TextField(i));
        case 2: {
            auto* field = new TDataBooleanField(FForm);
            field->SetCaption(u"Flaga " + IntToStr(i));
            return Bind<TQNDBCheckBox>(i, field);
        }
        case 3: {
            auto* field = new TDataLookUpField(FForm);
            field->SetLookUp(FColours);
            return Bind<TQNDBLookUpComboBox>(i, field);
        }
        default: return Bind<TQNDBMemo>(i, TextField(i));
        }
    }

    TForm* FForm { nullptr };
    TQNDBRecord* FRecord { nullptr };
    TLookUp* FColours { nullptr };
    TDataStringField* FChanged { nullptr };
};

void PerControl(benchmark::State& state, Integer count)
{
    state.counters["per_control"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Count controls: each round makes a form (shown when Shown) untimed, then times
// Step on it; the form is freed untimed unless Step frees it.
template <typename TStep>
void TimeFormStep(benchmark::State& state, bool shown, TStep step)
{
    const auto count = static_cast<Integer>(state.range(0));
    TBenchUnits units;
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TBoundForm>(count, shown);
        state.ResumeTiming();
        step(form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    PerControl(state, count);
}

// Making the form, its fields and controls, without showing it.
void BM_BuildBoundForm(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    TBenchUnits units;
    for (auto _ : state) {
        auto built = std::make_unique<TBoundForm>(count, false);
        state.PauseTiming();
        if (built->Record().GetFieldCount() != count) state.SkipWithError("a field did not attach");
        built.reset();
        state.ResumeTiming();
    }
    PerControl(state, count);
}
BENCHMARK(BM_BuildBoundForm)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Showing a built form and painting it the first time: the form grows with its
// controls, so its own window's pixels are part of the cost.
void BM_ShowBoundForm(benchmark::State& state)
{
    TimeFormStep(state, false, [](std::unique_ptr<TBoundForm>& form) { form->Show(); });
}
BENCHMARK(BM_ShowBoundForm)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Freeing a shown form, its fields and controls.
void BM_FreeBoundForm(benchmark::State& state)
{
    TimeFormStep(state, true, [](std::unique_ptr<TBoundForm>& form) { form.reset(); });
}
BENCHMARK(BM_FreeBoundForm)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_OneFieldChange(benchmark::State& state)
{
    TBenchUnits units;
    TBoundForm shown(static_cast<Integer>(state.range(0)));
    TDataStringField& field = shown.ChangedField();
    bool flip = false;
    for (auto _ : state) {
        field.SetAsString((flip = !flip) ? u"Kraków" : u"Gdańsk");
        Application->ProcessMessages();
    }
}
BENCHMARK(BM_OneFieldChange)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_RefreshWholeRecord(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    TBenchUnits units;
    TBoundForm shown(count);
    TQNDBRecord& record = shown.Record();
    for (auto _ : state) {
        record.RefreshFields(-1);
        Application->ProcessMessages();
    }
    PerControl(state, count);
}
BENCHMARK(BM_RefreshWholeRecord)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_PaintWholeForm(benchmark::State& state)
{
    TBenchUnits units;
    TBoundForm shown(static_cast<Integer>(state.range(0)));
    TForm& form = shown.Form();
    for (auto _ : state) {
        form.Invalidate();
        benchmark::DoNotOptimize(ComposeScreen());
    }
}
BENCHMARK(BM_PaintWholeForm)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
