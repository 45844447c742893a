// Painting 500 check boxes on one form: the owner-drawn check box (drawn on the
// shared scratch bitmap and copied once a paint) against the platform's check box.
#include "controls/checks/QNCheckBox.h"
#include "platform/rtl/IntConversions.h"
#include "platform/stdctrls/Buttons.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"
#include "tools/drawing/CheckBoxBitmaps.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr Integer kBoxes = 500;
constexpr Integer kColumns = 10;

template <typename T>
void BM_Paint500(benchmark::State& state)
{
    InitializeFormsUnit();
    CreateCheckBoxBitmaps();
    auto* form = new TForm(Application);
    form->SetBounds(0, 0, kColumns * 110 + 20, (kBoxes / kColumns) * 20 + 60);
    std::vector<T*> boxes;
    for (Integer i = 0; i < kBoxes; ++i) {
        auto* box = new T(form);
        box->SetParent(form);
        box->SetCaption(u"Pozycja " + IntToStr(i));
        box->SetChecked(i % 2 == 0);
        box->SetBounds(8 + (i % kColumns) * 110, 8 + (i / kColumns) * 20, 100, 17);
        boxes.push_back(box);
    }
    form->Show();
    Application->ProcessMessages();
    for (auto _ : state)
        for (T* box : boxes) box->Repaint();
    state.SetItemsProcessed(state.iterations() * kBoxes);
    delete form;
    FreeCheckBoxBitmaps();
    FinalizeFormsUnit();
}

void BM_PaintQNExtCheckBoxes(benchmark::State& state) { BM_Paint500<TQNExtCheckBox>(state); }
BENCHMARK(BM_PaintQNExtCheckBoxes)->Unit(benchmark::kMillisecond);

void BM_PaintPlatformCheckBoxes(benchmark::State& state) { BM_Paint500<TCheckBox>(state); }
BENCHMARK(BM_PaintPlatformCheckBoxes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
