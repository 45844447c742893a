// Opening a pop-up list at a screen rectangle over 1,000, 10,000 and 100,000
// items: the layout (every item measured), the window and its first paint.
// Each open runs in a child process, so that its peak memory can be told
// (growth of the child's max RSS over the open) and a failing open cannot end
// the run. "surface_bytes" are the pixels the window system holds for the
// pop-up; they should not grow with the items, and the open time should stay
// within a small factor.
#include "platform/os/StringTable.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Painting.h"
#include "platform/ui/WindowSurface.h"
#include "records/lookups/LookUp.h"
#include "records/lookups/LookUpList.h"
#include "records/lookups/LookUpUnit.h"
#include "resources/ProgramResources.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

struct TOpenFigures {
    double Seconds { 0 };
    double PeakGrowthBytes { 0 };
    double SurfaceBytes { 0 };
    double Width { 0 };
};

long MaxRssKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// In the child: the lookup made untimed, then one open and paint.
TOpenFigures OpenOnce(Integer count)
{
    const TBenchLookUp items(count);
    const long rssBefore = MaxRssKilobytes();
    const auto start = std::chrono::steady_clock::now();
    auto* list = new TLookUpList(nullptr);
    list->AnchorRect = Rect(100, 100, 260, 120);
    list->SetLookUp(items.LookUp);
    list->HandleNeeded();
    UpdateWindow(list->GetHandle());
    TOpenFigures figures;
    figures.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figures.PeakGrowthBytes = static_cast<double>(MaxRssKilobytes() - rssBefore) * 1024.0;
    figures.SurfaceBytes = static_cast<double>(WindowSurfaceBytes());
    figures.Width = list->GetWidth();
    delete list;
    Application->ProcessMessages();
    return figures;
}

// Runs OpenOnce in a child; False when the child did not come back with figures.
bool OpenInChild(Integer count, TOpenFigures& figures)
{
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const TOpenFigures measured = OpenOnce(count);
        const bool written = write(channel[1], &measured, sizeof measured) == static_cast<ssize_t>(sizeof measured);
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    const bool read = child > 0 && ::read(channel[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    close(channel[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_OpenPopupList(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    TOpenFigures figures;
    for (auto _ : state) {
        if (!OpenInChild(count, figures)) {
            state.SkipWithError("the pop-up could not be opened (the child ended without figures)");
            return;
        }
        state.SetIterationTime(figures.Seconds);
    }
    state.counters["peak_growth_MB"] = figures.PeakGrowthBytes / 1e6;
    state.counters["surface_bytes"] = figures.SurfaceBytes;
    state.counters["width"] = figures.Width;
}
BENCHMARK(BM_OpenPopupList)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PopupListLayout)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
