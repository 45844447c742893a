/*
 * Drives the simple text editor dialog through its resource, its modal show function and its file
 * and caption helpers, and checks what reaches the edited target. The fixture hosts an edit and a
 * memo on a shown form and keeps a per-process temporary folder for the file tests. An action
 * queued through the script runs once the dialog's modal loop waits, and it leaves by OK, Close,
 * Esc or a Close call so the show call can return. Scripted file dialogs and message boxes answer
 * every prompt, so no test waits for a person.
 */
#include "controls/edits/FSimpleTextEditor.h"

#include "tests/controls/ShownPixels.h"
#include "tests/controls/SimpleTextEditorScript.h"
#include "tests/platform/ui/TestOutput.h"
#include "tests/tools/startup/ProgramFixture.h"

#include "controls/edits/QNCustomMemo.h"
#include "platform/graphics/Bitmap.h"
#include "platform/os/MessageBox.h"
#include "platform/os/SystemMetrics.h"
#include "platform/rtl/Utf.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/CustomMemo.h"
#include "platform/stdctrls/FileDialogs.h"
#include "platform/stdctrls/SpeedButtons.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenImage.h"
#include "tools/startup/Startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

namespace {

// The paragraph mark that separates lines in the text given to the editor; the cases below show it
// splitting the memo into lines and coming back kept, as a blank, or as CR LF.
const String kMark = u"\u00B6";

// Each test gets a fresh host form at 10,10, sized 300 by 200, holding one edit and one memo as
// targets.
class SimpleTextEditorTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The application and both units are set up before any form is built, and TearDown
        // finalizes the units in the reverse order.
        InitApplication(false);
        InitializeQNMemoUnit();
        InitializeSimpleTextEditorUnit();
        FHost = new TForm(Application);
        FHost->SetName(u"F_Host");
        FHost->SetBounds(10, 10, 300, 200);
        FEdit = AddTarget<TEdit>();
        FMemo = AddTarget<TMemo>();
        FHost->Show();
        // The process id in the folder name keeps test processes that run at the same time from
        // sharing or removing each other's files.
        FFolder = std::filesystem::temp_directory_path() / ("kelvo-editor-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FFolder);
    }

    void TearDown() override
    {
        // Script and modifier keys are reset before the units are finalized, so a test that
        // stopped inside the dialog leaves neither behind for the next test.
        FScript.Stop();
        SetModifierKeys({});
        FinalizeSimpleTextEditorUnit();
        FinalizeQNMemoUnit();
        // Puts the monitor list back, since the maximise test reads the first monitor's work area.
        ResetDisplayMonitors();
        std::filesystem::remove_all(FFolder);
        ProgramFixture::TearDown();
    }

    template <typename T>
    T* AddTarget()
    {
        // The host form owns the control and frees it with itself; setting the parent is what
        // places the control on the form.
        auto* control = new T(FHost);
        control->SetParent(FHost);
        return control;
    }

    // Runs Action on the dialog once its modal loop waits.
    void WhileShown(std::function<void(TF_SimpleTextEditor&)> action) { FScript.WhileShown(std::move(action)); }

    static void Click(const TControl& control)
    {
        // Presses and releases the left button 5 pixels into the control, pumping messages after
        // each step so the press and the release are handled as separate events.
        const TPoint point = control.ClientToScreen({ 5, 5 });
        InjectMouseDown(mbLeft, point);
        Application->ProcessMessages();
        InjectMouseUp(mbLeft, point);
        Application->ProcessMessages();
    }

    // Shows the dialog for Target, records its lines, and leaves it by OK.
    bool EditAndConfirm(TControl* target, bool keepLines, const String& text, std::vector<String>* lines = nullptr,
        const TSetTextEvent& callback = {})
    {
        // The lines are read before OK is clicked, because OK closes the dialog and lets the call
        // below return.
        WhileShown([lines](TF_SimpleTextEditor& dialog) {
            if (lines) *lines = LinesOf(dialog);
            Click(*dialog.Btn_Ok);
        });
        // Not read-only, length 0 and charset 238, the same arguments most tests pass; returns the
        // dialog's answer.
        return ShowSimpleTextEditor(target, keepLines, false, 0, 238, text, callback);
    }

    static std::vector<String> LinesOf(TF_SimpleTextEditor& dialog)
    {
        std::vector<String> lines;
        // An empty memo gives an empty vector, which the empty-text case expects.
        for (Integer i = 0; i < dialog.M_Text->GetLines()->Count(); ++i) lines.push_back(dialog.M_Text->GetLines()->Strings(i));
        return lines;
    }

    // Turns the UTF-8 path into the library's String so a scripted file dialog can answer with it.
    String FileIn(const char* name) const { return Utf8ToString((FFolder / name).string()); }
    void WriteBytes(const char* name, const std::string& bytes) const
    {
        // Binary mode writes line endings and a leading byte-order mark exactly as given; the
        // temporary stream flushes and closes at the end of the statement.
        std::ofstream(FFolder / name, std::ios::binary) << bytes;
    }
    std::string ReadBytes(const char* name) const
    {
        // Binary mode lets the saved line endings be compared byte for byte; rdbuf copies the
        // whole file in one step.
        std::ifstream file(FFolder / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    TForm* FHost { nullptr };
    TEdit* FEdit { nullptr };
    TMemo* FMemo { nullptr };
    TSimpleTextEditorScript FScript;
    std::filesystem::path FFolder;
    // Lives for the whole test, answering each message box the code shows and recording it in
    // Boxes.
    TScriptedMessageBoxes FBoxes;
};

TEST_F(SimpleTextEditorTest, TheFormComesFromItsResource)
{
    TF_SimpleTextEditor dialog(FHost);
    // The frame comes with the window.
    dialog.HandleNeeded();
    EXPECT_EQ(dialog.GetCaption(), u"Tekst");
    EXPECT_EQ(dialog.HelpContext, 62620);
    // The minimum width takes the frame around 527 beyond 543.
    EXPECT_EQ(dialog.GetWidth(), std::max(543, 527 + dialog.GetWidth() - dialog.ClientWidth()));
    EXPECT_EQ(dialog.ClientHeight(), 314);
    EXPECT_EQ(dialog.Constraints().GetMinWidth(), 543);
    EXPECT_EQ(dialog.Constraints().GetMinHeight(), 150);
    EXPECT_EQ(dialog.GetFont().GetName(), u"Tahoma");
    EXPECT_EQ(dialog.GetPosition(), poScreenCenter);

    EXPECT_EQ(dialog.M_Text->GetBoundsRect(), Bounds(8, 26, 511, 247));
    EXPECT_EQ(dialog.M_Text->GetBorderStyle(), bsNone);
    EXPECT_EQ(dialog.M_Text->GetBevelKind(), bkFlat);
    EXPECT_EQ(dialog.M_Text->GetBevelOuter(), bvRaised);
    EXPECT_EQ(dialog.M_Text->GetBevelInner(), bvNone);
    EXPECT_EQ(dialog.M_Text->GetScrollBars(), ssBoth);
    EXPECT_EQ(dialog.M_Text->GetFont().GetName(), u"Courier New") << "the editor font";
    EXPECT_TRUE(dialog.M_Text->GetFont().GetStyle().Contains(fsBold));

    struct TButtonCase {
        TBitBtn* Button;
        TBitBtnKind Kind;
        const char16_t* Caption;
        TRect Bounds;
    };
    // Cancel has exactly the bounds of Close, and the z-order check below puts Close on top of it.
    const TButtonCase buttons[] = {
        { dialog.Btn_Ok, bkOK, u"OK", Bounds(276, 279, 77, 27) },
        { dialog.Btn_Close, bkClose, u"&Zamknij", Bounds(359, 279, 77, 27) },
        { dialog.Btn_Cancel, bkCancel, u"Anuluj", Bounds(359, 279, 77, 27) },
        { dialog.Btn_Help, bkHelp, u"Pomo&c", Bounds(442, 279, 77, 27) },
    };
    for (const TButtonCase& b : buttons) {
        EXPECT_EQ(b.Button->GetKind(), b.Kind) << StringToUtf8(b.Caption);
        EXPECT_EQ(b.Button->GetCaption(), b.Caption);
        EXPECT_EQ(b.Button->GetBoundsRect(), b.Bounds) << StringToUtf8(b.Caption);
    }
    EXPECT_FALSE(dialog.Btn_Cancel->GetTabStop());
    // Gives the control's index among the dialog's direct children, or -1 if it is not one; a
    // higher index lies later in the z-order.
    const auto zOrder = [&dialog](const TControl* control) {
        for (Integer i = 0; i < dialog.ControlCount(); ++i)
            if (dialog.Controls(i) == control) return i;
        return -1;
    };
    EXPECT_GT(zOrder(dialog.Btn_Close), zOrder(dialog.Btn_Cancel)) << "Close lies over Cancel";

    // Both file dialogs share one filter, text files first and then all files.
    const String filter = u"Pliki tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*";
    EXPECT_EQ(dialog.OpenDialog->DefaultExt, u"txt");
    EXPECT_EQ(dialog.OpenDialog->Filter, filter);
    EXPECT_EQ(dialog.OpenDialog->Title, u"Otw\u00F3rz");
    EXPECT_TRUE(dialog.OpenDialog->Options.Contains(ofFileMustExist));
    EXPECT_TRUE(dialog.OpenDialog->Options.Contains(ofNoReadOnlyReturn));
    // The open dialog needs an existing file and the save dialog warns before overwriting, and
    // neither has the other's option.
    EXPECT_FALSE(dialog.OpenDialog->Options.Contains(ofOverwritePrompt));
    EXPECT_EQ(dialog.SaveDialog->Filter, filter);
    EXPECT_EQ(dialog.SaveDialog->Title, u"Zachowaj jako");
    EXPECT_TRUE(dialog.SaveDialog->Options.Contains(ofOverwritePrompt));
    EXPECT_FALSE(dialog.SaveDialog->Options.Contains(ofFileMustExist));
}

TEST_F(SimpleTextEditorTest, MarksSplitTheTextIntoLinesAndOkJoinsThemAsTheTargetNeeds)
{
    struct TCase {
        const char* Name;
        bool Memo;
        bool KeepLines;
        String Text;
        std::vector<String> Lines;
        String Result;
    };
    // Each case lists the memo lines the dialog shows and the text the target gets after OK; a
    // trailing mark gives an empty last line, so "jeden¶dwa¶" shows three lines and comes back to
    // the memo as jeden, CR LF, dwa, CR LF.
    const TCase cases[] = {
        { "an edit keeps its marks", false, true, u"jeden" + kMark + u"dwa" + kMark + u"trzy",
            { u"jeden", u"dwa", u"trzy" }, u"jeden" + kMark + u"dwa" + kMark + u"trzy" },
        { "without KeepLines blanks join", false, false, u"jeden" + kMark + u"dwa" + kMark + u"trzy",
            { u"jeden", u"dwa", u"trzy" }, u"jeden dwa trzy" },
        { "a memo gets line breaks", true, true, u"jeden" + kMark + u"dwa" + kMark, { u"jeden", u"dwa", u"" },
            u"jeden\r\ndwa\r\n" },
        { "a memo without KeepLines", true, false, u"a" + kMark + u"b", { u"a", u"b" }, u"a b" },
        { "an empty text has no lines", false, true, u"", {}, u"" },
    };
    for (const TCase& c : cases) {
        // Both targets derive from TCustomEdit; the memo is the one that receives line breaks
        // instead of marks.
        TCustomEdit* target = c.Memo ? static_cast<TCustomEdit*>(FMemo) : FEdit;
        // A text unlike every expected result proves that OK replaced it.
        target->SetText(u"przedtem");
        std::vector<String> lines;
        EXPECT_TRUE(EditAndConfirm(target, c.KeepLines, c.Text, &lines)) << c.Name;
        EXPECT_EQ(lines, c.Lines) << c.Name;
        EXPECT_EQ(target->GetText(), c.Result) << c.Name;
    }
}

TEST_F(SimpleTextEditorTest, TheCallbackTakesTheTextInsteadOfTheTarget)
{
    FEdit->SetText(u"bez zmian");
    std::vector<String> got;
    TObject* sender = nullptr;
    // With a callback the text goes to it, with the edit as sender and an empty prefix, marks
    // unchanged, while the edit keeps its old text.
    EXPECT_TRUE(EditAndConfirm(FEdit, true, u"a" + kMark + u"b", nullptr,
        [&](TObject* from, const String& text, const String& prefix) {
            sender = from;
            got = { text, prefix };
        }));
    EXPECT_EQ(sender, FEdit);
    EXPECT_EQ(got, (std::vector<String> { u"a" + kMark + u"b", u"" }));
    EXPECT_EQ(FEdit->GetText(), u"bez zmian");
}

TEST_F(SimpleTextEditorTest, ATargetThatTakesNoTextGetsNothingYetOkAnswersTrue)
{
    // A speed button has a caption but is no edit, so OK writes nothing to it, yet the call still
    // returns true.
    auto* button = AddTarget<TSpeedButton>();
    button->SetCaption(u"przycisk");
    EXPECT_TRUE(EditAndConfirm(button, true, u"nowy"));
    EXPECT_EQ(button->GetCaption(), u"przycisk");
}

TEST_F(SimpleTextEditorTest, AnEditableTextShowsOkWithTheCaretAtTheStart)
{
    // Each reading starts opposite to its expected value, so an action that never ran fails every
    // check.
    bool okShown = false, closeShown = true;
    TPoint caret { -1, -1 };
    Integer selected = -1;
    HWND focus = 0, memo = 0;
    WhileShown([&](TF_SimpleTextEditor& dialog) {
        okShown = dialog.Btn_Ok->GetVisible();
        closeShown = dialog.Btn_Close->GetVisible();
        caret = dialog.M_Text->GetCaretPos();
        selected = dialog.M_Text->GetSelLength();
        focus = GetFocus();
        memo = dialog.M_Text->GetHandle();
        // Closing without OK makes the show call return false.
        dialog.Close();
    });
    EXPECT_FALSE(ShowSimpleTextEditor(FEdit, true, false, 0, 238, u"pierwsza" + kMark + u"druga", {}));
    EXPECT_TRUE(okShown);
    EXPECT_FALSE(closeShown);
    EXPECT_EQ(caret, (TPoint { 0, 0 }));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(focus, memo);
}

TEST_F(SimpleTextEditorTest, AReadOnlyTextShowsCloseScrollsVerticallyAndAnswersFalse)
{
    FEdit->SetText(u"przedtem");
    bool okShown = true, closeShown = false, readOnly = false;
    TScrollStyle bars = ssNone;
    Integer maxLength = 0;
    TFontCharset charset = 0;
    WhileShown([&](TF_SimpleTextEditor& dialog) {
        okShown = dialog.Btn_Ok->GetVisible();
        closeShown = dialog.Btn_Close->GetVisible();
        readOnly = dialog.M_Text->GetReadOnly();
        bars = dialog.M_Text->GetScrollBars();
        maxLength = dialog.M_Text->GetMaxLength();
        charset = dialog.M_Text->GetFont().GetCharset();
        Click(*dialog.Btn_Close);
    });
    // Read-only true, length 40 and charset 186 come back as the memo's ReadOnly, MaxLength and
    // font charset; leaving by Close returns false and the edit keeps its text.
    EXPECT_FALSE(ShowSimpleTextEditor(FEdit, true, true, 40, 186, u"tylko do odczytu", {}));
    EXPECT_FALSE(okShown);
    EXPECT_TRUE(closeShown);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(bars, ssVertical);
    EXPECT_EQ(maxLength, 40);
    EXPECT_EQ(charset, 186);
    EXPECT_EQ(FEdit->GetText(), u"przedtem");
}

TEST_F(SimpleTextEditorTest, EscCancelsAndLeavesTheTarget)
{
    FEdit->SetText(u"przedtem");
    WhileShown([](TF_SimpleTextEditor& dialog) {
        // The memo text is changed first, so the check shows that Esc throws edits away rather
        // than that nothing changed.
        dialog.M_Text->SetText(u"zmienione");
        InjectKeyDown(VK_ESCAPE);
        InjectKeyUp(VK_ESCAPE);
    });
    EXPECT_FALSE(ShowSimpleTextEditor(FEdit, true, false, 0, 238, u"tekst", {}));
    EXPECT_EQ(FEdit->GetText(), u"przedtem");
}

TEST_F(SimpleTextEditorTest, TheDialogReopensWhereItWasLeftWithItsControlsAnchored)
{
    // How far the help button and the memo lie from the right and bottom edges.
    const auto gaps = [](TF_SimpleTextEditor& dialog) {
        const TRect help = dialog.Btn_Help->GetBoundsRect();
        const TRect memo = dialog.M_Text->GetBoundsRect();
        // Right and bottom gaps of the help button, right and bottom gaps of the memo, then the
        // memo's left and top; the same gaps after a resize mean both follow the right and bottom
        // edges.
        return std::vector<Integer> { dialog.ClientWidth() - help.Right, dialog.ClientHeight() - help.Bottom,
            dialog.ClientWidth() - memo.Right, dialog.ClientHeight() - memo.Bottom, memo.Left, memo.Top };
    };
    std::vector<Integer> first;
    WhileShown([&](TF_SimpleTextEditor& dialog) {
        first = gaps(dialog);
        // Moving and resizing before OK gives the next showing a place and size to restore.
        dialog.SetBounds(40, 30, 600, 400);
        Click(*dialog.Btn_Ok);
    });
    // Stops here if the first showing failed, since the second would then prove nothing.
    ASSERT_TRUE(ShowSimpleTextEditor(FEdit, true, false, 0, 238, u"", {}));
    TRect reopened;
    std::vector<Integer> again;
    WhileShown([&](TF_SimpleTextEditor& dialog) {
        reopened = dialog.GetBoundsRect();
        again = gaps(dialog);
        dialog.Close();
    });
    // Its answer is not checked; only what the action read matters.
    ShowSimpleTextEditor(FEdit, true, false, 0, 238, u"", {});
    EXPECT_EQ(reopened, Bounds(40, 30, 600, 400));
    EXPECT_EQ(again, first);
    // The memo's left of 8 and top of 26 match its resource bounds (8, 26, 511, 247), which do not
    // move.
    EXPECT_EQ(first[4], 8);
    EXPECT_EQ(first[5], 26);
}

TEST_F(SimpleTextEditorTest, TextFilesLoadInUtf8OrWindows1250AndSaveInUtf8)
{
    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    // Every case must give the same two memo lines, whatever its line endings or a leading mark.
    const TCase cases[] = {
        { "UTF-8", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\ng\xC4\x99\xC5\x9Bl\xC4\x85" },
        { "UTF-8 with a byte-order mark", "\xEF\xBB\xBFZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\ng\xC4\x99\xC5\x9Bl\xC4\x85\n" },
        { "Windows-1250", "Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9\r\n" },
    };
    // One dialog is reused, so each load has to replace the lines the case before it left.
    TF_SimpleTextEditor dialog(FHost);
    for (const TCase& c : cases) {
        WriteBytes("in.txt", c.Bytes);
        // Answers the next file prompt with the listed path and records every request.
        TScriptedFileDialogs dialogs;
        dialogs.Answers = { FileIn("in.txt") };
        dialog.OpenTextFile(nullptr);
        EXPECT_EQ(LinesOf(dialog), (std::vector<String> { u"Za\u017C\u00F3\u0142\u0107", u"g\u0119\u015Bl\u0105" })) << c.Name;
    }
    TScriptedFileDialogs dialogs;
    // The answer has no extension while the file is expected as out.txt, so saving adds the
    // default txt extension.
    dialogs.Answers = { FileIn("out") };
    dialog.SaveTextFile(nullptr);
    // Saved as UTF-8 with CR LF after every line, the last one included, and no leading mark.
    EXPECT_EQ(ReadBytes("out.txt"), "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\ng\xC4\x99\xC5\x9Bl\xC4\x85\r\n");
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_TRUE(dialogs.Requests[0].Save);
    EXPECT_EQ(dialogs.Requests[0].Title, u"Zachowaj jako");
}

TEST_F(SimpleTextEditorTest, AMissingFileIsRefusedAndACancelLoadsNothing)
{
    TF_SimpleTextEditor dialog(FHost);
    dialog.SetEditedLines(u"zostaje");
    TScriptedFileDialogs dialogs;
    // The first answer names a file that does not exist and the second cancels; the refusal shows
    // one box and prompts again, and the cancel leaves the lines as they were.
    dialogs.Answers = { FileIn("brak.txt"), std::nullopt };
    dialog.OpenTextFile(nullptr);
    EXPECT_EQ(LinesOf(dialog), (std::vector<String> { u"zostaje" }));
    EXPECT_EQ(dialogs.Requests.size(), 2u) << "the dialog asked again";
    EXPECT_EQ(FBoxes.Boxes.size(), 1u);
}

TEST_F(SimpleTextEditorTest, ASendersCaptionGoesOverTheSelection)
{
    TF_SimpleTextEditor dialog(FHost);
    dialog.M_Text->SetText(u"Ala ma psa");
    // The selection covers characters 7 to 9, "psa", which the caption replaces.
    dialog.M_Text->SetSelStart(7);
    dialog.M_Text->SetSelLength(3);
    TSpeedButton button(nullptr);
    button.SetCaption(u"kota");
    dialog.InsertSenderCaption(&button);
    EXPECT_EQ(dialog.M_Text->GetText(), u"Ala ma kota");
}

TEST_F(SimpleTextEditorTest, TheCaptionBarsMaximiseButtonMaximisesTheDialog)
{
    TRect shownBounds, maximisedBounds, memoBefore, memoAfter;
    LRESULT minimiseHit = HTNOWHERE;
    WhileShown([&](TF_SimpleTextEditor& dialog) {
        Application->ProcessMessages();
        shownBounds = dialog.GetBoundsRect();
        memoBefore = dialog.M_Text->GetBoundsRect();
        // Half the gap between the outer and the client width, the border on one side.
        const Integer frame = (dialog.GetWidth() - dialog.ClientWidth()) / 2;
        // Close, then maximise, then minimise, each 16 pixels wide, from the caption bar's right end.
        const TPoint maximise { dialog.GetLeft() + dialog.GetWidth() - frame - 28, dialog.GetTop() + frame + 9 };
        const TPoint minimise { maximise.X - 16, maximise.Y };
        // Hit-tests the minimise spot without clicking it; the test expects a plain caption there,
        // not a button.
        minimiseHit = SendMessage(dialog.GetHandle(), WM_NCHITTEST, 0, MAKELPARAM(minimise.X, minimise.Y));
        InjectMouseDown(mbLeft, maximise);
        InjectMouseUp(mbLeft, maximise);
        Application->ProcessMessages();
        maximisedBounds = dialog.GetBoundsRect();
        memoAfter = dialog.M_Text->GetBoundsRect();
        Click(*dialog.Btn_Ok);
    });
    EXPECT_TRUE(ShowSimpleTextEditor(FEdit, true, false, 0, 238, u"Tekst", {}));
    EXPECT_EQ(minimiseHit, HTCAPTION);
    // Maximised, the dialog fills the first monitor's work area.
    EXPECT_EQ(maximisedBounds, DisplayMonitors().front().WorkareaRect) << "was " << shownBounds.Width();
    // The memo widens by as much as the dialog, so it follows the right edge.
    EXPECT_EQ(memoAfter.Width() - memoBefore.Width(), maximisedBounds.Width() - shownBounds.Width()) << "the memo is anchored";
}

// The dialog as it shows, written out for a person to look at
// (KELVO_TEST_OUTPUT names the folder): one memo row per line, the third empty,
// nothing selected.
// Its caption bar has the close and maximise buttons; the minimise button is disabled.
TEST_F(SimpleTextEditorTest, TheDialogShowsOnTheScreen)
{
    const std::filesystem::path file = TestOutputFile("simple-text-editor.png");
    WhileShown([&file](TF_SimpleTextEditor& dialog) {
        Application->ProcessMessages();
        WriteScreenPng(String(file.u16string()));
        TQNMemo& memo = *dialog.M_Text;
        // A 1 by 1 bitmap holding the memo's font measures one text row as the height of "Wg".
        TBitmap measure(1, 1);
        measure.Canvas().Font().Assign(&memo.GetFont());
        const Integer row = measure.Canvas().TextHeight(u"Wg");
        const TShownPixels shown = ShownPixelsOf(memo);
        const TRect client = memo.GetClientRect();
        const TRect text = shown.ExtentOnTop(client, { clWindow });
        EXPECT_FALSE(text.IsEmpty());
        // The first text row must start within 4 pixels of the client top.
        EXPECT_LE(text.Top, 4);
        for (const Integer n : { 0, 1, 2, 3, 4 }) {
            // A band across the middle third of row n; with a 20 pixel row and the text top at 2,
            // row 1 spans 2+20+6=28 to 2+20+13=35.
            const TRect middle = Rect(0, text.Top + n * row + row / 3, client.Width(), text.Top + n * row + 2 * row / 3);
            // Rows 2 and 4 must be blank: row 2 is the empty line between the second and the
            // fourth, and row 4 lies below the last line.
            EXPECT_EQ(shown.CountOther(middle, clWindow) > 0, n != 2 && n != 4) << "row " << n;
        }
        EXPECT_EQ(shown.Count(client, clHighlight), 0) << "nothing selected";
        Click(*dialog.Btn_Ok);
    });
    EXPECT_TRUE(ShowSimpleTextEditor(FEdit, true, false, 0, 238,
        u"Pierwsza linia tekstu" + kMark + u"Druga linia z polskimi znakami: \u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C" +
            kMark + kMark + u"Czwarta",
        {}));
    EXPECT_TRUE(std::filesystem::exists(file));
}

} // namespace
