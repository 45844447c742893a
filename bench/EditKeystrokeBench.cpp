// A keystroke in the numeric edit (typing, the check of its formula, the repaint)
// and a step click, against a keystroke in the platform's plain edit.
#include "controls/edits/Edit.h"
#include "platform/os/RegistryHive.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "tools/startup/ProgramUnits.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// A number edit as a bound edit makes it: a floating-point value with a range.
class TBenchNumEdit : public TQNCustomNumEdit {
public:
    using TQNCustomNumEdit::TQNCustomNumEdit;
    Byte GetValueType() const override { return 7; }
    TBtnStyleAll GetBtnStyle() const override { return btnsSpin; }
    Double GetMinValue() const override { return -1000; }
    Double GetMaxValue() const override { return 1E9; }
};

// The program's units and a shown form holding the edit of class T with Text.
template <typename T>
class TEditOnForm {
public:
    explicit TEditOnForm(const String& text)
    {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kelvo-bench-" + std::to_string(::getpid()));
        SetRegistryFolder(folder.string());
        InitializeProgramUnits();
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 300, 200);
        Edit = new T(FForm);
        Edit->SetBounds(10, 10, 200, 25);
        Edit->SetParent(FForm);
        Edit->SetText(text);
        FForm->Show();
        Edit->SetFocus();
        Application->ProcessMessages();
        Edit->SelectAll();
        Edit->SetSelStart(static_cast<Integer>(text.size()));
    }
    ~TEditOnForm()
    {
        FinalizeProgramUnits();
        ResetRegistryFolder();
    }

    T* Edit;

private:
    TForm* FForm;
};

// One character typed and taken back again: two keystrokes.
void TypeAndTakeBack(TCustomEdit& edit)
{
    InjectChar(u'7');
    Application->ProcessMessages();
    edit.Repaint();
    InjectKeyDown(VK_BACK);
    InjectKeyUp(VK_BACK);
    Application->ProcessMessages();
    edit.Repaint();
}

void ReportPerKeystroke(benchmark::State& state, Integer keysPerIteration)
{
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.iterations()) * keysPerIteration,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

static void PlainEditKeystroke(benchmark::State& state)
{
    TEditOnForm<TEdit> form(u"2*(3+4)+1");
    for (auto _ : state) TypeAndTakeBack(*form.Edit);
    ReportPerKeystroke(state, 2);
}
BENCHMARK(PlainEditKeystroke);

static void NumEditFormulaKeystroke(benchmark::State& state)
{
    TEditOnForm<TBenchNumEdit> form(u"2*(3+4)+1");
    form.Edit->FormulaMode = true;
    for (auto _ : state) {
        TypeAndTakeBack(*form.Edit);
        benchmark::DoNotOptimize(form.Edit->CheckText(false));
    }
    ReportPerKeystroke(state, 2);
}
BENCHMARK(NumEditFormulaKeystroke);

static void NumEditStepClick(benchmark::State& state)
{
    TEditOnForm<TBenchNumEdit> form(u"0");
    for (auto _ : state) {
        form.Edit->UpClick();
        form.Edit->Repaint();
    }
    ReportPerKeystroke(state, 1);
}
BENCHMARK(NumEditStepClick);

BENCHMARK_MAIN();
