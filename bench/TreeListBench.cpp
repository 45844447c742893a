// The pack's tree list over many rows: the first paint, a page scrolled and an
// editor opened. Only the rows in view are touched, so the times should hardly
// grow with the number of rows.
#include "platform/os/RegistryHive.h"
#include "platform/pack/editors/cxButtonEditProperties.h"
#include "platform/pack/treelist/cxTL.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputTypes.h"
#include "tools/startup/ProgramUnits.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// A shown form with a tree list of Rows rows under a text and a number column.
class TTreeListOnForm {
public:
    explicit TTreeListOnForm(Integer rows)
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kelvo-bench-" + std::to_string(::getpid()));
        SetRegistryFolder(folder.string());
        InitializeProgramUnits();
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 400, 400);
        Tree = new TcxTreeList(FForm);
        Tree->SetBounds(0, 0, 380, 360);
        Tree->SetParent(FForm);
        TcxTreeListColumn* name = Tree->CreateColumn();
        name->SetPropertiesClass(TcxCustomButtonEditProperties::ClassInfo());
        TcxTreeListColumn* count = Tree->CreateColumn();
        for (Integer i = 0; i < rows; ++i) {
            TcxTreeListNode* node = Tree->Add();
            name->SetValue(node, Variant(u"Row " + IntToStr(i)));
            count->SetValue(node, Variant(i));
        }
        FForm->Show();
        Tree->SetFocus();
        Application->ProcessMessages();
    }
    ~TTreeListOnForm()
    {
        FinalizeProgramUnits();
        ResetRegistryFolder();
    }

    TcxTreeList* Tree;

private:
    TForm* FForm;
};

void BM_TreeListFirstPaint(benchmark::State& state)
{
    TTreeListOnForm shown(static_cast<Integer>(state.range(0)));
    TcxTreeListNode* first = shown.Tree->Root().Items(0);
    for (auto _ : state) {
        // A new row makes the list of shown rows anew, as a first paint finds it.
        first->Collapse();
        first->AddChild();
        first->Expand();
        shown.Tree->Repaint();
        // Every paint sees the same tree: the row goes again, untimed.
        state.PauseTiming();
        first->DeleteChildren();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(shown.Tree->Root().Count() + first->Count());
}

void BM_TreeListPageScroll(benchmark::State& state)
{
    TTreeListOnForm shown(static_cast<Integer>(state.range(0)));
    shown.Tree->SetFocusedNode(shown.Tree->VisibleNode(shown.Tree->VisibleCount() / 2));
    bool down = true;
    for (auto _ : state) {
        Word key = down ? VK_NEXT : VK_PRIOR;
        down = !down;
        shown.Tree->Perform(WM_KEYDOWN, key, 0);
        shown.Tree->Update();
    }
}

void BM_TreeListOpenEditor(benchmark::State& state)
{
    TTreeListOnForm shown(static_cast<Integer>(state.range(0)));
    shown.Tree->SetFocusedNode(shown.Tree->VisibleNode(shown.Tree->VisibleCount() / 2));
    for (auto _ : state) {
        shown.Tree->ShowEditor();
        shown.Tree->HideEditor(false);
        Application->ProcessMessages();
    }
}

BENCHMARK(BM_TreeListFirstPaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TreeListPageScroll)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TreeListOpenEditor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
