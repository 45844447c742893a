// A tree list of field columns over many rows of records: the first paint, a
// page scrolled and an editor opened. Every cell asked about links the record
// to its row, but only the rows in view are asked, so the times should hardly
// grow with the number of rows.
#include "objects/LinesItem.h"
#include "platform/os/RegistryHive.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/InputTypes.h"
#include "records/RecordUnits.h"
#include "records/fields/BooleanField.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/StringField.h"
#include "records/treelist/QNcxTreeList.h"
#include "tools/startup/ProgramUnits.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// One row: the record it names, and the values its fields show.
class TBenchRow : public TLinesItem {
public:
    TObject* GetDataObject() const override { return Record; }

    TObject* Record { nullptr };
    String Name;
    bool Done { false };
};

// A shown form with a field tree list of Rows rows over one record with a
// string field (with a pull-down button) and a boolean field.
class TFieldTreeListOnForm {
public:
    explicit TFieldTreeListOnForm(Integer rows)
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kelvo-bench-" + std::to_string(::getpid()));
        SetRegistryFolder(folder.string());
        InitializeProgramUnits();
        InitializeRecordUnits();
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 400, 400);
        auto* record = new TQNDBRecord(FForm);
        auto* name = new TDataStringField(FForm);
        name->SetName(u"Name");
        name->SetBtnStyle(btnsDots);
        name->SetRecord(record);
        auto* done = new TDataBooleanField(FForm);
        done->SetName(u"Done");
        done->SetRecord(record);
        record->OnFLinkObject = [name, done](TCustomQNDBRecord* sender) {
            const auto* row = dynamic_cast<const TBenchRow*>(sender->LinkedObject());
            if (!row) return;
            name->SetAsString(row->Name);
            done->SetAsBoolean(row->Done);
        };
        Tree = new TQNcxTreeList(FForm);
        Tree->SetBounds(0, 0, 380, 360);
        Tree->SetParent(FForm);
        auto* nameColumn = static_cast<TQNcxTreeListColumn*>(Tree->CreateColumn(TQNcxTreeListColumn::ClassInfo()));
        nameColumn->SetWidth(200);
        auto* doneColumn = static_cast<TQNcxTreeListColumn*>(Tree->CreateColumn(TQNcxTreeListColumn::ClassInfo()));
        doneColumn->FieldIndex = 1;
        for (Integer i = 0; i < rows; ++i) {
            TBenchRow& row = *FRows.emplace_back(std::make_unique<TBenchRow>());
            row.Record = record;
            row.Name = u"Row " + IntToStr(i);
            row.Done = i % 2 == 0;
            TcxTreeListNode* node = Tree->Add();
            node->Data = &row;
            nameColumn->SetValue(node, Variant(row.Name));
            doneColumn->SetValue(node, Variant(row.Done));
        }
        FForm->Show();
        Tree->SetFocus();
        Application->ProcessMessages();
    }
    ~TFieldTreeListOnForm()
    {
        delete FForm;
        Application->ProcessMessages();
        FinalizeRecordUnits();
        FinalizeProgramUnits();
        ResetRegistryFolder();
    }

    TQNcxTreeList* Tree;

private:
    TForm* FForm;
    std::vector<std::unique_ptr<TBenchRow>> FRows;
};

void BM_FieldTreeListFirstPaint(benchmark::State& state)
{
    TFieldTreeListOnForm shown(static_cast<Integer>(state.range(0)));
    for (auto _ : state) {
        // A new row makes the list of shown rows anew, as a first paint finds it.
        shown.Tree->Root().Items(0)->Collapse();
        shown.Tree->Root().Items(0)->AddChild();
        shown.Tree->Root().Items(0)->Expand();
        shown.Tree->Repaint();
    }
}

void BM_FieldTreeListPageScroll(benchmark::State& state)
{
    TFieldTreeListOnForm shown(static_cast<Integer>(state.range(0)));
    shown.Tree->SetFocusedNode(shown.Tree->VisibleNode(shown.Tree->VisibleCount() / 2));
    bool down = true;
    for (auto _ : state) {
        const Word key = down ? VK_NEXT : VK_PRIOR;
        down = !down;
        shown.Tree->Perform(WM_KEYDOWN, key, 0);
        shown.Tree->Update();
    }
}

void BM_FieldTreeListOpenEditor(benchmark::State& state)
{
    TFieldTreeListOnForm shown(static_cast<Integer>(state.range(0)));
    shown.Tree->SetFocusedNode(shown.Tree->VisibleNode(shown.Tree->VisibleCount() / 2));
    for (auto _ : state) {
        if (!shown.Tree->ShowEditor()) state.SkipWithError("no editor opened");
        shown.Tree->HideEditor(false);
        Application->ProcessMessages();
    }
}

BENCHMARK(BM_FieldTreeListFirstPaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldTreeListPageScroll)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldTreeListOpenEditor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
