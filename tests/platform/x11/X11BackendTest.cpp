#include "platform/x11/X11Backend.h"

#include "platform/os/SystemMetrics.h"
#include "platform/rtl/Utf.h"
#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>
// After gtest: X.h's None would break its templates.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

// Runs on the X server that KELVO_X11_TEST_DISPLAY names (tests/platform/x11/under-xvfb.sh
// starts one), never on the user's display; skipped without it. A second
// connection plays the person: it finds the form's X window and sends it events.
class X11BackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("KELVO_X11_TEST_DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "KELVO_X11_TEST_DISPLAY names no X server";
        FPerson = XOpenDisplay(display);
        ASSERT_NE(FPerson, nullptr);
        InitializeFormsUnit();
        std::unique_ptr<TDisplayBackend> backend = OpenX11Backend(display);
        ASSERT_TRUE(backend);
        SetDisplayBackend(std::move(backend));
        FForm = new TForm(Application);
        FForm->SetCaption(u"Próba X11");
        FForm->SetBounds(50, 40, 300, 160);
        FEdit = new TEdit(FForm);
        FEdit->SetBounds(10, 10, 200, 22);
        FEdit->SetParent(FForm);
        FCheck = new TCheckBox(FForm);
        FCheck->SetBounds(10, 50, 150, 20);
        FCheck->SetCaption(u"Pole");
        FCheck->SetParent(FForm);
        FForm->Show();
        FEdit->SetFocus();
        ASSERT_TRUE(RunUntil([this] { return FindWindow() != 0; })) << "no X window with the form's caption";
    }

    void TearDown() override
    {
        if (!FPerson) return;
        SetDisplayBackend(nullptr);
        FinalizeFormsUnit();
        ResetDisplayMonitors();
        XCloseDisplay(FPerson);
    }

    // Runs the message loop's idle steps until Done or two seconds passed.
    bool RunUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline) {
            Application->ProcessMessages();
            if (done()) return true;
            DisplayIdle();
        }
        return done();
    }

    // The top-level X window titled as the form; 0 while there is none.
    Window FindWindow()
    {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(FPerson, DefaultRootWindow(FPerson), &root, &parent, &children, &count);
        Window found = 0;
        for (unsigned int i = 0; i < count && !found; ++i) {
            XTextProperty name;
            if (!XGetWMName(FPerson, children[i], &name)) continue;
            const std::string title(reinterpret_cast<const char*>(name.value), name.nitems);
            XFree(name.value);
            XWindowAttributes attributes;
            XGetWindowAttributes(FPerson, children[i], &attributes);
            if (title == "Próba X11" && attributes.map_state == IsViewable) found = children[i];
        }
        if (children) XFree(children);
        return found;
    }

    void Send(long mask, XEvent& event)
    {
        const Window window = FindWindow();
        event.xany.window = window;
        XSendEvent(FPerson, window, False, mask, &event);
        XFlush(FPerson);
    }

    void PressKey(KeySym keySym, unsigned int state)
    {
        for (const int type : { KeyPress, KeyRelease }) {
            XEvent event {};
            event.xkey.type = type;
            event.xkey.display = FPerson;
            event.xkey.root = DefaultRootWindow(FPerson);
            event.xkey.state = state;
            event.xkey.keycode = XKeysymToKeycode(FPerson, keySym);
            event.xkey.same_screen = True;
            Send(type == KeyPress ? KeyPressMask : KeyReleaseMask, event);
        }
    }

    // Point is in the form's window coordinates (the frame included).
    void Click(TPoint point)
    {
        for (const int type : { ButtonPress, ButtonRelease }) {
            XEvent event {};
            event.xbutton.type = type;
            event.xbutton.button = Button1;
            event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
            event.xbutton.x = point.X;
            event.xbutton.y = point.Y;
            event.xbutton.same_screen = True;
            Send(type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, event);
        }
    }

    TPoint InWindow(const TControl& control, TPoint client)
    {
        const TPoint screen = control.ClientToScreen(client);
        return { screen.X - FForm->GetLeft(), screen.Y - FForm->GetTop() };
    }

    Display* FPerson { nullptr };
    TForm* FForm { nullptr };
    TEdit* FEdit { nullptr };
    TCheckBox* FCheck { nullptr };
};

TEST_F(X11BackendTest, TheMonitorIsTheXScreen)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), DisplayWidth(FPerson, DefaultScreen(FPerson)));
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), DisplayHeight(FPerson, DefaultScreen(FPerson)));
}

TEST_F(X11BackendTest, KeysTypeIntoTheFocusedEdit)
{
    PressKey(XK_b, 0);
    PressKey(XK_b, ShiftMask);
    PressKey(XK_comma, 0);
    EXPECT_TRUE(RunUntil([this] { return FEdit->GetText() == u"bB,"; })) << StringToUtf8(FEdit->GetText());
}

TEST_F(X11BackendTest, AClickTogglesTheCheckBox)
{
    ASSERT_FALSE(FCheck->GetChecked());
    Click(InWindow(*FCheck, { 8, 10 }));
    EXPECT_TRUE(RunUntil([this] { return FCheck->GetChecked(); }));
}

TEST_F(X11BackendTest, TheCloseRequestClosesTheForm)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.message_type = XInternAtom(FPerson, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(FPerson, "WM_DELETE_WINDOW", False));
    Send(NoEventMask, event);
    EXPECT_TRUE(RunUntil([this] { return !FForm->GetVisible(); }));
    EXPECT_TRUE(RunUntil([this] { return FindWindow() == 0; }));
}

TEST_F(X11BackendTest, MovingTheXWindowMovesTheForm)
{
    XMoveResizeWindow(FPerson, FindWindow(), 200, 150, 320, 180);
    XFlush(FPerson);
    EXPECT_TRUE(RunUntil([this] { return FForm->GetBoundsRect() == Bounds(200, 150, 320, 180); }))
        << FForm->GetLeft() << "," << FForm->GetTop() << " " << FForm->GetWidth() << "x" << FForm->GetHeight();
}

} // namespace
