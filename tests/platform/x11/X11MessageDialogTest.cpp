#include "platform/stdctrls/MessageDialog.h"

#include "tests/platform/ui/TestOutput.h"
#include "tests/platform/x11/ShownDialog.h"
#include "tests/platform/x11/X11BackendFixture.h"

#include "platform/os/MessageBox.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/x11/X11Screenshot.h"

#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr const char16_t* kTitle = u"Pytanie X11";

// A box over the form through the display's message-box service, as the shell
// installs it; the person answers it on the X server while its modal loop waits.
class X11MessageDialogTest : public X11BackendFixture {
protected:
    void SetUp() override
    {
        X11BackendFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SetMessageBoxService(ShowMessageDialog);
    }
    void TearDown() override
    {
        SetMessageBoxService(nullptr);
        FTimer.reset();
        X11BackendFixture::TearDown();
    }

    using TStep = std::function<void(Window box, TMessageDialog& dialog)>;

    // Runs one step at each tick of 50 ms once the box's X window shows its text
    // on the server's pixels, so the box's loop sees what each step did before the
    // next comes. A box that is not there by the fixture's deadline ends the
    // application's run, which ends its loop.
    void WhenTheBoxShows(std::vector<TStep> steps)
    {
        FSteps = std::move(steps);
        FStepsDone = 0;
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetInterval(50);
        FGiveUpAt = std::chrono::steady_clock::now() + kDeadline;
        // The timer may copy its handler: the counts live here.
        FTimer->SetOnTimer([this](TObject*) {
            TMessageDialog* dialog = ShownMessageDialog();
            const Window box = dialog ? FPerson->FindWindow(StringToUtf8(kTitle)) : 0;
            if (box != 0 && TextShowsOn(box)) {
                FSteps[FStepsDone++](box, *dialog);
                if (FStepsDone == FSteps.size()) FTimer->SetEnabled(false);
            } else if (std::chrono::steady_clock::now() > FGiveUpAt) {
                FTimer->SetEnabled(false);
                ADD_FAILURE() << "no X window of the box for step " << FStepsDone + 1;
                Application->Terminate();
            }
        });
    }

    bool TextShowsOn(Window box) const
    {
        XWindowAttributes attributes {};
        XGetWindowAttributes(FPerson->Connection(), box, &attributes);
        return DarkPixelsIn(Bounds(0, 0, attributes.width, attributes.height), box) > 100;
    }

    // Clicks the button inside its face; the X window's coordinates include the frame.
    void ClickButton(Window box, const TMessageDialog& dialog, Integer id)
    {
        const TPoint screen = dialog.ButtonOf(id)->ClientToScreen({ 10, 10 });
        FPerson->Click(box, { screen.X - dialog.GetLeft(), screen.Y - dialog.GetTop() });
    }

    std::unique_ptr<TTimer> FTimer;
    std::vector<TStep> FSteps;
    std::size_t FStepsDone { 0 };
    std::chrono::steady_clock::time_point FGiveUpAt;
};

TEST_F(X11MessageDialogTest, EnterAnswersTheDefaultButton)
{
    const std::filesystem::path file = TestOutputFile("message-dialog-x11.png");
    std::filesystem::remove(file);
    Window owner = 0;
    WhenTheBoxShows({ [&](Window box, TMessageDialog&) {
        Window transientFor = 0;
        XGetTransientForHint(FPerson->Connection(), box, &transientFor);
        owner = transientFor;
        // Left for a person to look at, read back from the server.
        EXPECT_TRUE(WriteX11WindowPng(FPerson->Connection(), box, file.string()));
        FPerson->PressKey(box, XK_Return);
    } });
    EXPECT_EQ(MessageBoxW(0, u"Czy usunąć zakładkę wraz z\r\nprzypisanymi do niej elementami?", kTitle,
                  MB_ICONQUESTION | MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_TASKMODAL),
        IDNO);
    EXPECT_EQ(owner, FindWindow()) << "the box stays over the form";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 2000u) << "the picture is blank";
    EXPECT_TRUE(RunUntil([this] { return FPerson->FindWindow(StringToUtf8(kTitle)) == 0; })) << "the box's window is gone";
    EXPECT_TRUE(FForm->GetEnabled());
}

TEST_F(X11MessageDialogTest, AClickAnswersItsButton)
{
    WhenTheBoxShows({ [this](Window box, TMessageDialog& dialog) { ClickButton(box, dialog, IDYES); } });
    EXPECT_EQ(MessageBoxW(0, u"Na pewno?", kTitle, MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2), IDYES);
}

TEST_F(X11MessageDialogTest, TheCloseButtonOfAYesNoBoxDoesNothing)
{
    WhenTheBoxShows({
        [this](Window box, TMessageDialog&) { FPerson->RequestClose(box); },
        [this](Window box, TMessageDialog& dialog) { ClickButton(box, dialog, IDNO); },
    });
    EXPECT_EQ(MessageBoxW(0, u"Na pewno?", kTitle, MB_YESNO), IDNO);
    EXPECT_EQ(FStepsDone, 2u) << "the close request ended the box";
}

} // namespace
