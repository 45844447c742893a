// Adding the tabs of a strip, loading a strip stored with its form, laying it out and
// painting it at three sizes ten times apart. Adding and loading are timed per tab
// ("items_per_second", "per_tab"), so that growth shows in one table; only the tabs
// in view are measured and drawn, so a long strip costs about what a short one does.
#include "controls/tabs/QNTabs.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/classes/Writer.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"
#include "tools/drawing/ImageListBitmap.h"

#include <benchmark/benchmark.h>

namespace {

// A shown form with one strip of Count tabs "Zakładka N", the last one selected.
class TStripOnForm {
public:
    explicit TStripOnForm(Integer count)
    {
        InitializeFormsUnit();
        InitializeDrawingHelpersUnit();
        FForm = new TForm(Application);
        FForm->SetBounds(0, 0, 640, 100);
        FStrip = new TQNTabSetExt(FForm);
        FStrip->SetParent(FForm);
        FStrip->SetBounds(8, 8, 600, 22);
        FStrip->GetTabs()->BeginUpdate();
        for (Integer i = 0; i < count; ++i) FStrip->GetTabs()->Add(u"Zakładka " + IntToStr(i) + u"|Podpowiedź");
        FStrip->GetTabs()->EndUpdate();
        FForm->Show();
        Application->ProcessMessages();
        FStrip->SetTabIndex(count - 1);
        FStrip->Repaint();
    }

    ~TStripOnForm()
    {
        delete FForm;
        FinalizeDrawingHelpersUnit();
        FinalizeFormsUnit();
    }

    TQNTabSetExt& Strip() { return *FStrip; }

private:
    TForm* FForm { nullptr };
    TQNTabSetExt* FStrip { nullptr };
};

// Count tabs added to a new strip in one update; making and freeing the strip is not timed.
void BM_AddTabs(benchmark::State& state)
{
    InitializeFormsUnit();
    const auto count = static_cast<Integer>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* form = new TForm(Application);
        auto* strip = new TQNTabSetExt(form);
        strip->SetParent(form);
        state.ResumeTiming();
        strip->GetTabs()->BeginUpdate();
        for (Integer i = 0; i < count; ++i) strip->GetTabs()->Add(u"Zakładka " + IntToStr(i) + u"|Podpowiedź");
        strip->GetTabs()->EndUpdate();
        state.PauseTiming();
        delete form;
        state.ResumeTiming();
    }
    FinalizeFormsUnit();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddTabs)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);

// A form with a strip of Count tabs, every tab with a hint, every tenth disabled,
// stored once; each round reads it into a new form (freeing that is not timed).
void BM_LoadStoredStrip(benchmark::State& state)
{
    InitializeFormsUnit();
    InitializeQNTabsUnit();
    const auto count = static_cast<Integer>(state.range(0));
    TMemoryStream stored;
    {
        TForm form(Application);
        form.SetName(u"Form");
        auto* strip = new TQNTabSetExt(&form);
        strip->SetName(u"Strip");
        strip->SetParent(&form);
        strip->GetTabs()->BeginUpdate();
        for (Integer i = 0; i < count; ++i)
            strip->GetTabs()->Add(u"Zakładka " + IntToStr(i) + u"|Podpowiedź" + (i % 10 == 9 ? u"¤N" : u""));
        strip->GetTabs()->EndUpdate();
        TWriter(stored).WriteDescendent(form);
    }
    for (auto _ : state) {
        stored.SetPosition(0);
        auto* form = new TForm(Application);
        TReader(stored).ReadRootComponent(form);
        state.PauseTiming();
        if (form->ComponentCount() != 1 || As<TQNTabSetExt>(form->Components(0))->GetTabs()->Count() != count)
            state.SkipWithError("the strip did not read back");
        delete form;
        state.ResumeTiming();
    }
    FinalizeQNTabsUnit();
    FinalizeFormsUnit();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["per_tab"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadStoredStrip)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);

void BM_Layout(benchmark::State& state)
{
    TStripOnForm shown(static_cast<Integer>(state.range(0)));
    TQNTabSetExt& strip = shown.Strip();
    for (auto _ : state)
        benchmark::DoNotOptimize(strip.Layout(strip.GetStartMargin() + strip.GetMargin(), strip.GetWidth(),
            strip.FirstIndex(), strip.Canvas()));
}
BENCHMARK(BM_Layout)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FullPaint(benchmark::State& state)
{
    TStripOnForm shown(static_cast<Integer>(state.range(0)));
    for (auto _ : state) shown.Strip().Repaint();
}
BENCHMARK(BM_FullPaint)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
