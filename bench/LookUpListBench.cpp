// Opening a pop-up list at a screen rectangle: the layout (every item measured)
// and the first paint, over 10,000 items and over 100, and the layout alone. A
// pop-up of 10,000 items reaches far beyond the screen; "cells_painted" shows
// that only the cells on the screen are drawn, so the paint does not grow with
// the items.
#include "platform/os/StringTable.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Painting.h"
#include "records/lookups/LookUp.h"
#include "records/lookups/LookUpList.h"
#include "records/lookups/LookUpUnit.h"
#include "resources/ProgramResources.h"

#include <benchmark/benchmark.h>

namespace {

// The units a list needs, and a lookup of Count items.
class TBenchLookUp {
public:
    explicit TBenchLookUp(Integer count)
    {
        InstallStringTable(StringTableSource());
        InitializeFormsUnit();
        InitializeLookUpUnit();
        LookUp = new TLookUp(nullptr);
        for (Integer i = 0; i < count; ++i)
            LookUp->AddItem(u"Pozycja listy " + IntToStr(i), u"P" + IntToStr(i), i, u"");
    }
    ~TBenchLookUp()
    {
        delete LookUp;
        FinalizeLookUpUnit();
        FinalizeFormsUnit();
    }
    TBenchLookUp(const TBenchLookUp&) = delete;
    TBenchLookUp& operator=(const TBenchLookUp&) = delete;

    TLookUp* LookUp;
};

void BM_OpenPopupList(benchmark::State& state)
{
    const TBenchLookUp items(static_cast<Integer>(state.range(0)));
    TLookUp* lookUp = items.LookUp;
    Integer painted = 0;
    for (auto _ : state) {
        auto* list = new TLookUpList(nullptr);
        list->AnchorRect = Rect(100, 100, 260, 120);
        list->SetLookUp(lookUp);
        // Counts the cells drawn and leaves the drawing to the lookup.
        list->OnDrawItem = [&](TControl* control, TCanvas& canvas, TDisplayStyle style, Integer index,
                               Integer margin, TRect rect, TAlignment alignment, TOwnerDrawState drawState,
                               Integer pictureWidth) {
            ++painted;
            lookUp->DrawItem(control, canvas, style, index, margin, rect, alignment, drawState, pictureWidth);
        };
        list->HandleNeeded();
        UpdateWindow(list->GetHandle());
        state.PauseTiming();
        delete list;
        Application->ProcessMessages();
        state.ResumeTiming();
    }
    state.counters["cells_painted"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenPopupList)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// The layout without a window: measuring every item and sizing the list.
void BM_PopupListLayout(benchmark::State& state)
{
    const TBenchLookUp items(static_cast<Integer>(state.range(0)));
    TLookUpList list(nullptr);
    list.AnchorRect = Rect(100, 100, 260, 120);
    list.SetLookUp(items.LookUp);
    for (auto _ : state) list.CalculateLayout();
    state.counters["width"] = list.GetWidth();
}
BENCHMARK(BM_PopupListLayout)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
