/*
 * Tests the F1 help path. HandleHelpKey shows the part of a control's hint after the first bar in
 * a message box and switches off the help context that the control would otherwise use while the
 * box is up. When it shows a box it sets the key to 0, which lets a one-shot call-window hook from
 * IgnoreNextHelpMessage swallow the platform's WM_HELP that follows. ShowControlHelp, the hook's
 * lifetime and its chaining to older hooks are checked directly. Whole F1 presses check that one
 * press opens exactly one help. Boxes are scripted by TScriptedMessageBoxes, and help-viewer
 * requests are read back through HelpRequests().
 */
#include "tools/messages/HelpKey.h"

#include "platform/os/HtmlHelp.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageQueue.h"
#include "tests/tools/startup/ProgramFixture.h"
#include "tools/messages/MsgCaptions.h"
#include "tools/text/TextHook.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A framework control: F1 goes to the shared handler; when that showed the help,
// the platform's help request that follows is swallowed.
class THelpEdit : public TWinControl {
public:
    explicit THelpEdit(TComponent* owner) : TWinControl(owner) {}

    // When false, the control still shows its help box but lets the platform's help request
    // through, so one test can see the box and the viewer both open.
    bool IgnoresPlatformHelp { true };

protected:
    // Only F1 is taken over. HandleHelpKey leaves key at 0 only when it showed a box, so the check
    // must come before key is cleared. F1 is then cleared in every case, so the base KeyDown never
    // sees it.
    void KeyDown(Word& key, TShiftState shift) override
    {
        if (key != VK_F1) {
            TWinControl::KeyDown(key, shift);
            return;
        }
        HandleHelpKey(this, key);
        if (IgnoresPlatformHelp && key == 0) IgnoreNextHelpMessage();
        key = 0;
    }
};

// A shown form holding a panel with HelpContext 120 and an edit; help requests of
// the application go to the help service as the shell routes them.
class HelpKeyTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Requests left by an earlier test would break the exact counts checked in
        // OneF1PressOpensExactlyOneHelp.
        ClearHelpRequests();
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 300, 200);
        FPanel = new TWinControl(FForm);
        FPanel->SetBoundsRect(Rect(0, 0, 200, 100));
        FPanel->SetParent(FForm);
        // The edit has no context of its own, so this 120 is the one the viewer request carries
        // when the platform's help runs.
        FPanel->HelpContext = 120;
        FEdit = new THelpEdit(FForm);
        FEdit->SetBoundsRect(Rect(10, 10, 110, 30));
        FEdit->SetParent(FPanel);
        FEdit->SetTabStop(true);
        // Making the window sends WM_NCCALCSIZE, which hooks see; it is made before they come.
        FEdit->HandleNeeded();
        // From here the application's help requests are recorded with this file name rather than
        // acted on, and the tests compare them whole.
        RouteHelpToViewer(u"Kelvo_Test.chm");
    }

    void TearDown() override
    {
        // The hook removes itself on the next message sent to a window, so a hook left by a test
        // that never sent one is ended here with a harmless WM_NULL before the form goes.
        if (HelpMessageHook() != 0) SendMessage(FForm->GetHandle(), WM_NULL);
        ClearHelpRequests();
        ProgramFixture::TearDown();
    }

    // Messages are pumped after both the key-down and the key-up, so KeyDown, the hook and any
    // WM_HELP they cause are all handled before the test checks.
    void PressF1()
    {
        InjectKeyDown(VK_F1);
        Application->ProcessMessages();
        InjectKeyUp(VK_F1);
        Application->ProcessMessages();
    }

    TForm* FForm { nullptr };
    TWinControl* FPanel { nullptr };
    THelpEdit* FEdit { nullptr };
};

// The text shown is everything after the first bar, with later bars turned into CR LF and nothing
// trimmed. With empty or blank help, key stays VK_F1, no box appears and 1 is returned.
TEST_F(HelpKeyTest, F1ShowsTheHelpPartOfTheHint)
{
    struct TCase {
        const char* Name;
        const char16_t* Hint;
        const char16_t* Shown; // nullptr: no box
    };
    const TCase cases[] = {
        { "short and long", u"Nazwa|Nazwa klienta", u"Nazwa klienta" },
        { "no bar: the whole hint", u"Nazwa klienta", u"Nazwa klienta" },
        { "split at the first bar only", u"a|b|c", u"b\r\nc" },
        { "not trimmed", u"a| b ", u" b " },
        { "nothing after the bar", u"Nazwa|", nullptr },
        { "only blanks after the bar", u"Nazwa| \t ", nullptr },
        { "empty hint", u"", nullptr },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The scripted IDOK comes back as HandleHelpKey's result when a box is shown.
        TScriptedMessageBoxes boxes { IDOK };
        FEdit->Hint = c.Hint;
        Word key = VK_F1;

        const Integer result = HandleHelpKey(FEdit, key);

        if (!c.Shown) {
            EXPECT_TRUE(boxes.Boxes.empty());
            EXPECT_EQ(key, VK_F1) << "left to the platform's help";
            EXPECT_EQ(result, 1);
            continue;
        }
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        EXPECT_EQ(boxes.Boxes[0].Text, c.Shown);
        EXPECT_EQ(boxes.Boxes[0].Caption, HelpCaption);
        EXPECT_EQ(boxes.Boxes[0].Flags, MB_TASKMODAL | MB_ICONINFORMATION);
        EXPECT_EQ(key, 0);
        EXPECT_EQ(result, IDOK);
    }
}

TEST_F(HelpKeyTest, TheHintGoesThroughTheTextHook)
{
    // The hook replaces the hint before it is split, so the bar in the replacement decides what
    // the box shows.
    HintTextHook = [](const String& text, String& result) { result = text == u"@$7" ? u"Pole|Opis pola" : text; };
    TScriptedMessageBoxes boxes;
    FEdit->Hint = u"@$7";
    Word key = VK_F1;

    HandleHelpKey(FEdit, key);

    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, u"Opis pola");
}

TEST_F(HelpKeyTest, OtherKeysDoNothing)
{
    TScriptedMessageBoxes boxes { IDCANCEL };
    FEdit->Hint = u"a|b";
    // Even key 0 must come back untouched with result 1. The scripted IDCANCEL would show up in
    // the result if a box had been shown.
    for (const Word pressed : { Word { 'A' }, VK_RETURN, VK_F2, Word { 0 } }) {
        Word key = pressed;
        EXPECT_EQ(HandleHelpKey(FEdit, key), 1);
        EXPECT_EQ(key, pressed);
    }
    EXPECT_TRUE(boxes.Boxes.empty());
}

// The first non-zero HelpContext, looking from the edit upward, is set to -1 while the box is up.
// When none is set, the top-most parent's context is used instead. The value is given back
// afterwards, even when the box throws.
TEST_F(HelpKeyTest, TheHelpContextCarrierIsSwitchedOffDuringTheBoxAndRestoredAfter)
{
    struct TCase {
        const char* Name;
        Integer Edit;
        Integer Panel;
        Integer Form;
        bool BoxThrows;
    };
    const TCase cases[] = {
        { "the panel's", 0, 120, 500, false },
        { "the panel's, the box throwing", 0, 120, 500, true },
        { "the edit's own", 30, 120, 500, false },
        { "none: the top-most parent", 0, 0, 0, false },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FEdit->HelpContext = c.Edit;
        FPanel->HelpContext = c.Panel;
        FForm->HelpContext = c.Form;
        std::vector<Integer> during;
        SetMessageBoxService([&](const TMessageBoxRequest&) -> Integer {
            during = { FEdit->HelpContext, FPanel->HelpContext, FForm->HelpContext };
            if (c.BoxThrows) throw Exception(u"box failed");
            return IDOK;
        });
        FEdit->Hint = u"a|b";
        Word key = VK_F1;

        if (c.BoxThrows)
            EXPECT_THROW(HandleHelpKey(FEdit, key), Exception);
        else
            HandleHelpKey(FEdit, key);
        SetMessageBoxService(nullptr);

        // For "the panel's" (0, 120, 500) the expected values during the box are {0, -1, 500}. For
        // "none" (0, 0, 0) they are {0, 0, -1}.
        const bool edit = c.Edit != 0;
        const bool panel = !edit && c.Panel != 0;
        EXPECT_EQ(during, (std::vector<Integer> { edit ? -1 : c.Edit, panel ? -1 : c.Panel, edit || panel ? c.Form : -1 }));
        EXPECT_EQ(FEdit->HelpContext, c.Edit);
        EXPECT_EQ(FPanel->HelpContext, c.Panel);
        EXPECT_EQ(FForm->HelpContext, c.Form);
    }
}

// A handler that runs while the help box is up frees the control whose help
// context is switched off: giving the context back must not write into it.
TEST_F(HelpKeyTest, TheCarrierFreedDuringTheBoxGetsNothingBack)
{
    struct TCase {
        const char* Name;
        Integer Panel; // 0: the form carries the context
    };
    const TCase cases[] = { { "the panel freed", 120 }, { "the top-most parent freed", 0 } };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* form = new TForm(Application);
        auto* panel = new TWinControl(form);
        panel->SetParent(form);
        panel->HelpContext = c.Panel;
        auto* edit = new THelpEdit(form);
        edit->SetParent(panel);
        edit->Hint = u"a|Pomoc pola";
        SetMessageBoxService([&](const TMessageBoxRequest&) -> Integer {
            // Deleting the form also takes the panel and the edit it owns, so the lambda frees
            // whichever control carried the context.
            delete (c.Panel != 0 ? static_cast<TControl*>(panel) : form);
            return IDOK;
        });
        Word key = VK_F1;
        EXPECT_EQ(HandleHelpKey(edit, key), IDOK);
        EXPECT_EQ(key, 0);
        SetMessageBoxService(nullptr);
        // The form is deleted here only when the box left it alive.
        if (c.Panel != 0) delete form;
    }
}

// A control without a window: its help comes only on request.
class TLabelLike : public TGraphicControl {
public:
    explicit TLabelLike(TComponent* owner) : TGraphicControl(owner) {}
};

// The second call has no text after the bar, so it returns 1 without a box; that is why only one
// box is recorded.
TEST_F(HelpKeyTest, ShowControlHelpOfAWindowedControlIsItsF1Help)
{
    TScriptedMessageBoxes boxes { IDOK };
    FEdit->Hint = u"a|b";
    EXPECT_EQ(ShowControlHelp(FEdit), IDOK);
    FEdit->Hint = u"a|";
    EXPECT_EQ(ShowControlHelp(FEdit), 1);
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0].Text, u"b");
}

// For a control without a window, the whole hint is shown with its bar turned into CR LF, and a
// box appears even for an empty hint.
TEST_F(HelpKeyTest, ShowControlHelpOfAControlWithoutWindowShowsTheWholeHint)
{
    auto* label = new TLabelLike(FForm);
    label->SetParent(FPanel);
    TScriptedMessageBoxes boxes { IDOK, IDOK };
    label->Hint = u"a|b";
    EXPECT_EQ(ShowControlHelp(label), IDOK);
    label->Hint = u"";
    EXPECT_EQ(ShowControlHelp(label), IDOK) << "shown even without text";
    ASSERT_EQ(boxes.Boxes.size(), 2u);
    EXPECT_EQ(boxes.Boxes[0].Text, u"a\r\nb");
    EXPECT_EQ(boxes.Boxes[1].Text, u"");
}

// The next message sent to a window, with what the window received.
struct TSentCase {
    const char* Name;
    Cardinal Msg;
    bool Delivered;
};

// The hook ends with the first message sent, whatever it is. Only WM_HELP is swallowed, and the
// window receives WM_NULL in its place.
TEST_F(HelpKeyTest, TheIgnoreHookEndsWithTheNextSentMessageAndSwallowsOnlyWmHelp)
{
    const TSentCase cases[] = {
        { "WM_HELP is swallowed", WM_HELP, false },
        { "another message goes through", WM_USER + 1, true },
    };
    for (const TSentCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<Cardinal> received;
        // Replacing WindowProc records every message that reaches the edit, without any default
        // handling.
        FEdit->WindowProc = [&](TMessage& message) { received.push_back(message.Msg); };
        HELPINFO info;
        info.hItemHandle = FEdit->GetHandle();

        IgnoreNextHelpMessage();
        ASSERT_NE(HelpMessageHook(), 0);
        SendMessage(FEdit->GetHandle(), c.Msg, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(HelpMessageHook(), 0);
        EXPECT_FALSE(HookInstalled(WH_CALLWNDPROC));
        EXPECT_EQ(received, (std::vector<Cardinal> { c.Delivered ? c.Msg : WM_NULL }));

        // A second WM_HELP gets through, which shows the hook did not stay for a later call.
        SendMessage(FEdit->GetHandle(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(received.back(), WM_HELP) << "the hook is gone after one call";
    }
}

TEST_F(HelpKeyTest, TheIgnoreHookPassesOtherMessagesOnToOlderHooks)
{
    std::vector<Cardinal> seen;
    // This older hook, installed before the ignore hook, must still see a message that the ignore
    // hook does not swallow.
    const HHOOK older = SetWindowsHookExW(WH_CALLWNDPROC, [&](Integer, WPARAM, LPARAM lParam) -> LRESULT {
        seen.push_back(reinterpret_cast<const CWPSTRUCT*>(lParam)->message);
        return 0;
    }, 0, GetCurrentThreadId());

    IgnoreNextHelpMessage();
    SendMessage(FEdit->GetHandle(), WM_USER + 2);
    UnhookWindowsHookEx(older);

    EXPECT_EQ(seen, (std::vector<Cardinal> { WM_USER + 2 }));
}

// The second call must reuse the pending hook. If it installed another, the second hook would stay
// behind after the first one ended.
TEST_F(HelpKeyTest, IgnoringTwiceBeforeAnyMessageInstallsOneHook)
{
    IgnoreNextHelpMessage();
    const HHOOK first = HelpMessageHook();
    IgnoreNextHelpMessage();
    EXPECT_EQ(HelpMessageHook(), first);

    SendMessage(FEdit->GetHandle(), WM_USER + 1);
    EXPECT_FALSE(HookInstalled(WH_CALLWNDPROC)) << "no second hook was left behind";
}

TEST_F(HelpKeyTest, OneF1PressOpensExactlyOneHelp)
{
    struct TCase {
        const char* Name;
        const char16_t* Hint;
        bool IgnoresPlatformHelp;
        std::size_t Boxes;
        std::size_t HelpViewerRequests;
    };
    const TCase cases[] = {
        { "the control's help box only", u"a|Pomoc", true, 1, 0 },
        { "without the ignore hook the platform's help follows the box", u"a|Pomoc", false, 1, 1 },
        { "no help text: the platform's help only", u"a|", true, 0, 1 },
    };
    // The form is shown and the edit focused so that the injected keys reach the edit's KeyDown.
    FForm->Show();
    FEdit->SetFocus();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearHelpRequests();
        TScriptedMessageBoxes boxes;
        FEdit->Hint = c.Hint;
        FEdit->IgnoresPlatformHelp = c.IgnoresPlatformHelp;

        PressF1();

        EXPECT_EQ(boxes.Boxes.size(), c.Boxes);
        ASSERT_EQ(HelpRequests().size(), c.HelpViewerRequests);
        if (c.HelpViewerRequests == 1) {
            // Window 0, the routed file, a context lookup, and 120 from the panel, because the
            // edit's own context is 0.
            EXPECT_EQ(HelpRequests()[0], (THelpRequest { 0, u"Kelvo_Test.chm", HH_HELP_CONTEXT, 120 }));
        }
        EXPECT_EQ(HelpMessageHook(), 0) << "no hook is left waiting";
    }
}

// A plain TWinControl keeps the base KeyDown, so F1 shows no box despite the hint, and the viewer
// gets the control's own context 77.
TEST_F(HelpKeyTest, AControlThatDoesNotHandleF1GetsTheHelpViewerWithItsContext)
{
    auto* plain = new TWinControl(FForm);
    plain->SetBoundsRect(Rect(10, 40, 110, 60));
    plain->SetParent(FPanel);
    plain->SetTabStop(true);
    plain->Hint = u"a|Pomoc";
    plain->HelpContext = 77;
    FForm->Show();
    plain->SetFocus();
    TScriptedMessageBoxes boxes;

    PressF1();

    EXPECT_TRUE(boxes.Boxes.empty());
    EXPECT_EQ(HelpRequests(), (std::vector<THelpRequest> { { 0, u"Kelvo_Test.chm", HH_HELP_CONTEXT, 77 } }));
}

} // namespace
