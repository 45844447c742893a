#include "tests/platform/ui/TestOutput.h"
#include "tests/platform/x11/X11BackendFixture.h"

#include "platform/rtl/Utf.h"
#include "platform/stdctrls/CustomMemo.h"
#include "platform/stdctrls/WindowScrollBars.h"
#include "platform/x11/X11Screenshot.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <filesystem>

namespace {

// What a window manager and the keyboard see of the form's X window.
class X11WindowTest : public X11BackendFixture {
protected:
    // Types at whatever window has the X input focus, as the keyboard does.
    void TypeAtTheFocus(KeySym keySym) { FPerson->PressKey(FPerson->FocusWindow(), keySym); }
};

TEST_F(X11WindowTest, TheWindowTellsTheWindowManagerItsNameClassAndProtocols)
{
    Display* person = FPerson->Connection();
    const Window window = FindWindow();
    XTextProperty name;
    ASSERT_TRUE(XGetWMName(person, window, &name));
    EXPECT_EQ(name.encoding, XA_STRING) << "a caption in Latin-1 is a plain string";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.value), name.nitems), "Pr\xF3" "ba X11");
    XFree(name.value);

    XClassHint hint;
    ASSERT_TRUE(XGetClassHint(person, window, &hint));
    EXPECT_STREQ(hint.res_name, "test_platform_x11");
    EXPECT_STREQ(hint.res_class, "Test_platform_x11");
    XFree(hint.res_name);
    XFree(hint.res_class);

    XWMHints* hints = XGetWMHints(person, window);
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE((hints->flags & InputHint) && hints->input) << "the window takes keyboard input";
    XFree(hints);

    Atom* protocols = nullptr;
    int count = 0;
    ASSERT_TRUE(XGetWMProtocols(person, window, &protocols, &count));
    const Atom deleteWindow = XInternAtom(person, "WM_DELETE_WINDOW", False);
    EXPECT_TRUE(std::find(protocols, protocols + count, deleteWindow) != protocols + count);
    XFree(protocols);
}

TEST_F(X11WindowTest, ACaptionBeyondLatin1IsNamedInUtf8)
{
    FForm->SetCaption(u"Zażółć");
    ASSERT_TRUE(RunUntil([this] { return FPerson->FindWindow("Zażółć") != 0; })) << "_NET_WM_NAME";
    Display* person = FPerson->Connection();
    XTextProperty name;
    ASSERT_TRUE(XGetWMName(person, FPerson->FindWindow("Zażółć"), &name));
    EXPECT_EQ(name.encoding, XInternAtom(person, "UTF8_STRING", False));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.value), name.nitems), "Zażółć");
    XFree(name.value);
}

TEST_F(X11WindowTest, AShownFormTakesTheKeyboardWithoutAClick)
{
    ASSERT_TRUE(RunUntil([this] { return FPerson->FocusWindow() == FindWindow(); })) << "no X input focus";
    TypeAtTheFocus(XK_o);
    TypeAtTheFocus(XK_k);
    EXPECT_TRUE(RunUntil([this] { return FEdit->GetText() == u"ok"; })) << StringToUtf8(FEdit->GetText());
}

TEST_F(X11WindowTest, TheKeyboardFollowsTheActiveForm)
{
    ASSERT_TRUE(RunUntil([this] { return FPerson->FocusWindow() == FindWindow(); }));
    auto* second = new TForm(Application);
    second->SetCaption(u"Druga");
    second->SetBounds(400, 40, 200, 120);
    second->Show();
    ASSERT_TRUE(RunUntil([this] { return FPerson->FindWindow("Druga") != 0; }));
    EXPECT_TRUE(RunUntil([this] { return FPerson->FocusWindow() == FPerson->FindWindow("Druga"); }));
    second->Close();
    EXPECT_TRUE(RunUntil([this] { return FPerson->FocusWindow() == FindWindow(); })) << "back to the first form";
    TypeAtTheFocus(XK_x);
    EXPECT_TRUE(RunUntil([this] { return FEdit->GetText() == u"x"; }));
}

// An input tool types a character the map lacks by giving a spare key code that
// symbol and pressing it, one character after another.
TEST_F(X11WindowTest, CharactersTheKeyboardMapLacksArriveWholeAndInOrder)
{
    ASSERT_TRUE(RunUntil([this] { return FPerson->FocusWindow() == FindWindow(); }));
    const unsigned int spare = FPerson->SpareKeyCode();
    ASSERT_NE(spare, 0u);
    const String typed = u"ąćęłńśźż€ŁΩ";
    // The tool maps the next character once the program has taken the last: a
    // program that reads the map anew for each key code gets each one whole.
    for (std::size_t count = 1; count <= typed.size(); ++count) {
        FPerson->MapKeyCode(spare, 0x01000000 + typed[count - 1]);
        FPerson->PressKeyCode(FPerson->FocusWindow(), spare);
        ASSERT_TRUE(RunUntil([&] { return FEdit->GetText().size() == count; })) << StringToUtf8(FEdit->GetText());
    }
    FPerson->MapKeyCode(spare, NoSymbol);
    EXPECT_EQ(FEdit->GetText(), typed) << StringToUtf8(FEdit->GetText());

    // The typed text is on the server's pixels, left for a person to look at.
    const TRect text = RectInWindow(*FEdit, Bounds(2, 2, 100, 16));
    const TRect beyond = RectInWindow(*FEdit, Bounds(130, 2, 60, 16));
    EXPECT_TRUE(RunUntil([&] { return DarkPixelsIn(text) > 60; })) << DarkPixelsIn(text);
    EXPECT_EQ(DarkPixelsIn(beyond), 0);
    const std::filesystem::path file = TestOutputFile("x11-remapped-keys.png");
    std::filesystem::remove(file);
    EXPECT_TRUE(WriteX11WindowPng(FPerson->Connection(), FindWindow(), file.string()));
}

TEST_F(X11WindowTest, AltF4ClosesTheFormWithoutAWindowManager)
{
    ASSERT_TRUE(RunUntil([this] { return FPerson->FocusWindow() == FindWindow(); }));
    FPerson->PressKey(FPerson->FocusWindow(), XK_F4, Mod1Mask);
    EXPECT_TRUE(RunUntil([this] { return !FForm->GetVisible(); })) << "the edit had the focus";
    EXPECT_TRUE(RunUntil([this] { return FindWindow() == 0; }));
}

// The form's own caption bar is all a person has to close or maximise it by
// when no window manager runs.
TEST_F(X11WindowTest, TheCaptionBarsButtonsCloseMaximiseAndRestore)
{
    // Middles of close and maximise on the 300 pixels wide form, in window coordinates.
    const TPoint close { 286, 13 }, maximise { 268, 13 };
    const TRect buttons = Bounds(244, 6, 50, 14);
    EXPECT_TRUE(RunUntil([&] { return DarkPixelsIn(buttons) > 30; })) << "the glyphs are on the server's pixels";
    EXPECT_EQ(DarkPixelsIn(Bounds(150, 6, 80, 14)), 0) << "the caption bar between title and buttons";
    const std::filesystem::path file = TestOutputFile("x11-caption-buttons.png");
    std::filesystem::remove(file);
    EXPECT_TRUE(WriteX11WindowPng(FPerson->Connection(), FindWindow(), file.string()));

    Display* person = FPerson->Connection();
    auto windowSize = [&] {
        XWindowAttributes attributes;
        XGetWindowAttributes(person, FindWindow(), &attributes);
        return TPoint { attributes.width, attributes.height };
    };
    Click(maximise);
    const TPoint screen { DisplayWidth(person, DefaultScreen(person)), DisplayHeight(person, DefaultScreen(person)) };
    EXPECT_TRUE(RunUntil([&] { return windowSize() == screen; })) << windowSize().X << "x" << windowSize().Y;
    EXPECT_EQ(FForm->GetWindowState(), wsMaximized);
    Click({ screen.X - 300 + maximise.X, maximise.Y });
    EXPECT_TRUE(RunUntil([&] { return windowSize() == TPoint { 300, 160 }; })) << windowSize().X << "x" << windowSize().Y;
    EXPECT_EQ(FForm->GetBoundsRect(), Bounds(50, 40, 300, 160));
    Click(close);
    EXPECT_TRUE(RunUntil([this] { return !FForm->GetVisible(); }));
}

TEST_F(X11WindowTest, AClickOnAMemosScrollBarArrowScrollsALine)
{
    auto* memo = new TMemo(FForm);
    memo->SetBounds(10, 75, 200, 55);
    memo->SetScrollBars(ssVertical);
    memo->SetParent(FForm);
    String text;
    for (Integer i = 0; i < 40; ++i) text += u"line\r\n";
    memo->SetText(text);
    const Integer size = TWindowScrollBars::Size();
    const TRect bar = RectInWindow(*memo, Bounds(memo->ClientWidth(), 0, size, memo->ClientHeight()));
    const TRect downArrow = Rect(bar.Left, bar.Bottom - size, bar.Right, bar.Bottom);
    EXPECT_TRUE(RunUntil([&] { return DarkPixelsIn(downArrow) > 4; })) << "the arrow's glyph is on the server's pixels";

    Click({ (bar.Left + bar.Right) / 2, bar.Bottom - size / 2 });
    EXPECT_TRUE(RunUntil([memo] { return memo->Perform(EM_GETFIRSTVISIBLELINE) == 1; }))
        << memo->Perform(EM_GETFIRSTVISIBLELINE);
    const std::filesystem::path file = TestOutputFile("x11-memo-scroll-bar.png");
    std::filesystem::remove(file);
    EXPECT_TRUE(WriteX11WindowPng(FPerson->Connection(), FindWindow(), file.string()));
}

// Without a window manager a minimised form's window goes, and comes back when
// the form is shown again.
TEST_F(X11WindowTest, AMinimisedFormLeavesTheScreenWithoutAWindowManager)
{
    const TPoint minimise { 252, 13 };
    Click(minimise);
    EXPECT_TRUE(RunUntil([this] { return FindWindow() == 0; }));
    EXPECT_EQ(FForm->GetWindowState(), wsMinimized);
    FForm->Show();
    EXPECT_TRUE(RunUntil([this] { return FindWindow() != 0; }));
    EXPECT_EQ(FForm->GetWindowState(), wsNormal);
}

// With a window manager (here the person, owning its selection) the window is
// iconified through the manager's request, and mapped by it again, the form is
// restored.
TEST_F(X11WindowTest, AMinimisedFormBecomesAnIconWhenAWindowManagerRuns)
{
    Display* person = FPerson->Connection();
    const Window root = DefaultRootWindow(person);
    XSetSelectionOwner(person, XInternAtom(person, "WM_S0", False), root, CurrentTime);
    XSelectInput(person, root, SubstructureNotifyMask);
    XSync(person, False);
    // Minimised while the MapNotify of its window is still unread by the program:
    // that late event is no sign of the manager giving the icon back.
    FForm->Hide();
    ASSERT_TRUE(RunUntil([this] { return FindWindow() == 0; }));
    FForm->Show();
    Application->ProcessMessages();
    SyncDisplay();
    ASSERT_TRUE(UntilTheServerShows([this] { return FindWindow() != 0; }));
    const Window window = FindWindow();
    const Atom changeState = XInternAtom(person, "WM_CHANGE_STATE", False);
    bool iconify = false;
    const auto asked = [&] {
        while (XPending(person) > 0) {
            XEvent event;
            XNextEvent(person, &event);
            if (event.type == ClientMessage && event.xclient.message_type == changeState && event.xclient.window == window &&
                event.xclient.data.l[0] == IconicState)
                iconify = true;
        }
        return iconify;
    };
    SendMessage(FForm->GetHandle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(RunUntil(asked)) << "the window manager is asked to iconify the window";
    EXPECT_EQ(FForm->GetWindowState(), wsMinimized);
    // The manager shows the icon's window again.
    XUnmapWindow(person, window);
    XSync(person, False);
    XMapWindow(person, window);
    XSync(person, False);
    EXPECT_TRUE(RunUntil([this] { return FForm->GetWindowState() == wsNormal; })) << "restored";
    EXPECT_TRUE(RunUntil([this] { return FindWindow() != 0; }));
    XSetSelectionOwner(person, XInternAtom(person, "WM_S0", False), 0, CurrentTime);
    XSync(person, False);
}

} // namespace
