// Laying out and painting a tab strip of 10, 100 and 1,000 tabs. Only the tabs
// in view are measured and drawn, so a long strip costs about what a short one does.
#include "controls/tabs/QNTabs.h"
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
