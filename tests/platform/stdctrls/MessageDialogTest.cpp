/*
 * Tests the message dialog in two ways. Layout (buttons, icon, text, width, place) is checked on
 * dialogs built directly from a request. Answers are checked through MessageBoxW, which reaches
 * ShowMessageDialog once SetUp installs it as the message-box service. MessageBoxW blocks in the
 * box's modal loop, so input arrives from a 50 ms timer set up by Script, or from After callbacks,
 * which both fire inside that loop. Script's timer and the test body share FSteps and FStepsDone.
 * Script must be called before MessageBoxW, and the step count is read after it returns.
 */
#include "platform/stdctrls/MessageDialog.h"

#include "tests/platform/ui/ModalLoopFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/Utf.h"
#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/Labels.h"
#include "platform/stdctrls/MessageDialogIcon.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScreenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The box goes through the message-box service, as the shell installs it under a
// display; the person's input comes while the box's modal loop waits.
class MessageDialogTest : public ModalLoopFixture {
protected:
    void SetUp() override
    {
        ModalLoopFixture::SetUp();
        // TearDown clears the service before the fixture's own teardown, so the dialog is
        // reachable only during this fixture's tests.
        SetMessageBoxService(ShowMessageDialog);
    }
    void TearDown() override
    {
        SetMessageBoxService(nullptr);
        ModalLoopFixture::TearDown();
    }

    // The box on the screen now; nullptr when none shows.
    static TMessageDialog* ShownDialog() { return As<TMessageDialog>(Screen->ActiveForm()); }

    // Processing messages after the key-up lets the box act on the key before the step returns, so
    // the next step sees the result.
    void Key(Word key)
    {
        InjectKeyDown(key);
        InjectKeyUp(key);
        Application->ProcessMessages();
    }

    // Call this only while a box shows, since ShownDialog() is used unchecked; Script's timer
    // asserts that before each step. The ASSERT_NE leaves only this helper on failure. The click
    // lands 10 pixels into the button.
    void ClickButton(Integer id)
    {
        TButton* button = ShownDialog()->ButtonOf(id);
        ASSERT_NE(button, nullptr);
        ClickAt(*button, { 10, 10 });
    }

    // Runs one step at each tick of 50 ms of clock, so the box's loop sees what
    // each step did before the next comes.
    void Script(std::vector<std::function<void()>> steps)
    {
        FSteps = std::move(steps);
        FStepsDone = 0;
        // The unique_ptr replaces and destroys any timer from an earlier Script call, so each case
        // in a loop gets a fresh step list and count.
        FScript = std::make_unique<TTimer>(nullptr);
        FScript->SetInterval(50);
        FScript->SetOnTimer([this](TObject*) {
            // Ticks that come after the last step do nothing.
            if (FStepsDone == FSteps.size()) return;
            // On failure the ASSERT returns from the lambda before the step runs, so FStepsDone
            // stays short and the caller's count check reports it.
            ASSERT_NE(ShownDialog(), nullptr) << "step " << FStepsDone + 1 << " finds no box";
            // For the two steps {Tab, Enter}, the first tick sends Tab (FStepsDone 1) and the
            // second sends Enter, which answers the box (FStepsDone 2).
            FSteps[FStepsDone++]();
            // Stops the timer once every step has run, so nothing else fires while the next case
            // sets up.
            if (FStepsDone == FSteps.size()) FScript->SetEnabled(false);
        });
    }

    std::unique_ptr<TTimer> FScript;
    std::vector<std::function<void()>> FSteps;
    std::size_t FStepsDone { 0 };
};

// Captions come in the order Buttons() holds them, which the test takes as left to right.
std::vector<String> Captions(const TMessageDialog& dialog)
{
    std::vector<String> captions;
    for (const TButton* button : dialog.Buttons()) captions.push_back(button->GetCaption());
    return captions;
}

struct TButtonSetCase {
    Cardinal Flags;
    std::vector<String> Captions;
    // The caption of the default button.
    String Default;
};

// Each case gives a flag set, the captions it must produce and which caption is the default. The
// layout rules checked are: one row sharing a top edge, below the text label, each button at least
// 75 wide, a gap between neighbours, centred within a pixel, and inside the client bottom.
TEST_F(MessageDialogTest, EachButtonSetShowsItsButtonsInOneCentredRow)
{
    const TButtonSetCase cases[] = {
        { MB_OK, { u"OK" }, u"OK" },
        { MB_OKCANCEL | MB_DEFBUTTON2, { u"OK", u"Anuluj" }, u"Anuluj" },
        { MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, { u"Przerwij", u"Ponów próbę", u"Ignoruj" }, u"Ignoruj" },
        { MB_YESNOCANCEL, { u"Tak", u"Nie", u"Anuluj" }, u"Tak" },
        { MB_YESNO | MB_DEFBUTTON2, { u"Tak", u"Nie" }, u"Nie" },
        // No third button: the first is the default.
        { MB_RETRYCANCEL | MB_DEFBUTTON3, { u"Ponów próbę", u"Anuluj" }, u"Ponów próbę" },
    };
    for (const TButtonSetCase& c : cases) {
        TMessageDialog dialog({ 0, u"Jeden wiersz", u"Tytuł", c.Flags });
        EXPECT_EQ(Captions(dialog), c.Captions) << std::hex << c.Flags;
        const std::vector<TButton*>& buttons = dialog.Buttons();
        const TRect client = dialog.GetClientRect();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Only the button whose caption matches c.Default may report itself as default; every
            // other one must not.
            EXPECT_EQ(buttons[i]->GetDefault(), buttons[i]->GetCaption() == c.Default) << StringToUtf8(buttons[i]->GetCaption());
            EXPECT_EQ(buttons[i]->GetTop(), buttons[0]->GetTop());
            EXPECT_GE(buttons[i]->GetTop(), dialog.TextLabel().GetTop() + dialog.TextLabel().GetHeight());
            EXPECT_GE(buttons[i]->GetWidth(), 75);
            if (i > 0) {
                EXPECT_GT(buttons[i]->GetLeft(), buttons[i - 1]->GetLeft() + buttons[i - 1]->GetWidth());
            }
        }
        const Integer leftSpace = buttons.front()->GetLeft();
        // If the client right is 300 and the row spans 60 to 241, the left space is 60 and the
        // right space is 59, within the 1-pixel tolerance.
        const Integer rightSpace = client.Right - (buttons.back()->GetLeft() + buttons.back()->GetWidth());
        EXPECT_LE(std::abs(leftSpace - rightSpace), 1) << std::hex << c.Flags << ": the row stands in the middle";
        EXPECT_LE(buttons.back()->GetTop() + buttons.back()->GetHeight(), client.Bottom);
    }
}

struct TIconCase {
    Cardinal Flags;
    Cardinal Kind; // 0: no icon
};

// Without an icon the text starts at x 12. With one, the text starts right of the icon and its one
// line is centred on the icon within a pixel. The 0x50 case is a flag value the test expects to
// give no icon.
TEST_F(MessageDialogTest, TheIconOfTheKindStandsLeftOfTheText)
{
    const TIconCase cases[] = {
        { MB_ICONINFORMATION, MB_ICONINFORMATION },
        { MB_ICONWARNING | MB_OKCANCEL, MB_ICONWARNING },
        { MB_ICONERROR, MB_ICONERROR },
        { MB_ICONQUESTION | MB_YESNO, MB_ICONQUESTION },
        { MB_OK, 0 },
        { 0x50, 0 },
    };
    for (const TIconCase& c : cases) {
        TMessageDialog dialog({ 0, u"Tekst", u"Tytuł", c.Flags });
        const TLabel& text = dialog.TextLabel();
        if (c.Kind == 0) {
            EXPECT_EQ(dialog.Icon(), nullptr) << std::hex << c.Flags;
            EXPECT_EQ(text.GetLeft(), 12);
            continue;
        }
        ASSERT_NE(dialog.Icon(), nullptr) << std::hex << c.Flags;
        EXPECT_EQ(dialog.Icon()->GetKind(), c.Kind);
        EXPECT_GT(text.GetLeft(), dialog.Icon()->GetLeft() + dialog.Icon()->GetWidth());
        // One line beside the icon's middle.
        EXPECT_NEAR(text.GetTop() + text.GetHeight() / 2, dialog.Icon()->GetTop() + dialog.Icon()->GetHeight() / 2, 1);
    }
}

TEST_F(MessageDialogTest, TheTextKeepsItsLineBreaksAndWrapsLongLines)
{
    // The one-line box sets the unit height against which the three-line box is measured.
    TMessageDialog one({ 0, u"Pierwsza", u"T", MB_OK });
    TMessageDialog three({ 0, u"Pierwsza\r\ndruga\r\ntrzecia & ostatnia", u"T", MB_OK });
    const Integer lineHeight = one.TextLabel().GetHeight();
    // The caption keeps its \r\n breaks exactly, and the label height is three times one line.
    EXPECT_EQ(three.TextLabel().GetCaption(), u"Pierwsza\r\ndruga\r\ntrzecia & ostatnia");
    EXPECT_EQ(three.TextLabel().GetHeight(), 3 * lineHeight);
    EXPECT_FALSE(three.TextLabel().GetShowAccelChar()) << "an \"&\" is shown, not taken as an accelerator";
    EXPECT_GT(three.GetHeight(), one.GetHeight());

    String words;
    // Forty repetitions of "słowo " make 240 characters, far wider than the 420-pixel limit, so
    // the label must wrap.
    for (int i = 0; i < 40; ++i) words += u"słowo ";
    TMessageDialog wrapped({ 0, words, u"T", MB_OK });
    EXPECT_GT(wrapped.TextLabel().GetHeight(), lineHeight) << "a long line wraps";
    EXPECT_LE(wrapped.TextLabel().GetWidth(), 420);
}

TEST_F(MessageDialogTest, TheBoxIsAsWideAsItsTitleNeeds)
{
    const String title = u"Bardzo długi tytuł okna komunikatu, który musi się zmieścić w pasku";
    TMessageDialog narrow({ 0, u"x", u"T", MB_OK });
    TMessageDialog wide({ 0, u"x", title, MB_OK });
    EXPECT_GT(wide.GetWidth(), narrow.GetWidth());
    TCanvas canvas;
    // The title is measured in the dialog's own font, so the width compared is the one the box
    // used.
    canvas.Font().Assign(&wide.GetFont());
    EXPECT_GT(wide.ClientWidth(), canvas.TextWidth(title));
}

TEST_F(MessageDialogTest, TheBoxStandsOverTheActiveForm)
{
    // The form is shown before the box is built, so it is the active form the box centres on.
    FForm->Show();
    TMessageDialog dialog({ 0, u"x", u"T", MB_OK });
    const TRect form = FForm->GetBoundsRect();
    const TRect box = dialog.GetBoundsRect();
    // Centres are compared within a pixel, allowing odd sizes that halve unevenly.
    EXPECT_NEAR(box.Left + box.Width() / 2, form.Left + form.Width() / 2, 1);
    EXPECT_NEAR(box.Top + box.Height() / 2, form.Top + form.Height() / 2, 1);
}

struct TAnswerCase {
    const char* Name;
    Cardinal Flags;
    // What the person does, one step at a time; a step that does not answer the
    // box leaves it for the next.
    std::vector<std::function<void()>> Steps;
    Integer Answer;
};

TEST_F(MessageDialogTest, KeysAndClicksAnswerTheBox)
{
    using TAct = std::function<void()>;
    // key and click return deferred actions, so the table only describes steps; they run later on
    // Script's timer inside the modal loop.
    const auto key = [this](Word k) -> TAct { return [this, k] { Key(k); }; };
    const auto click = [this](Integer id) -> TAct { return [this, id] { ClickButton(id); }; };
    // Close asks the box to close as the window's close button would; what it answers depends on
    // the button set.
    const TAct close = [] { ShownDialog()->Close(); };
    const TAnswerCase cases[] = {
        { "Enter answers the first button", MB_YESNO, { key(VK_RETURN) }, IDYES },
        { "Enter answers the second default", MB_YESNO | MB_DEFBUTTON2, { key(VK_RETURN) }, IDNO },
        { "Enter answers the third default", MB_YESNOCANCEL | MB_DEFBUTTON3, { key(VK_RETURN) }, IDCANCEL },
        { "Tab moves to the next button", MB_RETRYCANCEL, { key(VK_TAB), key(VK_RETURN) }, IDCANCEL },
        { "Space presses the focused one", MB_OKCANCEL, { key(VK_SPACE) }, IDOK },
        { "Esc answers Cancel", MB_OKCANCEL | MB_DEFBUTTON1, { key(VK_ESCAPE) }, IDCANCEL },
        { "Esc answers OK alone", MB_OK, { key(VK_ESCAPE) }, IDOK },
        { "Esc answers no Yes/No box", MB_YESNO, { key(VK_ESCAPE), click(IDNO) }, IDNO },
        { "a close answers Cancel", MB_YESNOCANCEL, { close }, IDCANCEL },
        { "a close answers OK alone", MB_OK, { close }, IDOK },
        { "no close for Abort/Retry/Ignore", MB_ABORTRETRYIGNORE, { close, click(IDIGNORE) }, IDIGNORE },
        { "a click answers its button", MB_ABORTRETRYIGNORE, { click(IDRETRY) }, IDRETRY },
        { "a click on Try Again", MB_CANCELTRYCONTINUE, { click(IDTRYAGAIN) }, IDTRYAGAIN },
    };
    for (const TAnswerCase& c : cases) {
        // Script is armed before MessageBoxW because MessageBoxW does not return until the box is
        // answered.
        Script(c.Steps);
        EXPECT_EQ(MessageBoxW(0, u"Na pewno?", u"Pytanie", c.Flags), c.Answer) << c.Name;
        // A count short of the steps means the box ended early or a tick found no box.
        EXPECT_EQ(FStepsDone, c.Steps.size()) << c.Name << ": the box ended before the last step";
        EXPECT_EQ(ShownDialog(), nullptr) << c.Name << ": the box is gone";
    }
}

TEST_F(MessageDialogTest, TheFormUnderTheBoxIsDisabledWhileItShowsAndActiveAfter)
{
    FForm->Show();
    bool formEnabled = true;
    // The callback runs 50 ms into the box's loop. It records the form's state while the box
    // shows, then answers with Enter.
    After(50, [&] {
        formEnabled = FForm->GetEnabled();
        Key(VK_RETURN);
    });
    EXPECT_EQ(MessageBoxW(0, u"x", u"T", MB_ICONINFORMATION | MB_TASKMODAL), IDOK);
    EXPECT_FALSE(formEnabled);
    // After the box returns, the form is enabled again and active again.
    EXPECT_TRUE(FForm->GetEnabled());
    EXPECT_EQ(Screen->ActiveForm(), FForm);
}

TEST_F(MessageDialogTest, AnUnknownButtonSetShowsNothingAndAnswersZero)
{
    // The value 0x7 is not a button set the dialog knows, so MessageBoxW returns 0 without showing
    // a box.
    EXPECT_EQ(MessageBoxW(0, u"x", u"T", 0x7), 0);
    EXPECT_EQ(ShownDialog(), nullptr);
}

TEST_F(MessageDialogTest, AnEndingApplicationAnswersAsEscWould)
{
    // Terminate is called while the first box waits; Yes/No/Cancel answers IDCANCEL, as Esc would.
    After(50, [] { Application->Terminate(); });
    EXPECT_EQ(MessageBoxW(0, u"x", u"T", MB_YESNOCANCEL), IDCANCEL);
    // The second box comes after termination, and Yes/No has no Cancel to stand in, so the answer
    // is 0.
    EXPECT_EQ(MessageBoxW(0, u"x", u"T", MB_YESNO), 0) << "a box without Cancel has no answer for it";
}

// The four kinds side by side, written out for a person to look at
// (KELVO_TEST_OUTPUT names the folder).
TEST_F(MessageDialogTest, TheBoxesShowOnTheScreen)
{
    struct TShown {
        Cardinal Flags;
        const char16_t* Text;
        TPoint At;
    };
    // The four boxes sit in a two-by-two grid at x 10 or 420 and y 10 or 220, so they don't
    // overlap in the image.
    const TShown shown[] = {
        { MB_ICONINFORMATION, u"Plik został zapisany.", { 10, 10 } },
        { MB_ICONWARNING | MB_OKCANCEL | MB_DEFBUTTON2, u"Wartość przekracza zakres.\r\nCzy zapisać mimo to?", { 420, 10 } },
        { MB_ICONERROR | MB_ABORTRETRYIGNORE, u"Plik c:\\temp\\dane.txt nie istnieje.", { 10, 220 } },
        { MB_ICONQUESTION | MB_YESNOCANCEL, u"Czy usunąć zakładkę wraz z\r\nprzypisanymi do niej elementami?", { 420, 220 } },
    };
    std::vector<std::unique_ptr<TMessageDialog>> dialogs;
    for (const TShown& s : shown) {
        dialogs.push_back(std::make_unique<TMessageDialog>(TMessageBoxRequest { 0, s.Text, u"TorVek Kelvo 7.2 Vantoria", s.Flags }));
        // Only the position changes; the width and height stay as the dialog computed them.
        dialogs.back()->SetBounds(s.At.X, s.At.Y, dialogs.back()->GetWidth(), dialogs.back()->GetHeight());
        dialogs.back()->Show();
    }
    const std::filesystem::path file = TestOutputFile("message-dialogs.png");
    // The old image is removed first, so the exists check proves this run wrote the file.
    std::filesystem::remove(file);
    WriteScreenPng(String(file.u16string()));
    EXPECT_TRUE(std::filesystem::exists(file));
    // The last box shown is Yes/No/Cancel with no default flag, so Yes, the first button, must
    // hold the focus.
    EXPECT_EQ(GetFocus(), dialogs.back()->ButtonOf(IDYES)->GetHandle()) << "the default button has the focus";
}

} // namespace
